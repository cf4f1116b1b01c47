// The hidden test mode.
#include "game/char_roster.h"

// The test bits are chosen by the world's name and the player's name.
// Not built yet. No test bit is on.
int CCharRoster::TestSpecialMode(int /*mask*/) const { return 0; }
