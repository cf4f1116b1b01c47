// The cursor service. The program's cursor, when it has one, is shown through
// Qt's application override cursor, so that it holds over every window as a
// cursor set on Windows holds until a window sets another. The program's
// cursors come from its cursor resources; a handle, once loaded, stays the
// same for the whole run.
#include <QCursor>
#include <QGuiApplication>
#include <map>
#include <memory>

#include "platform/cursor.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/resource_image.h"

namespace platform {

struct HCURSOR__ {
    UINT id;
    QCursor cursor;
};

namespace {

std::map<UINT, std::unique_ptr<HCURSOR__>>& ProgramCursors()
{
    static std::map<UINT, std::unique_ptr<HCURSOR__>> cursors;
    return cursors;
}

HCURSOR WaitCursor()
{
    detail::EnsureApplication();
    static const HCURSOR__ wait = {IDC_WAIT, QCursor(Qt::WaitCursor)};
    return &wait;
}

HCURSOR g_current = nullptr;
int g_displayCount = 0;
int g_waitCount = 0;
HCURSOR g_beforeWait = nullptr;
bool g_overriding = false;

void ShowCurrentCursor()
{
    detail::EnsureApplication();
    const bool hidden = g_displayCount < 0;
    if (!hidden && !g_current) {
        if (g_overriding) QGuiApplication::restoreOverrideCursor();
        g_overriding = false;
        return;
    }
    const QCursor cursor = hidden ? QCursor(Qt::BlankCursor) : g_current->cursor;
    if (g_overriding) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        g_overriding = true;
    }
}

}  // namespace

HCURSOR LoadCursor(UINT id)
{
    auto& cursors = ProgramCursors();
    if (auto found = cursors.find(id); found != cursors.end()) return found->second.get();
    detail::EnsureApplication();
    QCursor cursor;
    if (!detail::CursorResource(id, &cursor)) return nullptr;
    auto& entry = cursors[id];
    entry.reset(new HCURSOR__{id, cursor});
    return entry.get();
}

HCURSOR LoadStandardCursor(UINT id) { return id == IDC_WAIT ? WaitCursor() : nullptr; }

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = g_current;
    g_current = cursor;
    if (cursor != previous) ShowCurrentCursor();
    return previous;
}

HCURSOR GetCursor() { return g_current; }

int ShowCursor(BOOL show)
{
    g_displayCount += show ? 1 : -1;
    ShowCurrentCursor();
    return g_displayCount;
}

void DoWaitCursor(int code)
{
    if (code > 0) {
        if (g_waitCount++ == 0) g_beforeWait = SetCursor(WaitCursor());
    } else if (code < 0 && g_waitCount > 0) {
        if (--g_waitCount == 0) SetCursor(g_beforeWait);
    }
}

}  // namespace platform
