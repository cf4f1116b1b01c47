// The dungeon's item effects.
#include "adventure/dungeon.h"

void CDungeon::UpdateCarriedItemEffects()
{
    // Not built yet. Light, flight and regeneration stay as they are.
}
