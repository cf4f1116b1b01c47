#include "platform/system_metrics.h"

namespace platform {

int GetSystemMetrics(SystemMetric metric)
{
    switch (metric) {
    case SM_CYCAPTION: return 19;  // caption bar of a window, border included
    }
    return 0;
}

}  // namespace platform
