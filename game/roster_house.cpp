// The houses of the adventurers and the player. Not built yet. Nobody buys a
// house, no upkeep is paid, nothing of the exhibit sells, no thief comes and
// the residents' mood stays, and no item is taken from the house; the house
// record copy and the orbs' leaving the storage are whole.
#include "game/char_roster.h"

void CCharRoster::RunNpcHouseBuying() {}

void CCharRoster::PayHouseUpkeep() {}

void CCharRoster::SellExhibitedItems() {}

void CCharRoster::RunHouseBurglary() {}

void CCharRoster::UpdateResidentsMood() {}

// Not built yet. No house is bought.
int CCharRoster::BuyHouse(int /*town*/, int /*buyer*/, int /*size*/) { return 0; }

// Not built yet. Nothing is taken from the house: the item is not found there.
int CCharRoster::StealHouseItemById(int /*id*/) { return 0; }

// Not built yet. Nothing goes into the storage: the item stays in the bag.
bool CCharRoster::StoreItem(int /*index*/, int /*slot*/) { return false; }

void CCharRoster::CopyHouseRecord(int from, int to) { Record(to).House = Record(from).House; }

// The masters' orbs (items 261-263) leave the house storage.
void CCharRoster::RemoveOrbsFromStorage()
{
    for (ItemRecord& item : Storage) {
        if (item.Id >= 261 && item.Id <= 263)
            item.Id = -1;
    }
}
