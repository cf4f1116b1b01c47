// Test hooks for dialogs, property sheets and the program's windows, used as
// the player uses them: scripted answers to modal dialogs opened anywhere in
// the program, buttons pressed, text typed, rows chosen, tabs clicked, keys
// pressed, close boxes clicked. Texts are code page 950.
#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

class CWnd;

namespace platform_testing {

// Queues an answer for the next modal dialog or sheet that opens: it runs
// once the window is shown, before its loop, and may work it through the
// calls below (a press on a button that ends the dialog ends it at once).
// A modal window that opens with no answer queued goes to the handler of
// unanswered windows (unanswered_modal.h: the test programs' main fails the
// test and ends the window); without a handler it runs as usual.
void AnswerNextModal(std::function<void(CWnd* dialog)> answer);
// Answers left unused; clears them.
int PendingModalAnswers();
void ClearModalAnswers();

// The control of a dialog (or page) by id, pressed with the mouse.
void ClickButton(CWnd* dialog, int id);
// Types text into an edit as the player does (limits and digit rules apply).
void TypeText(CWnd* dialog, int id, const std::string& text);
// Chooses a row of a list box or combo box as the player does.
void ChooseRow(CWnd* dialog, int id, int row);
void DoubleClickRow(CWnd* dialog, int id, int row);
// Opens a combo box's list.
void DropDown(CWnd* dialog, int id);
// An arrow of an up-down control.
void ClickUpDown(CWnd* dialog, int id, bool up);
// A trackbar moved by the player one line (or one page) right or left.
void StepTrackbar(CWnd* dialog, int id, bool right, bool page = false);
// A key (0x0D Return, 0x1B Escape, 0x09 Tab, 0x20 Space, 0x21 Page Up, 0x22
// Page Down, 0x25-0x28 the arrows left, up, right and down, letters and
// digits), with Ctrl or Shift when asked, to the focused control of the
// window (its client when the focus lies elsewhere).
void PressKeyIn(CWnd* window, int virtualKey, bool ctrl = false, bool shift = false);
// The marks a control (or page control) showed when drawn now: the focus
// mark, the list box's row it surrounds (-1 none), the default frame.
struct FocusMarks {
    bool focus;
    int row;
    bool defaultFrame;
};
FocusMarks FocusMarksOf(CWnd* dialog, int id);
// Whether a window's client area that its program paints (a dialog's) showed
// the focus mark when drawn now.
bool ClientShowsFocusMark(CWnd* window);
// The control of the window (a dialog, a sheet and its pages) that has the
// keyboard focus, or null (the focus is elsewhere, or on no control of ours).
CWnd* FocusedControl(CWnd* window);
// Puts the keyboard focus on a control; whether the control has it.
void FocusControl(CWnd* dialog, int id);
bool HasFocus(CWnd* dialog, int id);
// A property sheet's tab clicked.
void ClickTab(CWnd* sheet, int index);
// Puts the keyboard focus on a property sheet's row of tabs.
void FocusTabRow(CWnd* sheet);
// The caption's close box of a top-level window or MDI child.
void ClickCloseBox(CWnd* window);
// An MDI child's minimise box; a double click on its caption.
void ClickMinimizeBox(CWnd* window);
void DoubleClickCaption(CWnd* window);
// Drags a window by its caption through the steps (dx, dy from the start),
// as the mouse moves.
void DragCaption(CWnd* window, const std::vector<std::pair<int, int>>& steps);

// A left click at a point of a window's client area (client pixels).
void ClickClient(CWnd* window, int x, int y);
// A right click at a point of a window's client area (client pixels): the
// pointer moves there, and the context menu request reaches the control there
// first, as the window system sends it. A menu it opens stays open.
void RightClickClient(CWnd* window, int x, int y);
// The item texts (UTF-8; separators empty) of the popup menu on screen; empty
// when none is open.
std::vector<std::string> PopupMenuItems();
// Chooses the item at the position of the popup menu on screen, as the
// player does: the pointer moves onto it, the left button goes down and up
// there; the menu closes.
void ChoosePopupMenuItem(int position);

// The program's visible top-level windows (dialogs, sheets' frames, popups).
std::vector<CWnd*> VisibleTopLevelWindows();

// The window takes input: enabled and not blocked by a modal window.
bool IsWindowUsable(CWnd* window);
// The window blocks every other window of the program and stays above them.
bool IsProgramModal(CWnd* window);
// The main frame's own parts (menu, bars, client) take input.
bool IsMainFrameUsable();
// The player activates a top-level window (clicks its caption); whether the
// window is the active one.
void ActivateWindow(CWnd* window);
bool IsActiveWindow(CWnd* window);
// Whether the window is the one the program asked the window system last to
// make active (whatever the window system then did).
bool IsLatestActivationRequest(CWnd* window);
// The caption text of a top-level window.
std::string CaptionText(CWnd* window);
// The pixels of a window's caption text: as drawn in its caption bar (left
// of the close box), and as the whole text takes drawn alone on one line in
// the caption's font. They are equal when no part of the text is cut off.
struct CaptionInk {
    int drawn;
    int whole;
};
CaptionInk CaptionTextInk(CWnd* window);
// The colour (0xRRGGBB) of a pixel of a window's client area as drawn.
unsigned PixelOf(CWnd* window, int x, int y);
// Saves a picture of a top-level window (as the player sees it) as PNG.
bool SaveWindowPicture(CWnd* window, const std::string& path);
// The text of a control as the player reads it.
std::string ControlText(CWnd* dialog, int id);
// The text a static shows as drawn, which may be less than its text (a
// path static's end after an ellipsis); empty when it shows none.
std::u16string ShownStaticText(CWnd* dialog, int id);
// Whether a control is there and enabled.
bool IsControlEnabled(CWnd* dialog, int id);
// How a control's text is drawn while it is disabled (colours 0xRRGGBB): in
// the text colour, and when etched, first in the highlight colour one pixel
// down and right.
struct DisabledText {
    unsigned colour;
    unsigned highlight;
    bool etched;
};
DisabledText DisabledTextOf(CWnd* dialog, int id);

}  // namespace platform_testing
