// An item applied by a user on a target, in battle, in a dungeon, in town or
// outside towns: the ability check, the use-action of the frame mode, its
// effect, its messages and sound, and the roll that spends it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "adventure/dungeon.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"

namespace {

constexpr int kFourConditions = CondPoison | CondParalysis | CondCharm | CondSilence;
constexpr int kItemReaction = 93;

// The use-action field of a frame mode: 0 battle, 1 dungeon, 2 town, 3
// outside towns; -1 none.
int UseActionField(int mode)
{
    // The result indexes ItemRecord::UseAction, so its numbers must keep to the order of that
    // array. Tournament and arena share the town's action.
    switch (mode) {
    case ModeTown:
    case ModeTournament:
    case ModeArena:
        return 2;
    case ModeDungeon:
        return 1;
    case ModeBattle:
        return 0;
    case ModeOutsideTown:
        return 3;
    default:
        return -1;
    }
}

// The dungeons whose floors no reveal or warp reaches.
bool IsSealedDungeon(int dungeon) { return dungeon >= 48 && dungeon <= 64; }

void Tell(const char* text) { ShowMessage(text, "確定"); }

}  // namespace

// Fits a heal, given as a negative amount, or a wound, given as a positive one, to the fighter's
// alignment and the item's nation. The scene and the groups get 0.
int CBattle::ItemHealAmount(int id, int nation, int amount) const
{
    if (IsSceneOrGroup(id)) return 0;
    // The bias works on the size of the heal: a monster's keeps at least 1
    // point, which must not turn a heal into a wound.
    return amount < 0 ? -AlignmentBias(id, nation, -amount, 1) : AlignmentBias(id, nation, amount, 1);
}

void CBattle::QueueItemReaction(int target, int user, int parameter, int value)
{
    if (!TestFlags(target, kFlagOut)) QueueEvent(target, user, parameter, kItemReaction, value, 0);
}

// Returns 1 when the item is to be spent, not when it worked: a use that took effect but whose
// roll kept the item also gives 0. ApplyPlannedItem removes the item on this result.
int CBattle::UseItem(const ItemRecord& item, int user, int target, int parameter)
{
    // Only roster characters are held to the ability minimums; an ability equal to the minimum is
    // enough.
    if (IsRosterIndex(user) && Roster) {
        int abilities[4];
        Roster->GetEffectiveAbilities(abilities, user);
        for (int k = 0; k < 4; ++k) {
            if (item.AbilityMinimum[k] > abilities[k]) {
                ShowInfoBox("使用道具須有的能力不夠。", "確定");
                return 0;
            }
        }
    }
    // Chooses between the two refusal messages below: of no use at all, or only not here.
    const bool noUseAnywhere = std::all_of(std::begin(item.UseAction), std::end(item.UseAction),
                                           [](int32_t action) { return action == -1; });
    int mode = Screen().GetMode();
    // While loot is divided, the item's action is chosen by the mode that came before.
    if (mode == ModeDividingLoot) mode = Screen().GetPreviousMode();
    const int field = UseActionField(mode);
    const int actionId = field < 0 ? -1 : item.UseAction[field];
    // Zeroed, so an item without an action here shows no leftover cost or power.
    ActionTypeRecord action{};
    if (actionId != -1) GetGame()->m_pItems->GetActionType(action, actionId);

    switch (ApplyItemEffect(item, actionId, action, user, target, parameter)) {
    // A failed use has told the player what was needed and a kept one works through a queued
    // event; neither rolls for the item nor plays a sound.
    case ItemEffectFailed:
    case ItemEffectKept:
        return 0;
    case ItemEffectNone:
        Tell(noUseAnywhere ? "這個道具不能用。" : "在這裏不能用。");
        return 0;
    default:
        break;
    }

    const int used = RollItemChance(item) ? 1 : 0;
    // 0 means no sound here. Action 24 has already played 858 or 836 itself. The magic medium test
    // comes first, so a medium with action 31 plays 905 and not 961.
    int sound = 936;
    if (item.Category == CategoryMagicMedium) {
        sound = actionId == 64 ? 0 : 905;
    } else if (actionId == 24 || actionId == 34) {
        sound = 0;
    } else if (actionId >= 31 && actionId <= 33) {
        sound = 961;
    } else if (actionId == 35) {
        sound = 863;
    }
    if (sound) Screen().PlayEffect(sound, 0);
    return used;
}

// Carries out one use-action and reports whether UseItem may roll for the item. Checks that can
// refuse come before the effect, so a refused use changes nothing and takes no MP. The numbers in
// pairs, such as 25 and 75, share a case where their effects are alike.
CBattle::ItemEffect CBattle::ApplyItemEffect(const ItemRecord& item, int actionId, const ActionTypeRecord& action,
                                             int user, int target, int parameter)
{
    const int mode = Screen().GetMode();
    const bool inBattle = mode == ModeBattle;
    const bool inDungeon = mode == ModeDungeon;
    CDungeon* dungeon = GetGame()->m_pDungeon;
    // True means the use must stop, and the player has been told; mpShort below works the same
    // way.
    auto targetMissing = [&] {
        if (target != -1) return false;
        Tell("請選擇對象。");
        return true;
    };
    auto mpShort = [&] {
        int mp[2];
        GetHPMP(mp, user);
        // MP equal to the cost is enough.
        if (mp[1] >= action.MPCost) return false;
        Tell("魔法點數不夠！");
        return true;
    };
    // The reveals of the dungeon's maps: FALSE (silently outside a dungeon)
    // when they can't be used here.
    auto mayReveal = [&] {
        if (!inDungeon || !dungeon) return false;
        if (IsSealedDungeon(dungeon->GetCurrentDungeon())) {
            Tell("好像被困住了．．．");
            return false;
        }
        return true;
    };
    // A heal of the target shown in battle as its recovery.
    auto heal = [&](int amount) {
        int hp[2], max[2];
        GetHPMP(hp, target);
        GetMaxHPMP(max, target);
        // Worked out before the heal, while the gap still exists. With 42 of 50 HP and an amount
        // of -20, the number shown is 8, not 20.
        const int shown = std::min(max[0] - hp[0], std::abs(amount));
        DamageHP(target, amount);
        DamageMP(user, action.MPCost);
        if (inBattle) {
            // Recovery is stored as negative damage.
            SetLastDamage(target, -shown);
            QueueItemReaction(target, user, parameter, 25);
        }
    };

    switch (actionId) {
    case 24: {
        if (targetMissing()) return ItemEffectFailed;
        const int n = RandomRange(1, 4);
        CString text;
        // Two draws in three make the target younger, the third older by n years.
        if (RandomRange(0, 2) != 0) {
            // Stops at the first refusal by MakeYounger, so the message names the years really
            // lost, perhaps 0.
            int k = 0;
            while (k < n && Roster && IsRosterIndex(target) && Roster->MakeYounger(target)) ++k;
            Screen().PlayEffect(858, 0);
            text.Format("%s年輕了%d歲!", GetParticipantName(target).GetString(), k);
        } else {
            for (int i = 0; i < n; ++i)
                if (Roster && IsRosterIndex(target)) Roster->AddYearOfAge(target);
            Screen().PlayEffect(836, 0);
            text.Format("%s年老了%d歲!", GetParticipantName(target).GetString(), n);
        }
        Tell(text);
        return ItemEffectApplied;
    }
    case 25:
    case 75: {
        if (targetMissing() || mpShort()) return ItemEffectFailed;
        int amount = -action.Power;
        // Action 75 bends the amount twice, first by the user's alignment and then by the
        // target's; action 25 uses the target's alone.
        if (actionId == 75) amount = ItemHealAmount(user, item.Nation, amount);
        amount = ItemHealAmount(target, item.Nation, amount);
        heal(amount);
        return ItemEffectApplied;
    }
    case 26:
        if (targetMissing()) return ItemEffectFailed;
        // Power is stored as a positive number, so it is negated to restore MP.
        DamageMP(target, -action.Power);
        if (inBattle) {
            SetLastDamage(target, 0);
            QueueItemReaction(target, user, parameter, 26);
        }
        return ItemEffectApplied;
    case 27:
    case 77:
        if (targetMissing() || mpShort()) return ItemEffectFailed;
        CureFourConditions(target);
        DamageMP(user, action.MPCost);
        if (inBattle) {
            SetLastDamage(target, 0);
            QueueItemReaction(target, user, parameter, 27);
        }
        return ItemEffectApplied;
    case 28: {
        if (targetMissing()) return ItemEffectFailed;
        int hp[2], max[2];
        GetHPMP(hp, target);
        GetMaxHPMP(max, target);
        // Heals by the full maximum, while the number shown is only what was missing: with 45 of
        // 60 HP it stores -15.
        DamageHP(target, -max[0]);
        DamageMP(target, -max[1]);
        if (int32_t* flags = FlagWord(target)) *flags &= ~kFourConditions;
        if (inBattle) {
            SetLastDamage(target, -(max[0] - hp[0]));
            QueueItemReaction(target, user, parameter, 28);
        }
        return ItemEffectApplied;
    }
    case 29:
    case 76: {
        if (actionId == 76 && mpShort()) return ItemEffectFailed;
        PartyRecord party{};
        if (Roster) Roster->GetPlayerParty(party);
        for (int i = 0; i < party.MemberCount && i < 6; ++i) {
            const int member = party.Members[i];
            if (member == -1) continue;
            int amount = -action.Power;
            // The user's bias is applied first and the member's to its result, worked out afresh
            // for each member.
            if (actionId == 76) amount = ItemHealAmount(member, item.Nation, ItemHealAmount(user, item.Nation, amount));
            DamageHP(member, amount);
            if (inBattle && target != -1) {
                SetLastDamage(target, amount);
                QueueItemReaction(target, user, parameter, 76);
            }
        }
        // Paid once for the whole party, and only by action 76.
        if (actionId == 76) DamageMP(user, action.MPCost);
        return ItemEffectApplied;
    }
    case 30:
    case 80:
        if (targetMissing()) return ItemEffectFailed;
        // These actions raise the fallen, so a target still standing is refused before MP is
        // looked at.
        if (!TestFlags(target, kFlagOut)) {
            Tell("對這個對象無效。");
            return ItemEffectFailed;
        }
        if (mpShort()) return ItemEffectFailed;
        if (Roster && IsRosterIndex(target)) Roster->RecoverFromCollapse(target);
        DamageMP(user, action.MPCost);
        return ItemEffectApplied;
    case 31:
    case 32:
    case 33:
    case 36:
    case 105:
        if (!mayReveal()) return ItemEffectFailed;
        // Action 105 does the work of 31, 32 and 33 together.
        if (actionId == 31 || actionId == 105) dungeon->RevealGroups();
        if (actionId == 32 || actionId == 105) dungeon->RevealTreasure();
        if (actionId == 33 || actionId == 105) dungeon->RevealTraps();
        if (actionId == 36) dungeon->SetCellFlagsEverywhere(0x80, 1);
        if (actionId == 105) {
            int mp[2];
            GetHPMP(mp, user);
            // Action 105 isn't refused for lack of MP; it takes what is there. A cost of 30 with
            // 12 MP left takes 12.
            DamageMP(user, std::min(action.MPCost, mp[1]));
        }
        return ItemEffectApplied;
    case 34:
        if (!inDungeon || !dungeon) return ItemEffectFailed;
        // Nothing locked ahead means failure, which keeps the item from being rolled for.
        if (!dungeon->UnlockAhead()) {
            Tell("沒有上鎖。");
            return ItemEffectFailed;
        }
        // The trap is disarmed before the door and box ahead are opened.
        dungeon->DisarmTrapAhead();
        Tell("用鑰匙打開。");
        dungeon->OpenDoorAhead();
        dungeon->OpenBoxAhead();
        dungeon->SetCommand(0);
        dungeon->UpdateAfterItemUse();
        return ItemEffectApplied;
    case 35:
        if (!inDungeon || !dungeon) return ItemEffectFailed;
        dungeon->RefillLight();
        dungeon->MarkVisibleCells();
        dungeon->DrawView(1);
        return ItemEffectApplied;
    case 64:
    case 102:
        // In a dungeon the warp happens at once and costs MP. In battle the user gets an event
        // instead and no MP is taken here; elsewhere the use fails silently.
        if (inDungeon && dungeon) {
            if (mpShort()) return ItemEffectFailed;
            dungeon->WarpToEntrance();
            DamageMP(user, action.MPCost);
            return ItemEffectApplied;
        }
        if (!inBattle) return ItemEffectFailed;
        EffectSide = 0;
        if (!TestFlags(user, kFlagOut)) QueueEvent(user, user, parameter, 62, 64, 0);
        return ItemEffectApplied;
    case 101:
        if (!inBattle) return ItemEffectFailed;
        if (!TestFlags(user, kFlagOut)) QueueEvent(user, user, parameter, 60, 61, 0);
        return ItemEffectApplied;
    case 95:
        if (inBattle && !TestFlags(target, kFlagOut)) QueueEvent(target, user, parameter, 37, 95, 2);
        // Kept means the strike goes out as an event without a roll for the item.
        return inBattle ? ItemEffectKept : ItemEffectFailed;
    case 106:
        if (targetMissing()) return ItemEffectFailed;
        Tell("冒出奇怪的白煙了．．．");
        if (Roster && IsRosterIndex(target))
            Roster->ExtendLifespan(target, Roster->Record(target).Age - RandomRange(5, 20));
        return ItemEffectApplied;
    case 107:
        if (targetMissing()) return ItemEffectFailed;
        // One draw in three poisons, and only in battle; the others heal. Either way the use
        // counts as applied, so the item may be spent.
        if (RandomRange(0, 2) == 0) {
            if (inBattle) SetCondition(target, CondPoison);
        } else {
            heal(ItemHealAmount(target, item.Nation, -action.Power));
        }
        return ItemEffectApplied;
    default:
        // Also reached with action -1, which makes UseItem tell the player that the item can't be
        // used.
        return ItemEffectNone;
    }
}
