// The remains of fallen adventurers in the dungeons.
#include "game/world.h"

void CWorld::AddFallenAdventurer(const char* /*name*/, const int32_t /*place*/[4], int /*item*/)
{
    // Not built yet. The fall is not recorded: no remains lie in the dungeon.
}

bool CWorld::SearchFallenAdventurers(const int32_t /*place*/[4])
{
    // Not built yet. No remains are found.
    return false;
}
