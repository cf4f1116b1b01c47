// The minstrel popup (row WND_MINSTREL): the per-tick operation that the
// game object calls through the screen. Not built yet. The tale is over at
// once.
#pragma once

#include "platform/wnd.h"

class CMinstrel : public CWnd {
public:
    // Advances the narration; 0 once the tale is over.
    int OnTick();
};
