// A character's link to the request it took. Not built yet. The link is
// left as it is.
#include "game/char_roster.h"

void CCharRoster::ClearRequest(int /*index*/) {}
