// Sizes of the window system's parts. The program lays out its windows from
// these numbers, so they are fixed here rather than read from the desktop;
// only the screen's size and the desktop's monitors are the real ones.
#pragma once

#include "platform/geometry.h"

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

// The primary monitor's sizes: its work area, and the client area of a
// window maximised there.
int GetSystemMetrics(SystemMetric metric);

// A monitor of the desktop, in desktop coordinates: its rectangle, and its
// work area (what the desktop's own bars leave to windows).
struct MONITORINFO {
    RECT rcMonitor;
    RECT rcWork;
};

// The monitor that holds the largest part of the rectangle; the primary one
// when none holds any of it (a 640 x 480 one before the window system runs).
MONITORINFO MonitorFromRect(const RECT& rect);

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
