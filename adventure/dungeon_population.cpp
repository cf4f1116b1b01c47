// The dungeons' daily countdowns and repopulation.
#include "adventure/dungeon.h"

void CDungeon::OnDayPassed()
{
    // Not built yet. No countdown runs and no dungeon is repopulated.
}
