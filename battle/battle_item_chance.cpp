// Whether an item used up by chance is spent.
#include "base/random.h"
#include "battle/battle.h"
#include "game/item_record.h"

bool CBattle::RollItemChance(ItemRecord item)
{
    return RandomRange(0, 99) < item.Chance;
}
