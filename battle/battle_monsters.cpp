/*
 * Keeps the monster fighters in a fixed array of slots and does the work on their values, held
 * items and queues. A participant id leads to a slot through Slot, and methods given an id outside
 * the monster range do nothing or return a neutral value. AddMonster must come first: it copies a
 * record into the next slot, and from then on battle changes touch the slot and leave the shared
 * record table alone. Events and actions wait in two separate queues per slot, while State holds
 * the command being carried out.
 */
#include "battle/battle_monsters.h"

#include <cstring>

#include "base/random.h"
#include "battle/battle_ids.h"
#include "game/action_type.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "resources/monster_table.h"

namespace {

constexpr int kQueueSize = 10;
constexpr int kLiftFloating = -34;
constexpr int kMagicMediumCategory = 50;

// A player named with one of these codes meets one fixed record of set 0
// in every battle.
struct SpecialCode {
    const char* Name;
    int Record;
};
constexpr SpecialCode kSpecialCodes[] = {
    {"@Gorgo@", 40}, {"@TanSerpen@", 81}, {"@LipFang@", 39}, {"@Grumbelt@", 104}};

int SetOfRecords(int monsterSet)
{
    switch (monsterSet) {
    case 1: return 1;
    case 2:
    case 6: return 2;
    case 3: return 3;
    default: return 0;
    }
}

// Null means that no special code applies, which is also the answer while there is no game, no
// roster or no valid player index. The name must match a code exactly, including case and the @
// signs.
const MonsterRecord* SpecialCodeRecord()
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return nullptr;
    const int player = game->m_pRoster->PlayerIndex;
    if (!IsRosterIndex(player)) return nullptr;
    const CString name = game->m_pRoster->GetName(player);
    for (const SpecialCode& code : kSpecialCodes) {
        if (std::strcmp(name.GetString(), code.Name) == 0) return &resources::kMonsterTable[0][code.Record];
    }
    return nullptr;
}

}  // namespace

CBattleMonsters::CBattleMonsters() { std::memset(m_slots, 0, sizeof m_slots); }

const MonsterRecord* CBattleMonsters::GetMonsterRecord(int index, int monsterSet)
{
    // The special record is looked up before the range check, so it replaces every type asked for,
    // even an index outside the set.
    if (const MonsterRecord* special = SpecialCodeRecord()) return special;
    if (index < 0 || index >= resources::kMonstersPerSet) return nullptr;
    return &resources::kMonsterTable[SetOfRecords(monsterSet)][index];
}

CString CBattleMonsters::GetTypeName(int type, int monsterSet)
{
    const int index = type - MONSTER_TYPE_FIRST;
    if (index < 0 || index >= resources::kMonstersPerSet) return CString();
    // The table is read directly here, so a special player name doesn't change the type name
    // returned.
    const int set = monsterSet >= 1 && monsterSet <= 3 ? monsterSet : 0;
    return CString(resources::kMonsterTable[set][index].Name);
}

MonsterSlot* CBattleMonsters::Slot(int id)
{
    const int slot = id - PARTICIPANT_MONSTER_FIRST;
    return slot >= 0 && slot < kMonsterSlotCount ? &m_slots[slot] : nullptr;
}

const MonsterSlot* CBattleMonsters::Slot(int id) const
{
    const int slot = id - PARTICIPANT_MONSTER_FIRST;
    return slot >= 0 && slot < kMonsterSlotCount ? &m_slots[slot] : nullptr;
}

// Slots are handed out in order, and the count rises only on the last line, so a refused monster
// uses up no slot.
int CBattleMonsters::AddMonster(int type, int monsterSet, int side)
{
    if (m_nCount >= kMonsterSlotCount) return -1;
    const MonsterRecord* record = GetMonsterRecord(type - MONSTER_TYPE_FIRST, monsterSet);
    if (!record) return -1;
    MonsterSlot& slot = m_slots[m_nCount];
    // The slot may still hold a fighter from an earlier battle, because ResetSlots only sets the
    // count back. Fields not filled below rely on this zeroing, among them the flags and condition
    // counters.
    std::memset(&slot, 0, sizeof slot);
    // The type comes from the record and not from the argument; the two can differ when a special
    // player name chose the record.
    slot.TypeId = record->TypeId;
    std::memcpy(slot.Name, record->Name, sizeof slot.Name);
    // The copy takes a fixed number of bytes, so the last one is forced to zero to end the string
    // whatever the record holds.
    slot.Name[sizeof slot.Name - 1] = 0;
    slot.FirstClass = record->Classes[0];
    slot.SecondClass = record->Classes[1];
    std::memcpy(slot.Alignment, record->Alignment, sizeof slot.Alignment);
    std::memcpy(slot.Abilities, record->Abilities, sizeof slot.Abilities);
    slot.SmallValue = record->SmallValue;
    slot.Gold = record->Gold;
    slot.DropItem = record->Drop[0];
    slot.DropChance = record->Drop[1];
    // HP and MP are rolled separately, at 80 to 120 percent of the record. A roll of 90 on 55 HP
    // gives 4950 / 100 = 49, as the division drops the fraction.
    slot.MaxHP = RandomRange(80, 120) * record->HP / 100;
    slot.MaxMP = RandomRange(80, 120) * record->MP / 100;
    slot.HP = slot.MaxHP;
    slot.MP = slot.MaxMP;
    std::memcpy(slot.HeldItems, record->HeldItems, sizeof slot.HeldItems);
    slot.AttackPower = record->AttackPower;
    slot.DefencePower = record->DefencePower;
    std::memcpy(slot.MagicDefence, record->MagicDefence, sizeof slot.MagicDefence);
    std::memcpy(slot.BodySheet, record->BodySheet, sizeof slot.BodySheet);
    slot.RecordTactics = record->Tactics;
    slot.KindWord = record->KindWord;
    slot.Tactics = record->Tactics;
    slot.Side = side;
    ResetSpriteForBattle(slot.Sprite);
    ClearQueue(slot.EventQueue, kQueueSize);
    ClearQueue(slot.ActionQueue, kQueueSize);
    slot.BattleFlags = BattleFlagBody;
    if (!(slot.KindWord & kKindNoShadow)) slot.BattleFlags |= BattleFlagShadow;
    // Natural floating is kept in three places: the battle flag, the sprite's lift and the
    // condition bit. The turn counter stays 0 here; the first tick takes it below zero, and
    // ClearCondition then refills it.
    if (slot.KindWord & kKindFloats) {
        slot.BattleFlags |= BattleFlagFloating;
        slot.State.Lift = kLiftFloating;
        slot.Flags |= CondFloat;
    }
    return PARTICIPANT_MONSTER_FIRST + m_nCount++;
}

CString CBattleMonsters::GetName(int id) const
{
    const MonsterSlot* slot = Slot(id);
    return slot ? CString(slot->Name) : CString();
}

void CBattleMonsters::GetEffectiveAbilities(int out[4], int id) const
{
    const MonsterSlot* slot = Slot(id);
    // All four values are written even for an unknown id, so the caller's array is never left
    // unset.
    for (int i = 0; i < 4; ++i) out[i] = slot ? slot->Abilities[i] : 0;
    if (slot && (slot->Flags & CondAgilityUp)) out[2] += 20;
}

int CBattleMonsters::GetAttackPower(int id) const
{
    const MonsterSlot* slot = Slot(id);
    if (!slot) return 0;
    int weapon = slot->HeldItems[0];
    // An empty hand (-1) or an id outside 0-299 is read as bare hands, so the catalogue lookup
    // below gets a usable id and the monster's own power still counts.
    if (weapon < 0 || weapon >= 300) weapon = kItemBareHands;
    ItemRecord record;
    GetGame()->m_pItems->GetItemRecord(record, weapon);
    int power = slot->AttackPower + record.AttackPower;
    if (slot->Flags & CondAttackUp) power += 30;
    return power;
}

// Scales an amount by how far the attribute lies from 50. With a value of 80 and an amount of 40,
// raising gives 40 + 12 = 52 and lowering gives 40 - 12 = 28. The result is at least 1, but an
// unknown id or attribute returns the amount unchanged, without that minimum.
int CBattleMonsters::ApplyAttribute(int id, int attribute, int amount, int raise) const
{
    const MonsterSlot* slot = Slot(id);
    if (!slot || attribute < 0 || attribute > 3) return amount;
    const int value = slot->Alignment[attribute];
    const int result = raise ? amount + amount * (value - 50) / 100 : amount + amount * (50 - value) / 100;
    return result < 1 ? 1 : result;
}

int CBattleMonsters::ApplyMagicDefence(int id, int attribute, int amount) const
{
    const MonsterSlot* slot = Slot(id);
    if (!slot || attribute < 0 || attribute > 3) return amount;
    // The defence works as a percentage taken off: 30 against 50 leaves 50 - 15 = 35. A negative
    // defence raises the amount.
    return amount - amount * slot->MagicDefence[attribute] / 100;
}

// Returns 1 when HP is 0 afterwards. A negative amount heals: 90 of 100 HP with -20 gives 110,
// which is cut back to 100.
int CBattleMonsters::DamageHP(int id, int amount)
{
    MonsterSlot* slot = Slot(id);
    if (!slot) return 0;
    slot->HP = slot->HP > amount ? slot->HP - amount : 0;
    if (slot->HP > slot->MaxHP) slot->HP = slot->MaxHP;
    return slot->HP == 0;
}

int CBattleMonsters::DamageMP(int id, int amount)
{
    MonsterSlot* slot = Slot(id);
    if (!slot) return 0;
    slot->MP = slot->MP > amount ? slot->MP - amount : 0;
    if (slot->MP > slot->MaxMP) slot->MP = slot->MaxMP;
    return slot->MP == 0;
}

// Only the working copy in Tactics changes; RecordTactics keeps the value from the record.
void CBattleMonsters::AdjustBattleTactics(int id, int field, int delta)
{
    MonsterSlot* slot = Slot(id);
    if (!slot) return;
    int32_t& word = slot->Tactics;
    if (field == 0 || field == 1) {
        // Fields 0 and 1 are three-bit levels at bits 0-2 and 4-6, held within 0-7 so that a
        // change can't spill into neighbouring bits. For field 1, a word of 0x35 and a delta of 1
        // turn level 3 into 4 and the word into 0x45.
        const int shift = field * 4;
        int level = ((word >> shift) & 7) + delta;
        level = level < 0 ? 0 : level > 7 ? 7 : level;
        word = (word & ~(7 << shift)) | (level << shift);
    } else if (field == 2) {
        // Fields 2 and 3 are switches that are only ever turned on here, so delta plays no part.
        word |= 0x10000;
    } else if (field == 3) {
        word |= 0x20000;
    }
}

// Pass -1 to start and then the last result to go on; -1 comes back when nothing further fits. The
// result is a position in HeldItems, not an item id.
int CBattleMonsters::FindNextHeld(int id, int after, bool magic) const
{
    const MonsterSlot* slot = Slot(id);
    if (!slot) return -1;
    const CItemCatalog& items = *GetGame()->m_pItems;
    for (int i = after + 1; i < 8; ++i) {
        if (i < 0 || slot->HeldItems[i] == -1) continue;
        ItemRecord item;
        items.GetItemRecord(item, slot->HeldItems[i]);
        if ((item.Category == kMagicMediumCategory) != magic || item.UseAction[0] <= 23) continue;
        ActionTypeRecord action;
        items.GetActionType(action, item.UseAction[0]);
        // The HP cost must be strictly below current HP, so paying it leaves at least 1, while MP
        // may be spent down to 0.
        if (action.HPCost < slot->HP && action.MPCost <= slot->MP) return i;
    }
    return -1;
}

int CBattleMonsters::FindNextUsableMagic(int id, int after) const { return FindNextHeld(id, after, true); }

int CBattleMonsters::FindNextUsableItem(int id, int after) const { return FindNextHeld(id, after, false); }

int CBattleMonsters::HasItem(int id, int item, int /*flag*/) const
{
    const MonsterSlot* slot = Slot(id);
    if (!slot || item < 0) return 0;
    for (int held : slot->HeldItems)
        if (held != -1 && held == item) return 1;
    return 0;
}

// Only the first matching copy goes. Its place becomes -1 and the others don't move up, so
// positions found earlier stay valid.
int CBattleMonsters::RemoveItem(int id, int item, int /*flag*/)
{
    MonsterSlot* slot = Slot(id);
    if (!slot || item < 0) return 0;
    for (int32_t& held : slot->HeldItems) {
        if (held != item) continue;
        held = -1;
        return 1;
    }
    return 0;
}

int CBattleMonsters::GetDropItem(int id) const
{
    const MonsterSlot* slot = Slot(id);
    if (!slot || slot->DropChance == 0) return -1;
    return RandomRange(1, 10000) < slot->DropChance ? slot->DropItem : -1;
}

int CBattleMonsters::AppendBattleEvent(int id, int other, int parameter, int type, int value, int step)
{
    MonsterSlot* slot = Slot(id);
    // A fighter with flag bit 2 set takes no new entries, though entries already queued can still
    // be removed. AppendBattleAction keeps the same rule.
    if (!slot || (slot->Flags & 2)) return 0;
    return AppendQueueEntry(slot->EventQueue, kQueueSize, {other, parameter, type, value, step});
}

int CBattleMonsters::AppendBattleAction(int id, int other, int parameter, int type, int value, int step)
{
    MonsterSlot* slot = Slot(id);
    if (!slot || (slot->Flags & 2)) return 0;
    return AppendQueueEntry(slot->ActionQueue, kQueueSize, {other, parameter, type, value, step});
}

void CBattleMonsters::RemoveBattleEvent(int id, int position)
{
    if (MonsterSlot* slot = Slot(id)) RemoveQueueEntry(slot->EventQueue, kQueueSize, position);
}

void CBattleMonsters::RemoveBattleAction(int id, int position)
{
    if (MonsterSlot* slot = Slot(id)) RemoveQueueEntry(slot->ActionQueue, kQueueSize, position);
}

void CBattleMonsters::EndBattleActionWithParameter(int id, int parameter)
{
    if (MonsterSlot* slot = Slot(id)) EndQueueEntryWithParameter(slot->ActionQueue, kQueueSize, parameter);
}

// Puts the state back to idle, with -1 as the mark for no target, argument, extra or wait. Both
// queues are left as they are, so entries already waiting stay there.
void CBattleMonsters::FinishBattleCommand(int id)
{
    MonsterSlot* slot = Slot(id);
    if (!slot) return;
    FighterState& state = slot->State;
    state.Pose = 0;
    state.Command = 0;
    state.Target = -1;
    state.ActionType = 0;
    state.Argument = -1;
    state.Extra = -1;
    state.WaitTicks = -1;
}
