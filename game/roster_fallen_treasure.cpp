// The unique item found on a fallen adventurer.
#include "game/char_roster.h"

int CCharRoster::PickRandomTreasure(int /*index*/) const
{
    // Not built yet. No item is found on the fallen.
    return -1;
}
