// Sizes of the window system's parts. The program lays out its windows from
// these numbers, so they are fixed here rather than read from the desktop.
#pragma once

namespace platform {

enum SystemMetric {
    SM_CYCAPTION = 4,
};

int GetSystemMetrics(SystemMetric metric);

enum SystemColour {
    COLOR_WINDOW = 5,
};

// The colours of the window system's parts, as RGB values (a COLORREF).
unsigned GetSysColor(SystemColour colour);

}  // namespace platform
