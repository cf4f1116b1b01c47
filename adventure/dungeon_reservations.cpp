// Which dungeons requests have reserved. Not built yet. The dungeons keep no
// records, so no dungeon is reserved.
#include "adventure/dungeon.h"

int CDungeon::IsReserved(int /*dungeon*/) const { return 0; }
