/*
 * Inspects and drives the program's windows from the window system's side, for tests. The
 * functions go from a CWnd to its Qt widget and on to the QWindow or its state; a missing link on
 * that path gives null, false or no action. The two classes work by lifetime: the constructor
 * switches a window manager's behaviour on for the whole program, the destructor switches it off.
 */
#include "platform/testing/window_probe.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/internal/event_loop_internal.h"
#include "platform/internal/widget_internal.h"
#include "platform/internal/window_frame.h"
#include "platform/wnd.h"

namespace platform_testing {

namespace {

// The window kinds a window manager keeps above the window they are
// transient for; it stacks a plain window on its own, owner or not.
bool KeptAboveOwner(Qt::WindowType type)
{
    switch (type) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Drawer: return true;
    default: return false;
    }
}

// The window manager's choice as the active window goes away. The window is
// still the window system's focus as it hides, though no longer the
// application's active window.
class FallToMainWindow : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Hide || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWidget* main = platform::detail::MainWindowWidget();
        // The filter sits on the application and so sees child widgets hide too; only a top-level
        // window holding the focus counts, and not the main window itself.
        if (widget->isWindow() && widget->windowHandle() == QGuiApplication::focusWindow() && main && main != widget)
            main->activateWindow();
        // The hide is watched, not eaten, so the widget still receives it.
        return false;
    }
};

FallToMainWindow* g_fallToMainWindow = nullptr;

}  // namespace

CWnd* TransientOwner(CWnd* window)
{
    QWidget* widget = window && window->Widget() ? platform::detail::QtWidget(window->Widget()) : nullptr;
    if (!widget || !widget->isWindow() || !widget->windowHandle()) return nullptr;
    const QWindow* handle = widget->windowHandle();
    if (!KeptAboveOwner(handle->type()) || !handle->transientParent()) return nullptr;
    // Qt links owner and owned by QWindow, so the owning widget is found by comparing handles.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == handle->transientParent()) return platform::detail::WndOf(top);
    }
    return nullptr;
}

bool NativeWindowMade(CWnd* window)
{
    const QWidget* widget = window && window->Widget() ? platform::detail::QtWidget(window->Widget()) : nullptr;
    // A child is answered for by its top-level window.
    return widget && widget->window()->testAttribute(Qt::WA_WState_Created);
}

FramedWindows::FramedWindows(int left, int top, int right, int bottom)
{
    platform::detail::SetWindowFrameMargins(QMargins(left, top, right, bottom));
}

FramedWindows::~FramedWindows() { platform::detail::SetWindowFrameMargins(std::nullopt); }

ActivationFallingToMainWindow::ActivationFallingToMainWindow()
{
    platform::detail::EnsureApplication();
    g_fallToMainWindow = new FallToMainWindow;
    qApp->installEventFilter(g_fallToMainWindow);
}

ActivationFallingToMainWindow::~ActivationFallingToMainWindow()
{
    // Destroying a QObject also takes it off the application's filter list, so no
    // removeEventFilter call is needed.
    delete g_fallToMainWindow;
    g_fallToMainWindow = nullptr;
}

void CloseByWindowSystem(CWnd* window)
{
    QWidget* widget = window && window->Widget() ? platform::detail::QtWidget(window->Widget())->window() : nullptr;
    QWindow* handle = widget ? widget->windowHandle() : nullptr;
    if (!handle) return;
    const QWindow* modal = QGuiApplication::modalWindow();
    // The modal window itself may be closed; it blocks the others.
    if (modal && modal != handle) return;
    handle->close();
}

}  // namespace platform_testing
