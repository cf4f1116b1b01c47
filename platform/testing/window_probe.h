// Test hooks: the program's top-level windows as the desktop stacks them,
// whether the desktop has been given a window yet, and its close of one.
#pragma once

class CWnd;

namespace platform_testing {

// The window a top-level window is transient for, as the desktop's window
// manager reads it (a dialog's or tool's owner, which it keeps the window
// above); null for a window the desktop stacks on its own, and for one not
// on the screen yet.
CWnd* TransientOwner(CWnd* window);

// Whether the window-system window of a top-level window has been made (a
// window is made when first shown).
bool NativeWindowMade(CWnd* window);

// The window manager's close of a top-level window (its title bar's close
// box, Alt+F4): the window is asked to close, unless an application-modal
// window blocks it, which the window system then keeps it from.
void CloseByWindowSystem(CWnd* window);

}  // namespace platform_testing
