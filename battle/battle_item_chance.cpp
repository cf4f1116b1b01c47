// Whether an item used up by chance is spent.
#include "battle/battle.h"

bool CBattle::RollItemChance(ItemRecord /*item*/)
{
    // Not built yet. No item is used up.
    return false;
}
