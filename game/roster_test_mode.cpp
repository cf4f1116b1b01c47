// The hidden test mode.
#include "game/char_roster.h"

// The test bits are chosen by the world's name, which the world does not keep
// yet: no world can carry the test code, so no test bit is on.
int CCharRoster::TestSpecialMode(int mask) const { return 0; }
