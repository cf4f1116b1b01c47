// The world's daily events: demons, returned monsters, spirits, the thieves'
// guild, tracked unique items and the countdowns. Not built yet. The world's
// history stands still.
#include "game/world.h"

void CWorld::RunWorldEvents() {}
