// The minstrel popup (row WND_MINSTREL). Only the per-tick operation that the
// game object calls is here yet; until the minstrel's issue lands the tale
// is over at once.
#pragma once

#include "platform/wnd.h"

class CMinstrel : public CWnd {
public:
    // Advances the narration; 0 once the tale is over.
    int OnTick();
};
