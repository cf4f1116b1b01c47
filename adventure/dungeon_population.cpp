// The dungeons' daily countdowns and repopulation.
#include "adventure/dungeon.h"

void CDungeon::OnDayPassed()
{
    // Not built yet. No countdown runs and no dungeon is repopulated.
}

void CDungeon::Repopulate(int /*d*/)
{
    // Not built yet. The dungeon keeps the groups it has.
}
