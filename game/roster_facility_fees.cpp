// What the smiths, the temples and the training halls charge.
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"

// Quotes fees without taking any gold. Work on an item is priced by the catalog from the record in
// the carried slot, and an empty or out-of-range slot gives 0.
int CCharRoster::GetStrengthenCost(int index, int slot) const
{
    if (slot < 0 || slot >= kCarriedSlots || Record(index).Items[slot].Id == -1)
        return 0;
    return GetGame()->m_pItems->GetStrengthenCost(Record(index).Items[slot]);
}

int CCharRoster::GetEnhanceCost(int index, int slot, int kind) const
{
    if (slot < 0 || slot >= kCarriedSlots || Record(index).Items[slot].Id == -1)
        return 0;
    return GetGame()->m_pItems->GetEnhanceCost(Record(index).Items[slot], kind);
}

int CCharRoster::GetTrainingFee(int index, int ability) const
{
    const int value = Record(index).Ability[ability];
    // An ability of 0 costs nothing, not 100; a value of 40 costs 40 * 5 + 100 = 300.
    return value == 0 ? 0 : value * 5 + 100;
}
