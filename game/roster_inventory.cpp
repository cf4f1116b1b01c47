// The bag: sixteen carried items kept sorted, with the worn positions
// following their items.
#include <cstdint>
#include <cstring>

#include "adventure/scenario_manager.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"

namespace {

// Keeps each character's bag in Items ordered while Equipment stores slot numbers into that bag.
// Adding and removing both end in SortInventoryFollowing, which swaps neighbours and corrects
// Equipment with each swap, so worn positions stay on their items. A slot number kept from before
// such a call may therefore name another item afterwards. AddItem, RemoveItemAt and ClearInventory
// also keep the catalogue's present mark in step; SetItemAt only overwrites the slot. An Id of -1
// marks an empty slot throughout.
void EmptyItem(ItemRecord& item)
{
    std::memset(&item, 0, sizeof item);
    // The zero fill alone would leave Id 0, which the other methods take for an item; only -1
    // means empty.
    item.Id = -1;
    item.Category = CategoryEmpty;
}

bool IsCarriedSlot(int slot) { return slot >= 0 && slot < kCarriedSlots; }

// Weapons first, then shields, helmets, armour, the other equipment, magic
// media and the rest; an empty slot after every item.
int SortKey(const ItemRecord& item) { return item.Id == -1 ? CategoryEmpty / 10 + 1 : item.Category / 10; }

// Compares the category group first and, within a group, puts the higher Condition in front.
// Groups come from a division by ten, so categories 23 and 27 would both have key 2 and be ordered
// by Condition. Both comparisons are strict: equal items are never swapped, which lets the sorting
// loop come to an end.
bool GoesBefore(const ItemRecord& later, const ItemRecord& earlier)
{
    const int a = SortKey(later);
    const int b = SortKey(earlier);
    return a < b || (a == b && later.Condition > earlier.Condition);
}

}  // namespace

// Gives the lowest empty slot, or -1 when the bag is full.
int CCharRoster::FindFreeItemSlot(int index) const
{
    const CharRecord& record = Record(index);
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        if (record.Items[slot].Id == -1)
            return slot;
    }
    return -1;
}

// Sorts the bag and returns where the item of the given slot ended up (-1
// stays -1).
int CCharRoster::SortInventoryFollowing(int index, int slot)
{
    CharRecord& record = Record(index);
    bool swapped = true;
    // Passes over the bag repeat until one of them swaps nothing.
    while (swapped) {
        swapped = false;
        for (int i = 0; i + 1 < kCarriedSlots; ++i) {
            if (!GoesBefore(record.Items[i + 1], record.Items[i]))
                continue;
            const ItemRecord moved = record.Items[i];
            record.Items[i] = record.Items[i + 1];
            record.Items[i + 1] = moved;
            // Equipment holds slot numbers, so both sides of the swap are corrected. With i = 3, a
            // position on slot 3 goes to 4 and one on slot 4 goes to 3; the else keeps the first
            // from being moved straight back.
            for (int32_t& worn : record.Equipment) {
                if (worn == i)
                    worn = i + 1;
                else if (worn == i + 1)
                    worn = i;
            }
            // The followed slot moves by the same rule. A slot of -1 matches neither side, as i
            // starts at 0, and so comes back unchanged.
            if (slot == i)
                slot = i + 1;
            else if (slot == i + 1)
                slot = i;
            swapped = true;
        }
    }
    return slot;
}

void CCharRoster::SortInventory(int index) { SortInventoryFollowing(index, -1); }

// Returns the slot that holds the new item after sorting, -1 when the bag is
// full.
int CCharRoster::AddItem(int index, const ItemRecord& record, int mark)
{
    const int slot = FindFreeItemSlot(index);
    // A full bag or an empty record is refused before anything is written or marked.
    if (slot == -1 || record.Id == -1)
        return -1;
    ItemRecord& item = Record(index).Items[slot];
    item = record;
    item.Flags = mark;
    CGame* game = GetGame();
    // item refers to the slot, not to the thing in it, so Flags and the present mark must be
    // settled before the sort can move another item there.
    game->m_pItems->SetItemPresent(item.Id, game->m_pItems->IsUniqueItem(item.Id));
    const int sorted = SortInventoryFollowing(index, slot);
    // The scenario check comes once the item is in its final slot, and is left out while there is
    // no scenario manager.
    if (game->m_pScenarios)
        game->m_pScenarios->CheckItemsObtained();
    return sorted;
}

int CCharRoster::AddItemById(int index, int id, int mark)
{
    ItemRecord record;
    GetGame()->m_pItems->GetItemRecord(record, id);
    if (record.Id == -1)
        return -1;
    return AddItem(index, record, mark);
}

void CCharRoster::RemoveItemAt(int index, int slot)
{
    if (!IsCarriedSlot(slot))
        return;
    // UnequipSlot is given an equip word, not a position, so this table must keep the order of the
    // positions from PosWeapon to PosSpecial.
    static const int kWords[5] = {EquipNatural, EquipShield, EquipHelmet, EquipArmour, EquipSpecial};
    // The item is taken off before its slot is emptied; otherwise the position would go on
    // following the empty slot through the sort.
    for (int position = PosWeapon; position <= PosSpecial; ++position) {
        if (Record(index).Equipment[position] == slot)
            UnequipSlot(index, kWords[position]);
    }
    ItemRecord& item = Record(index).Items[slot];
    // The id has to be read here, since EmptyItem overwrites it with -1.
    if (item.Id != -1)
        GetGame()->m_pItems->SetItemPresent(item.Id, 0);
    EmptyItem(item);
    // Sorting moves the gap behind the remaining items, so the slots after it shift.
    SortInventory(index);
}

// Prefers a copy that is not worn. With the item worn in slot 2 and loose in slot 5, slot 5 is
// emptied whatever alsoEquipped says; the worn copy goes only when there is no loose one and
// alsoEquipped is set. Returns 1 if something was removed, else 0.
int CCharRoster::RemoveItemById(int index, int id, int alsoEquipped)
{
    const CharRecord& record = Record(index);
    int worn = -1;
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        if (record.Items[slot].Id != id)
            continue;
        if (!IsSlotEquipped(index, slot)) {
            RemoveItemAt(index, slot);
            return 1;
        }
        if (worn == -1)
            worn = slot;
    }
    if (worn == -1 || !alsoEquipped)
        return 0;
    RemoveItemAt(index, worn);
    return 1;
}

void CCharRoster::ClearInventory(int index)
{
    // Everything comes off first, so that no position is left pointing at an emptied slot. No sort
    // is needed afterwards, as all slots end up alike.
    UnequipAll(index);
    for (ItemRecord& item : Record(index).Items) {
        if (item.Id != -1)
            GetGame()->m_pItems->SetItemPresent(item.Id, 0);
        EmptyItem(item);
    }
}

// Copies the record in as it is: no sorting, no present mark and no change to Equipment. A slot
// out of range is ignored.
void CCharRoster::SetItemAt(int index, int slot, const ItemRecord& record)
{
    if (IsCarriedSlot(slot))
        Record(index).Items[slot] = record;
}

// A slot out of range yields an empty item, so out is filled either way.
void CCharRoster::GetItemAt(ItemRecord& out, int index, int slot) const
{
    if (IsCarriedSlot(slot))
        out = Record(index).Items[slot];
    else
        EmptyItem(out);
}

// With alsoEquipped at 0 only loose copies count: an item whose single copy is worn gives false.
bool CCharRoster::HasItem(int index, int id, int alsoEquipped) const
{
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        if (Record(index).Items[slot].Id == id && (alsoEquipped || !IsSlotEquipped(index, slot)))
            return true;
    }
    return false;
}

bool CCharRoster::IsItemEquipped(int index, int id) const
{
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        if (Record(index).Items[slot].Id == id && IsSlotEquipped(index, slot))
            return true;
    }
    return false;
}

bool CCharRoster::IsSlotEquipped(int index, int slot) const
{
    for (int32_t worn : Record(index).Equipment) {
        // Without the test for -1, asking about no slot would match any position that holds -1.
        if (worn == slot && slot != -1)
            return true;
    }
    return false;
}

bool CCharRoster::IsItemSlotUsed(const ItemRecord& record) { return record.Id != -1; }

void CCharRoster::GetCarriedItem(ItemRecord& out, int index, int id) const
{
    for (const ItemRecord& item : Record(index).Items) {
        // Asking for id -1 must not match an empty slot; it falls through to the empty item below.
        if (item.Id == id && id != -1) {
            out = item;
            return;
        }
    }
    EmptyItem(out);
}

// Hands out slot numbers into the bag, not items; they hold only until the next sort.
void CCharRoster::GetEquipment(int out[5], int index) const
{
    for (int position = 0; position < 5; ++position)
        out[position] = Record(index).Equipment[position];
}

void CCharRoster::GetWeapon(ItemRecord& out, int index) const
{
    const CharRecord& record = Record(index);
    const int slot = record.Equipment[PosWeapon];
    // Bare hands stand in both when the position names no bag slot and when the slot it names is
    // empty.
    if (IsCarriedSlot(slot) && record.Items[slot].Id != -1)
        out = record.Items[slot];
    else
        GetGame()->m_pItems->GetItemRecord(out, kItemBareHands);
}

void CCharRoster::ConsumeKey(int index)
{
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        if (Record(index).Items[slot].Id != -1 && Record(index).Items[slot].Category == CategoryKey) {
            RemoveItemAt(index, slot);
            // One call uses up one key, the first in bag order. The windows are refreshed even if
            // none was found.
            break;
        }
    }
    Screen().RefreshWindows(UPDATE_STATE);
}
