// Sizes of the window system's parts. The program lays out its windows from
// these numbers, so they are fixed here rather than read from the desktop.
#pragma once

namespace platform {

enum SystemMetric {
    SM_CYCAPTION = 4,
};

int GetSystemMetrics(SystemMetric metric);

}  // namespace platform
