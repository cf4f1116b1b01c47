// Dungeons' population. Not built yet. The dungeon records are not kept: no
// countdown runs and nothing is repopulated.
#include "adventure/dungeon.h"

void CDungeon::OnDayPassed() {}
