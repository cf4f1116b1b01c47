#include "platform/help_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/internal/dialog_keys.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"
#include "platform/internal/widget_internal.h"

namespace platform {

namespace {

QPointer<QPlainTextEdit> g_window;

// Beside the main frame, on the side with room, and inside the screen's
// work area with the border and caption the desktop draws around it (as
// wide as those around the main frame).
void PlaceBesideMainWindow(QWidget* window)
{
    QWidget* main = detail::MainWindowWidget();
    QScreen* screen = main ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = main ? main->frameGeometry() : QRect(area.topLeft(), QSize(0, 0));
    const QRect inner = main ? main->geometry() : frame;
    const int outerWidth = window->width() + frame.width() - inner.width();
    const int outerHeight = window->height() + frame.height() - inner.height();
    int x = frame.right() + 1;
    if (x + outerWidth > area.right() + 1) x = frame.left() - outerWidth;
    if (x < area.left()) x = area.right() + 1 - outerWidth;
    x = std::max(x, area.left());
    int y = std::min(frame.top(), area.bottom() + 1 - outerHeight);
    y = std::max(y, area.top());
    window->move(x, y);  // a window's place is its frame's
}

}  // namespace

void ShowHelpWindow(const char* caption, const char* text)
{
    detail::EnsureApplication();
    if (!g_window) {
        g_window = new QPlainTextEdit;
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        g_window->setObjectName("HelpWindow");
        g_window->setReadOnly(true);
        g_window->resize(480, 360);
        detail::CloseOnEscape(g_window);
        PlaceBesideMainWindow(g_window);
    }
    // Asked for from a modal window, the help belongs to it: it takes input
    // while that window holds the program, and stays above it.
    QWidget* modal = QApplication::activeModalWidget();
    g_window->winId();
    g_window->windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
    g_window->setWindowTitle(detail::QtText(caption ? caption : ""));
    g_window->setPlainText(detail::QtText(text ? text : ""));
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

}  // namespace platform
