/*
 * Answers what is allowed with a carried item or spell, and carries out or encodes the choice.
 * Outside battle, permission and act are separate: UseMemberItem and DiscardMemberItem do not
 * check whose item it is, so the matching May function has to be asked first. For battle nothing
 * is spent here; the two command functions only fill a BattleCommand. They write it before their
 * checks, so after a false result its contents mean nothing and the caller must go by the return
 * value.
 */
#include "dialogs/item_use_rules.h"

#include <cstring>

#include "adventure/scenario_manager.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"

namespace {

constexpr int kItemUseAffinity = 80;
constexpr int kSpellUseAffinity = 70;
// The comparison includes this value: action 23 is refused, 24 goes on to the further checks.
constexpr int kLowestBattleItemAction = 23;
constexpr int kHolyItemActions[] = {95, 96};

bool IsDead(const CCharRoster& roster, int index) { return (roster.Record(index).Flags & CharFlagDead) != 0; }

int AffinityTowardsPlayer(const CCharRoster& roster, int member)
{
    return roster.Record(member).Affinity[roster.PlayerIndex];
}

// Compares the whole record byte by byte, so two items of one id that differ in some other field
// do not match.
bool SameRecord(const ItemRecord& a, const ItemRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The slot now holding the item that was in `slot`: that slot while it still
// holds it, else the same record elsewhere, else the first of its id.
int SlotHolding(const CCharRoster& roster, int member, int slot, const ItemRecord& item)
{
    const ItemRecord* bag = roster.Record(member).Items;
    // Tried from the strictest match to the loosest. If the item was in slot 3 and sorting moved
    // it to slot 1, this test fails and the first loop returns 1.
    if (SameRecord(bag[slot], item)) return slot;
    for (int s = 0; s < 16; ++s)
        if (SameRecord(bag[s], item)) return s;
    // Reached when the use has altered the record itself, so that only the id still agrees; with
    // several of that id the lowest slot is taken.
    for (int s = 0; s < 16; ++s)
        if (bag[s].Id == item.Id) return s;
    return -1;
}

// The fighter's next carried slot the battle can use now, among its magic
// media or its other items; -1 for none and for a participant that carries
// nothing.
int NextUsable(const CGame& game, int id, bool magic)
{
    // Monsters keep their items in the battle, not in the roster, so they are sorted out before
    // the id is used as a roster index.
    if (IsMonsterParticipant(id)) {
        if (!game.m_pBattle) return -1;
        const CBattleMonsters& monsters = game.m_pBattle->Monsters;
        return magic ? monsters.FindNextUsableMagic(id, -1) : monsters.FindNextUsableItem(id, -1);
    }
    if (!IsRosterIndex(id)) return -1;
    return magic ? game.m_pRoster->FindNextUsableMagic(id, -1) : game.m_pRoster->FindNextUsableItem(id, -1);
}

// A magic medium chosen on the item page is cast as a spell.
void TurnToSpell(BattleCommand& command)
{
    // Target and slot stay as they were; only the kind of command changes.
    command.Command = BattleCommandMagic;
    command.ActionType = ActionSpell;
}

void Refuse(const char* text) { ShowInfoBox(text, "確定"); }

bool AbilitiesSuffice(const CCharRoster& roster, int index, const ItemRecord& item)
{
    int abilities[4];
    roster.GetEffectiveAbilities(abilities, index);
    for (int i = 0; i < 4; ++i)
        if (abilities[i] < item.AbilityMinimum[i]) return false;
    return true;
}

// The checks both battle pages make of the caster's abilities, MP and HP;
// each refusal shown.
bool CanPayFor(const CGame& game, int caster, const ItemRecord& item, const char* hpRefusal)
{
    const CCharRoster& roster = *game.m_pRoster;
    ActionTypeRecord action;
    game.m_pItems->GetActionType(action, item.UseAction[0]);
    int hpmp[2];
    roster.GetHPMP(hpmp, caster);
    // Checked in the order abilities, MP, HP, and only the first failure is shown.
    if (!AbilitiesSuffice(roster, caster, item)) {
        Refuse("使用道具必需的能力不足。");
        return false;
    }
    if (hpmp[1] < action.MPCost) {
        Refuse(" MP不足。 ");
        return false;
    }
    // MP may be spent down to nothing, but HP may not: a cost of 10 is met by 10 MP, while 10 HP
    // are refused and 11 accepted.
    if (hpmp[0] <= action.HPCost) {
        Refuse(hpRefusal);
        return false;
    }
    return true;
}

}  // namespace

bool MayUseMemberItem(CGame& game, int member, int slot)
{
    CCharRoster& roster = *game.m_pRoster;
    if (member == roster.PlayerIndex) return true;
    if (IsDead(roster, member)) {
        ShowMessage("死去的伙伴的道具。", "確定");
        if (!AskYesNo("要使用嗎？")) return false;
        // The goodwill is lost on the player's yes, before the item is used, so it stays lost even
        // if the use then achieves nothing.
        roster.ChangeCompanionsAffinity(roster.PlayerIndex, -5);
        return true;
    }
    // Either condition is enough: at an affinity of 79 a consumable is still given, other items
    // are not.
    if (AffinityTowardsPlayer(roster, member) >= kItemUseAffinity ||
        game.m_pItems->IsConsumable(roster.Record(member).Items[slot].Id))
        return true;
    ShowMessage("不給使用。", "確定");
    return false;
}

bool MayDiscardMemberItem(CGame& game, int member, int slot)
{
    const CCharRoster& roster = *game.m_pRoster;
    if (member == roster.PlayerIndex || IsDead(roster, member)) return true;
    // Both conditions must hold, and there is no exception for consumables as there is for using.
    // A dead member's equipped items pass on the line above.
    if (AffinityTowardsPlayer(roster, member) >= kItemUseAffinity && !roster.IsSlotEquipped(member, slot)) return true;
    ShowMessage("不給捨棄。", "確定");
    return false;
}

bool MayCastMemberSpell(CGame& game, int member)
{
    const CCharRoster& roster = *game.m_pRoster;
    if (member == roster.PlayerIndex || AffinityTowardsPlayer(roster, member) >= kSpellUseAffinity) return true;
    ShowMessage("不給使用。", "確定");
    return false;
}

int UseMemberItem(CGame& game, int member, int slot, int target)
{
    CCharRoster& roster = *game.m_pRoster;
    // Copied because the slot may hold something else once UseItem returns; a reference would then
    // describe the wrong item.
    const ItemRecord item = roster.Record(member).Items[slot];
    const int usedUp = roster.UseItem(item, member, target);
    if (usedUp) RemoveUsedUpItem(roster, member, slot, item);
    return usedUp;
}

void RemoveUsedUpItem(CCharRoster& roster, int member, int slot, const ItemRecord& item)
{
    const int holding = SlotHolding(roster, member, slot, item);
    // When neither the record nor its id is left in the bag there is nothing to remove.
    if (holding != -1) roster.RemoveItemAt(member, holding);
}

bool DiscardMemberItem(CGame& game, int member, int slot)
{
    if (!AskYesNo("要捨棄嗎？")) return false;
    CCharRoster& roster = *game.m_pRoster;
    // The id is needed after the removal, when the slot no longer holds this item.
    const ItemRecord item = roster.Record(member).Items[slot];
    roster.RemoveItemAt(member, slot);
    if (game.m_pScenarios) game.m_pScenarios->OnItemDiscarded(member, item.Id);
    return true;
}

bool BattleItemCommand(CGame& game, int slot, int target, ListedItemCounts listed, BattleCommand& out)
{
    const CCharRoster& roster = *game.m_pRoster;
    const int actor = roster.PlayerIndex;
    out = BattleCommand{BattleCommandItem, target, ActionItem, slot};
    if (slot == -1) {
        // The battle picks the item itself: a spell when the bag offers only
        // magic media or no other usable item.
        int found = -1;
        // With 3 usable items of which 3 are magic media, magic is tried at once. With 3 and 1,
        // the other items come first and magic only if none of them is found. With 0 usable
        // nothing is searched and the command is refused.
        bool magic = listed.usable > 0 && listed.usable == listed.magic;
        if (magic) {
            found = NextUsable(game, actor, true);
        } else if (listed.usable > 0) {
            found = NextUsable(game, actor, false);
            if (found == -1) {
                magic = true;
                found = NextUsable(game, actor, true);
            }
        }
        if (found == -1) {
            Refuse("沒有可以使用的道具。");
            return false;
        }
        // The slot found only proves that something can be used; the command keeps slot -1, which
        // leaves the picking to the battle.
        if (magic) TurnToSpell(out);
        return true;
    }
    const ItemRecord& item = roster.Record(actor).Items[slot];
    const int useAction = item.UseAction[0];
    // Tested before the costs, so an item without a battle use is refused as such and not for lack
    // of MP or HP.
    if (useAction <= kLowestBattleItemAction) {
        Refuse("這個道具不能使用。");
        return false;
    }
    if (item.Category == CategoryMagicMedium) TurnToSpell(out);
    if (!CanPayFor(game, actor, item, " HP不足。 ")) return false;
    const CharRecord& record = roster.Record(actor);
    for (int holy : kHolyItemActions) {
        // Either of the two classes being priest is enough.
        if (useAction == holy && record.FirstClass != ClassPriest && record.SecondClass != ClassPriest) {
            Refuse("僧侶專用的道具。");
            return false;
        }
    }
    return true;
}

bool BattleMagicCommand(CGame& game, int slot, int target, int rows, BattleCommand& out)
{
    const int actor = game.m_pRoster->PlayerIndex;
    out = BattleCommand{BattleCommandMagic, target, ActionSpell, slot};
    // An empty list is refused whatever the slot. Without a chosen slot there must at least be one
    // medium the battle can use now.
    if (rows == 0 || (slot == -1 && NextUsable(game, actor, true) == -1)) {
        Refuse("沒有可以使用的道具。");
        return false;
    }
    // Costs can be checked only for a chosen slot; with -1 the spell is not known yet.
    return slot == -1 || CanPayFor(game, actor, game.m_pRoster->Record(actor).Items[slot], " HP 不足。");
}
