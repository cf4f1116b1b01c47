// Whether an item used up by chance is spent, and the use of an item in
// battle.
#include "battle/battle.h"

bool CBattle::RollItemChance(ItemRecord /*item*/)
{
    // Not built yet. No item is used up.
    return false;
}

// Not built yet. The item is not used.
int CBattle::UseItem(const ItemRecord& /*item*/, int /*user*/, int /*target*/, int /*parameter*/) { return 0; }
