// The dungeon's item effects. There is no dungeon state yet, so there is
// nothing to update.
#include "adventure/dungeon.h"

void CDungeon::UpdateCarriedItemEffects() {}
