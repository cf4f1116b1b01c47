#include "platform/help_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>

#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"

namespace platform {

namespace {

QPointer<QPlainTextEdit> g_window;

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
    }
    g_window->setWindowTitle(detail::QtText(caption ? caption : ""));
    g_window->setPlainText(detail::QtText(text ? text : ""));
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

}  // namespace platform
