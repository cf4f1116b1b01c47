#include "platform/system_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

// The screen's work area: the desktop's, or a 640 x 480 screen before the
// window system runs.
QRect WorkArea()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !QGuiApplication::primaryScreen())
        return QRect(0, 0, 640, 480);
    return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

int GetSystemMetrics(SystemMetric metric)
{
    switch (metric) {
    case SM_CXSCREEN: return WorkArea().width();
    case SM_CYSCREEN: return WorkArea().height();
    case SM_CYCAPTION: return 19;  // caption bar of a window, border included
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    // The client area of a maximised window: the work area under a caption.
    case SM_CXFULLSCREEN: return WorkArea().width();
    case SM_CYFULLSCREEN: return WorkArea().height() - 19;
    }
    return 0;
}

unsigned GetSysColor(SystemColour colour)
{
    switch (colour) {
    case COLOR_WINDOW: return 0xFFFFFF;        // white
    case COLOR_APPWORKSPACE: return 0x808080;  // grey
    case COLOR_BTNFACE: return 0xC0C0C0;       // light grey
    case COLOR_GRAYTEXT: return 0x808080;      // grey
    case COLOR_BTNHIGHLIGHT: return 0xFFFFFF;  // white
    }
    return 0;
}

}  // namespace platform
