// Wearing items: the five positions, the rules of two-handed weapons and
// shields, and the combat values that the worn items give.
#include <cstdint>

#include "adventure/dungeon.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/record_values.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"

namespace {

// Equipment holds bag slot numbers, with -1 for a bare position, and the combat values are derived
// from it. The methods that change what is worn therefore recompute those values before they
// refresh the windows. ComputeCombatValues rebuilds everything from zero, so repeated calls do not
// add up, and code that writes Equipment directly must call it afterwards.
bool InDungeonMode() { return Screen().GetMode() == ModeDungeon; }

// A magic defence from one alignment value: v / 2 - v x v x 24 / 10,000 + 13.
int BaseMagicDefence(int v) { return static_cast<int>(v / 2 - static_cast<long long>(v) * v * 24 / 10000 + 13); }

}  // namespace

// The player and the members of his party see their windows refreshed.
void CCharRoster::RefreshIfPlayerParty(int index)
{
    if (!MatchesFilter(index, CharFilterPlayer | CharFilterPlayerParty))
        return;
    Screen().RefreshWindows(UPDATE_CHARACTER);
}

void CCharRoster::UpdateDungeonItemEffects()
{
    CDungeon* dungeon = GetGame()->m_pDungeon;
    if (dungeon && InDungeonMode())
        dungeon->UpdateCarriedItemEffects();
}

bool CCharRoster::EquipItem(int index, int slot)
{
    CharRecord& record = Record(index);
    bool equipped = false;
    // The slot range is tested before Items is read. An empty slot or an item the character cannot
    // use leaves the worn items as they were and returns false.
    if (slot >= 0 && slot < kCarriedSlots && record.Items[slot].Id != -1
        && GetGame()->m_pItems->CanCharacterUse(record.Items[slot].Id, index)) {
        int32_t* worn = record.Equipment;
        equipped = true;
        switch (record.Items[slot].EquipSlot) {
        case EquipOneHanded:
            worn[PosWeapon] = slot;
            break;
        case EquipTwoHanded:
            worn[PosWeapon] = slot;
            worn[PosShield] = -1;
            break;
        case EquipShield:
            worn[PosShield] = slot;
            // The weapon position may be -1, so its range is checked before it serves as an index.
            // Only a two-handed weapon gives way to the shield; a one-handed one stays.
            if (worn[PosWeapon] >= 0 && worn[PosWeapon] < kCarriedSlots
                && record.Items[worn[PosWeapon]].EquipSlot == EquipTwoHanded)
                worn[PosWeapon] = -1;
            break;
        case EquipHelmet:
            worn[PosHelmet] = slot;
            break;
        case EquipArmour:
            worn[PosArmour] = slot;
            break;
        case EquipSpecial:
            worn[PosSpecial] = slot;
            break;
        default:
            equipped = false;
            break;
        }
        if (equipped) {
            RecalcCombatValues(index);
            RefreshIfPlayerParty(index);
        }
    }
    // This runs even when nothing was equipped.
    UpdateDungeonItemEffects();
    return equipped;
}

// Takes off the position named by its word: 0 weapon, 10 shield, 20 helmet,
// 30 armour, 40 special.
void CCharRoster::UnequipSlot(int index, int word)
{
    // The word divided by ten is the index into Equipment, so 20 gives position 2. Any other word
    // takes nothing off, though the values are still recomputed.
    if (word >= 0 && word <= 40 && word % 10 == 0)
        Record(index).Equipment[word / 10] = -1;
    RecalcCombatValues(index);
    UpdateDungeonItemEffects();
    RefreshIfPlayerParty(index);
}

void CCharRoster::UnequipAll(int index)
{
    for (int32_t& worn : Record(index).Equipment)
        worn = -1;
    RecalcCombatValues(index);
    RefreshIfPlayerParty(index);
}

// The bag is sorted, so equipping from the last slot to the first leaves the
// best fitting item of each position worn.
void CCharRoster::AutoEquip(int index)
{
    // Starting bare matters, since a position for which nothing suits must end empty. Later calls
    // override earlier ones: with a shield in slot 5 and a two-handed weapon in slot 2, the shield
    // goes on first and the weapon then removes it.
    UnequipAll(index);
    for (int slot = kCarriedSlots - 1; slot >= 0; --slot) {
        if (Record(index).Items[slot].Id != -1)
            EquipItem(index, slot);
    }
    RefreshIfPlayerParty(index);
}

void CCharRoster::RecalcCombatValues(int index) { ComputeCombatValues(Record(index)); }

// Works on a copy, so the character in the roster keeps both the worn items and the values.
void GetUnequippedRecord(const CCharRoster& roster, CharRecord& out, int index)
{
    out = roster.Record(index);
    for (int32_t& worn : out.Equipment)
        worn = -1;
    ComputeCombatValues(out);
}

// Takes a record and not an index, so that it also serves copies outside the roster.
void ComputeCombatValues(CharRecord& record)
{
    const CItemCatalog& items = *GetGame()->m_pItems;
    long long attack = 0;
    long long defence = 0;
    long long bonus[4] = {0, 0, 0, 0};
    long long magic[4];
    // Each defence comes from the opposite alignment. With Chaos at 80 the defence for Order is 40
    // - 15 + 13 = 38; with Order at 20 the one for Chaos is 10 - 0 + 13 = 23.
    magic[AlignOrder] = BaseMagicDefence(record.Alignment[AlignChaos]);
    magic[AlignChaos] = BaseMagicDefence(record.Alignment[AlignOrder]);
    magic[AlignGood] = BaseMagicDefence(record.Alignment[AlignEvil]);
    magic[AlignEvil] = BaseMagicDefence(record.Alignment[AlignGood]);
    for (int position = PosWeapon; position <= PosSpecial; ++position) {
        const int slot = record.Equipment[position];
        if (slot < 0 || slot >= kCarriedSlots || record.Items[slot].Id == -1)
            continue;
        ItemRecord& item = record.Items[slot];
        // This sword's power is written back into the bag item before the attack is summed. It
        // uses the bare ability without equipment bonuses: strength 30 gives 70.
        if (item.Id == kItemDragonAbyssSword)
            item.AttackPower = 100 - record.Ability[AbilityStrength];
        for (int k = 0; k < 4; ++k)
            bonus[k] += item.AbilityBonus[k];
        if (position != PosWeapon) {
            // An enhancement strengthens the defence against its opposite.
            magic[0] += item.Enhancement[1];
            magic[1] += item.Enhancement[0];
            magic[2] += item.Enhancement[3];
            magic[3] += item.Enhancement[2];
        }
        attack += items.GetAttackPower(item);
        defence += items.GetDefencePower(item);
    }
    for (int k = 0; k < 4; ++k) {
        record.EquipmentBonus[k] = static_cast<int32_t>(bonus[k]);
        record.MagicDefence[k] = static_cast<int32_t>(magic[k] >= 100 ? 99 : magic[k]);
    }
    // The bonuses of all positions must be summed before this point. Strength 45 with a bonus of 5
    // adds 25 to attack and 12 to defence.
    const long long strength = static_cast<long long>(record.Ability[AbilityStrength]) + bonus[AbilityStrength];
    record.AttackPower = static_cast<int32_t>(attack + strength / 2);
    record.DefencePower = static_cast<int32_t>(defence + strength / 4);
}
