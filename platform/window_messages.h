// Messages between the program's windows. A posted message waits in the
// queue and is delivered from the event loop, in the order of posting; a sent
// message is handled before the call returns. A window is named by its handle,
// which stays invalid once the window is destroyed: messages for it are then
// refused or dropped.
#pragma once

#include "platform/win_types.h"

namespace platform {

enum : UINT {
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006,  // wParam WA_ACTIVE: the window became the active one, WA_INACTIVE: it isn't
    WM_SETFOCUS = 0x0007,
    WM_CLOSE = 0x0010,
    WM_QUERYENDSESSION = 0x0011,
    WM_ENDSESSION = 0x0016,  // wParam 1: the session ends, and the program with it
    WM_ACTIVATEAPP = 0x001C,  // wParam 1: the program became active, 0: another one did
    WM_COMMAND = 0x0111,
    WM_SYSCOMMAND = 0x0112,
    WM_TIMER = 0x0113,
    WM_HSCROLL = 0x0114,
    WM_USER = 0x0400,
};

enum : WPARAM { WA_INACTIVE = 0, WA_ACTIVE = 1 };

// The window menu's own commands (WM_SYSCOMMAND; the low four bits are the
// system's); a program's items there use ids below 0xF000.
enum : UINT { SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_CLOSE = 0xF060, SC_RESTORE = 0xF120 };

struct HWND__;
using HWND = HWND__*;

BOOL IsWindow(HWND window);

// Queues the message; 0 when the window doesn't exist.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Hands the message to the window's procedure now and returns its answer;
// 0 when the window doesn't exist.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Whether a loop runs inside the application's own (a modal dialog, a
// message box, a wait): work that must not start in the middle of another
// waits for it to end.
bool IsInNestedLoop();

// Whether the program's code runs inside a wait of its own rather than at
// the top of the message loop: a loop runs inside the application's (a
// wait, a modal window, a message box, a popup menu), or the program's code
// handles the waiting messages while the application's loop runs. The code
// that waits goes on once the wait returns.
bool IsWithinWait();

// Queues the end of the message loop: every running loop, the application's
// and the modal ones within it, returns once it is taken from the queue.
void PostQuitMessage(int exitCode);

}  // namespace platform
