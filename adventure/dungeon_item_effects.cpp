// The dungeon's item effects. Not built yet. There is no dungeon state, so
// there is nothing to update.
#include "adventure/dungeon.h"

void CDungeon::UpdateCarriedItemEffects() {}
