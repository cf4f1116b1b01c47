// The rescue of a fallen player. Rescuers are not built yet: nobody comes.
#include "game/char_roster.h"

int CCharRoster::RescueFallenPlayer() { return -1; }
