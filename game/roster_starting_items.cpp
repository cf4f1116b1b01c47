// What new characters start with, what a character lacks, and what it throws
// away to make room for one more item.
#include <cstdint>
#include <initializer_list>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"

namespace {

// The player's first adventurer: four items of its nation.
const int kStartingItemsByNation[4][4] = {
    {1, 20, 25, 26},
    {66, 83, 85, 89},
    {139, 146, 153, 154},
    {193, 212, 217, 218},
};

// Drawn with random 0-19: the first media of a block are the common ones.
const int kSpellPickTable[20] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4};

// Two wanted categories by class: [first class 0-6, 7-9, second class 0-6, 7-9].
const int kWantedCategoryTables[4][4][2] = {
    {{90, 80}, {110, 200}, {90, 170}, {110, 170}},    // warrior
    {{100, 80}, {110, 200}, {100, 170}, {110, 170}},  // magic
    {{100, 80}, {110, 200}, {100, 170}, {110, 170}},  // priest
    {{80, 160}, {110, 160}, {160, 170}, {160, 170}},  // thief
};

// A character's alignment can't steer the draws when its values don't add up
// to 200 (a damaged record): the draws then stop after this many.
constexpr int kMediaDrawLimit = 1000;

bool IsClass(int cls) { return cls >= ClassWarrior && cls <= ClassThief; }

bool IsCaster(int cls) { return cls == ClassMagic || cls == ClassPriest; }

}  // namespace

void CCharRoster::GiveStartingEquipment(int index)
{
    ClearInventory(index);
    const int nation = Record(index).Nation;
    if (nation >= 0 && nation < 4) {
        for (int id : kStartingItemsByNation[nation])
            AddItemById(index, id, 0);
    }
    AutoEquip(index);
    Record(index).Gold = RandomRange(3800, 4200);
}

void CCharRoster::GiveClassEquipment(int index)
{
    const CharRecord& record = Record(index);
    const int nation = record.Nation;
    const int cls = record.FirstClass;
    const int sex = record.Sex;
    const int level = GetLevel(index);
    bool twoHanded = false;
    const int weapon = PickEquipment(nation, cls, sex, EquipKindWeapon, level);
    if (weapon != -1) {
        ItemRecord item;
        GetGame()->m_pItems->GetItemRecord(item, weapon);
        twoHanded = item.EquipSlot == EquipTwoHanded;
        AddItemById(index, weapon, 0);
    }
    if (!twoHanded) {
        const int shield = PickEquipment(nation, cls, sex, EquipKindShield, level);
        if (shield != -1)
            AddItemById(index, shield, 0);
    }
    for (int kind : {EquipKindHelmet, EquipKindArmour}) {
        const int id = PickEquipment(nation, cls, sex, kind, level);
        if (id != -1)
            AddItemById(index, id, 0);
    }
}

void CCharRoster::GiveStartingItems(int index)
{
    GiveClassEquipment(index);
    const int first = Record(index).FirstClass;
    const int second = Record(index).SecondClass;
    if (!IsCaster(first) && !IsCaster(second))
        return;
    const bool pureCaster = first == second;  // both magic or both priest
    const int32_t* alignment = Record(index).Alignment;

    // Spell media: item d x 64 + 32 + k for distinct pairs of nation block d
    // and medium k.
    bool taken[4][5] = {};
    int wanted = pureCaster ? RandomRange(8, 10) : RandomRange(4, 5);
    for (int draw = 0; wanted > 0 && draw < kMediaDrawLimit; ++draw) {
        const int d = PickAlignmentWeighted(alignment[0], alignment[1], alignment[2], alignment[3]);
        const int k = kSpellPickTable[RandomRange(0, 19)];
        if (d < 0 || taken[d][k])
            continue;
        taken[d][k] = true;
        if (AddItemById(index, d * 64 + 32 + k, 0) == -1)
            return;  // the bag is full
        --wanted;
    }

    // Further media: item d x 64 + 38 or 39.
    bool takenFurther[4][2] = {};
    wanted = pureCaster ? RandomRange(1, 2) : RandomRange(0, 1);
    for (int draw = 0; wanted > 0 && draw < kMediaDrawLimit; ++draw) {
        const int d = PickAlignmentWeighted(alignment[0], alignment[1], alignment[2], alignment[3]);
        const int k = kSpellPickTable[RandomRange(0, 19)] % 2;
        if (d < 0 || takenFurther[d][k])
            continue;
        takenFurther[d][k] = true;
        if (AddItemById(index, d * 64 + 38 + k, 0) == -1)
            return;
        --wanted;
    }
}

// The first category of the wanted tables that no carried item (each used
// once) answers; 200 when nothing is lacking.
int CCharRoster::GetLackingCategory(int index) const
{
    const CharRecord& record = Record(index);
    const int band = GetLevel(index) > 6 ? 1 : 0;
    bool used[kCarriedSlots] = {};
    auto match = [&](int category) {
        if (category == CategoryEmpty)
            return true;
        for (int slot = 0; slot < kCarriedSlots; ++slot) {
            if (!used[slot] && record.Items[slot].Id != -1 && record.Items[slot].Category == category) {
                used[slot] = true;
                return true;
            }
        }
        return false;
    };
    const int classes[2] = {record.FirstClass, record.SecondClass};
    for (int which = 0; which < 2; ++which) {
        if (!IsClass(classes[which]))
            continue;
        for (int category : kWantedCategoryTables[classes[which]][which * 2 + band]) {
            if (!match(category))
                return category;
        }
    }
    return CategoryEmpty;
}

int CCharRoster::SlotToFreeForItem(int index, int id) const
{
    if (index == PlayerIndex || FindFreeItemSlot(index) != -1)
        return kRoomFree;
    if (HasItem(index, id, 1))
        return kNoRoom;
    const CItemCatalog& items = *GetGame()->m_pItems;
    const CharRecord& record = Record(index);
    for (int slot = kCarriedSlots - 1; slot >= 0; --slot) {
        if (record.Items[slot].Id != -1 && items.IsConsumable(record.Items[slot].Id))
            return slot;
    }
    // Warriors and thieves part with a magic medium, casters with anything
    // else, when it is worth no more than the new item.
    const int cls = record.FirstClass;
    const int price = items.GetItemPrice(id);
    for (int slot = kCarriedSlots - 1; slot >= 0; --slot) {
        const ItemRecord& item = record.Items[slot];
        if (item.Id == -1 || IsSlotEquipped(index, slot) || items.GetItemPrice(item.Id) > price)
            continue;
        const bool medium = item.Category == CategoryMagicMedium;
        if (((cls == ClassWarrior || cls == ClassThief) && medium) || (IsCaster(cls) && !medium))
            return slot;
    }
    return kNoRoom;
}

bool CCharRoster::CanMakeRoomForItem(int index, int id) const { return SlotToFreeForItem(index, id) != kNoRoom; }

bool CCharRoster::MakeRoomForItem(int index, int id)
{
    const int slot = SlotToFreeForItem(index, id);
    if (slot >= 0)
        RemoveItemAt(index, slot);
    return slot != kNoRoom;
}
