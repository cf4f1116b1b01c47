// A character leaving its party. Not built yet. The character stays where it
// is.
#include "game/char_roster.h"

bool CCharRoster::LeaveParty(int /*index*/) { return false; }
