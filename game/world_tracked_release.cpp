// Tracked unique items taken from their holder. Not built yet. The item
// stays with whoever holds it.
#include "game/world.h"

void CWorld::ReleaseTrackedItem(int /*id*/) {}
