// The resets that an imported older saved game needs, each over every used
// slot.
#include <cstring>

#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/house_record.h"
#include "game/item_catalog.h"
#include "game/item_record.h"

// Puts the records of an imported save back to a plain starting state, one aspect for each method.
// The methods do not call one another; each walks all kRosterSize slots and passes over those that
// IsUsed rejects. Flags, activity, whereabouts and combat values go through the roster's
// per-character methods, while the request links and the house fields are written straight into
// the record.
void CCharRoster::RebuildAllCarriedItems()
{
    const CItemCatalog& items = *GetGame()->m_pItems;
    for (int index = 0; index < kRosterSize; ++index) {
        if (!IsUsed(index))
            continue;
        for (ItemRecord& item : Record(index).Items) {
            if (item.Id != -1)
                items.GetItemRecord(item, item.Id);
        }
    }
}

void CCharRoster::ClearAllRequestLinks()
{
    for (int index = 0; index < kRosterSize; ++index) {
        // Filling every byte with 0xFF makes each signed element -1, the value HandOverMastership
        // also fills in for no link.
        if (IsUsed(index))
            std::memset(Record(index).RequestLink, 0xFF, sizeof Record(index).RequestLink);
    }
}

void CCharRoster::ClearAllStateBits()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (IsUsed(index))
            ClearFlags(index, CharFlagStateBits);
    }
}

void CCharRoster::ResetAllActivities()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (IsUsed(index))
            SetActivity(index, ActivityIdle, 0);
    }
}

void CCharRoster::ResetAllWhereabouts()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (!IsUsed(index))
            continue;
        SetWhereabouts(index, WhereaboutsTown);
        SetActivityDays(index, 0);
    }
}

void CCharRoster::RecalcAllCombatValues()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (IsUsed(index))
            RecalcCombatValues(index);
    }
}

void CCharRoster::ResetAllHouses()
{
    // These three calls take no character index, so they run once, ahead of the loop over the
    // single houses.
    ClearStorage();
    ClearExhibit();
    RemoveOrbsFromStorage();
    for (int index = 0; index < kRosterSize; ++index) {
        if (!IsUsed(index))
            continue;
        HouseRecord& house = Record(index).House;
        house.Town = house.State = house.Size = -1;
    }
}
