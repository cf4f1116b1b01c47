// Test hooks: input delivered as the window system delivers it, a window that
// receives it, and a look at the modal box on screen. Only test programs link
// this library.
#pragma once

#include <functional>
#include <string>

class CWnd;

namespace platform_testing {

// Shows a small window that takes the keyboard focus and counts what reaches
// it: key presses, mouse presses, and Ctrl+P as a shortcut of the whole
// program. The counts start again at 0.
void ShowInputProbe();

struct ProbeCounts {
    int keys = 0;
    int clicks = 0;
    int shortcuts = 0;
};
ProbeCounts InputProbeCounts();

// Presses and releases a key (a Windows virtual-key code: 'A'-'Z', '0'-'9',
// 0x0D Return, 0x1B Escape, 0x20 Space, 0x09 Tab, 0x21 Page Up, 0x22 Page
// Down, 0x25-0x28 the arrows left, up, right and down, 0x70 F1), with Ctrl
// when asked, in the open menu, else the active modal window, else the
// window with the focus, else the probe, else the active window, else a shown
// one; accelerators see it first, as they do on a real keyboard. keypad: the
// key of the numeric keypad (Return there is Enter).
void PressKey(int virtualKey, bool ctrl = false, bool keypad = false);
// A letter with Alt, in the same window: the menu bar opens the menu it
// names, as for the player.
void PressAltKey(int letter);
// A click of a mouse button in the middle of the same window.
enum class MouseButton { Left, Right, Middle };
void ClickMouse(MouseButton button = MouseButton::Left);
// Moves the cursor to the point, in client coordinates of the window (an
// MDI child), as the window system tells the window: a move over its client
// area, else that the cursor left it.
void MoveMouse(CWnd* window, int x, int y);

// Runs the action from inside the next timed wait's loop once it runs (the
// window the wait is for is on screen by then): input for a wait is given
// there, whatever the machine's speed. Actions queue up, one per wait.
void RunInNextWait(std::function<void()> action);
// Actions left unused; clears them.
int PendingWaitActions();

// The message box on screen, if any (texts in UTF-8).
struct MessageBoxView {
    bool shown = false;
    std::string title;
    std::string text;
    std::string buttons;  // labels joined with '|', left to right
    bool applicationModal = false;
    bool staysOnTop = false;
    int width = 0;  // of its client area, inside the desktop's frame
    // The window it sits over (null for none, and for a window not the
    // program's own), and its client area's place on the screen.
    CWnd* owner = nullptr;
    int left = 0;
    int top = 0;
    int height = 0;
};
MessageBoxView ActiveMessageBox();

// How many times the message box on screen changes its size while it lays
// itself out anew (as it does when the window system or a style asks it).
int ResizesOfActiveMessageBoxOnNewLayout();

}  // namespace platform_testing
