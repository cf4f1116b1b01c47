// Sizes of the window system's parts. The program lays out its windows from
// these numbers, so they are fixed here rather than read from the desktop;
// only the screen's size is the real one.
#pragma once

namespace platform {

enum SystemMetric {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CYCAPTION = 4,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CXDLGFRAME = 7,
    SM_CYDLGFRAME = 8,
    SM_CXFULLSCREEN = 16,
    SM_CYFULLSCREEN = 17,
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
};

int GetSystemMetrics(SystemMetric metric);

enum SystemColour {
    COLOR_WINDOW = 5,
    COLOR_APPWORKSPACE = 12,
    COLOR_BTNFACE = 15,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNHIGHLIGHT = 20,
};

// The colours of the window system's parts, as RGB values (a COLORREF).
unsigned GetSysColor(SystemColour colour);

}  // namespace platform
