// Entering and leaving a dungeon, and the walk's step.
#include "adventure/dungeon.h"

void CDungeon::Enter(int)
{
    // Not built yet. The party can't enter a dungeon: nothing changes.
}

void CDungeon::Leave()
{
    FreeSprites();
    WriteExploredBits();
    // Not built yet. The player's whereabouts and a fallen adventurer's
    // record stay as they are.
}

void CDungeon::Step()
{
    // Not built yet. The party doesn't move.
}
