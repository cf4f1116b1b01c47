// The hidden test mode.
#include "game/char_roster.h"

// The test bits are chosen by the world's name and the player's name; that
// choice is not built yet, so no test bit is on.
int CCharRoster::TestSpecialMode(int mask) const { return 0; }
