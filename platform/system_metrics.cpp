#include "platform/system_metrics.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <cstdint>

namespace platform {

namespace {

bool WindowSystemRuns()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen();
}

// The primary screen's work area: the desktop's, or a 640 x 480 screen
// before the window system runs.
QRect WorkArea()
{
    if (!WindowSystemRuns()) return QRect(0, 0, 640, 480);
    return QGuiApplication::primaryScreen()->availableGeometry();
}

RECT Rect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// The screen that holds the largest part of the rectangle, else the primary
// one; null before the window system runs.
const QScreen* ScreenHolding(const QRect& rect)
{
    if (!WindowSystemRuns()) return nullptr;
    QScreen* holding = QGuiApplication::primaryScreen();
    int64_t most = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->geometry().intersected(rect);
        const int64_t area = common.isEmpty() ? 0 : int64_t{common.width()} * common.height();
        if (area > most) {
            most = area;
            holding = screen;
        }
    }
    return holding;
}

}  // namespace

MONITORINFO MonitorFromRect(const RECT& rect)
{
    // An empty rectangle lies on no monitor.
    const QRect area = rect.right > rect.left && rect.bottom > rect.top
                           ? QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1))
                           : QRect();
    const QScreen* screen = ScreenHolding(area);
    if (!screen) return MONITORINFO{RECT{0, 0, 640, 480}, RECT{0, 0, 640, 480}};
    return MONITORINFO{Rect(screen->geometry()), Rect(screen->availableGeometry())};
}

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
