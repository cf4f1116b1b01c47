// The cursor service. The program's cursor, when it has one, is shown through
// Qt's application override cursor, so that it holds over every window as a
// cursor set on Windows holds until a window sets another.
//
// The artwork of the program's cursors is not drawn yet: Qt's standard shapes
// stand in for cursors 103-105.
#include <QCursor>
#include <QGuiApplication>

#include "platform/cursor.h"
#include "platform/event_loop_internal.h"

namespace platform {

struct HCURSOR__ {
    UINT id;
    Qt::CursorShape shape;
};

namespace {

const HCURSOR__ kProgramCursors[] = {
    {103, Qt::BusyCursor},
    {104, Qt::WaitCursor},
    {105, Qt::PointingHandCursor},
};
const HCURSOR__ kWaitCursor = {IDC_WAIT, Qt::WaitCursor};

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
    const QCursor cursor(hidden ? Qt::BlankCursor : g_current->shape);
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
    for (const HCURSOR__& cursor : kProgramCursors) {
        if (cursor.id == id) return &cursor;
    }
    return nullptr;
}

HCURSOR LoadStandardCursor(UINT id) { return id == IDC_WAIT ? &kWaitCursor : nullptr; }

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
        if (g_waitCount++ == 0) g_beforeWait = SetCursor(&kWaitCursor);
    } else if (code < 0 && g_waitCount > 0) {
        if (--g_waitCount == 0) SetCursor(g_beforeWait);
    }
}

}  // namespace platform
