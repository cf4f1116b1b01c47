/*
 * Gives a window's frame margins as Qt reports them, unless a given set replaces them, which
 * counts only while the window is exposed.
 */
#include "platform/internal/window_frame.h"

#include <QMargins>
#include <QWindow>
#include <optional>

namespace platform::detail {

namespace {
std::optional<QMargins> g_givenMargins;
}  // namespace

QMargins WindowFrameMargins(const QWindow* window)
{
    if (!window) return QMargins();
    if (g_givenMargins) return window->isExposed() ? *g_givenMargins : QMargins();
    return window->frameMargins();
}

void SetWindowFrameMargins(std::optional<QMargins> margins) { g_givenMargins = margins; }

}  // namespace platform::detail
