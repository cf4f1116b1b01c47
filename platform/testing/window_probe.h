// Test hooks: the program's top-level windows as the desktop stacks them,
// whether the desktop has been given a window yet, and the frames a
// decorating window manager draws around them, and its close of a window.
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

// From now on the window system is taken to frame every top-level window
// with a title bar and borders of these sizes (left, top, right, bottom),
// and to tell them only while the window is on the screen, as a reparenting
// window manager does: a window never shown has no frame known yet. The
// windows placed by their frame's place (the tool palette) read this frame.
// Until the object goes (the window system's own frames again).
class FramedWindows {
public:
    FramedWindows(int left, int top, int right, int bottom);
    ~FramedWindows();
    FramedWindows(const FramedWindows&) = delete;
    FramedWindows& operator=(const FramedWindows&) = delete;
};

// From now on, when the active top-level window goes away (hidden or
// destroyed), the window system makes the main window active, as a window
// manager does that picks the next window itself (the window a box was
// shown over, the frame): the program's own requests sent after that have
// their way, in their turn. Until the object goes.
class ActivationFallingToMainWindow {
public:
    ActivationFallingToMainWindow();
    ~ActivationFallingToMainWindow();
    ActivationFallingToMainWindow(const ActivationFallingToMainWindow&) = delete;
    ActivationFallingToMainWindow& operator=(const ActivationFallingToMainWindow&) = delete;
};

// The window manager's close of a top-level window (its title bar's close
// box, Alt+F4): the window is asked to close, unless an application-modal
// window blocks it, which the window system then keeps it from.
void CloseByWindowSystem(CWnd* window);

}  // namespace platform_testing
