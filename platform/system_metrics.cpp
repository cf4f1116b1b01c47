#include "platform/system_metrics.h"

namespace platform {

int GetSystemMetrics(SystemMetric metric)
{
    switch (metric) {
    case SM_CYCAPTION: return 19;  // caption bar of a window, border included
    }
    return 0;
}

unsigned GetSysColor(SystemColour colour)
{
    switch (colour) {
    case COLOR_WINDOW: return 0xFFFFFF;  // white
    }
    return 0;
}

}  // namespace platform
