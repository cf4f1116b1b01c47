// Dungeons' population. The dungeon records are not kept yet: no countdown
// runs and nothing is repopulated.
#include "adventure/dungeon.h"

void CDungeon::OnDayPassed() {}
