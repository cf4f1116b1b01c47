// Shared by platform's window sources: the widget behind a CWnd, its text,
// its place, the top-level window with the caption and border we draw
// ourselves, the fonts of controls and the input that modal loops take from
// their owners. Not for the game's folders.
#pragma once

#include <string>

#include "platform/win_types.h"
#include "platform/wnd.h"

class QFont;
class QWidget;

namespace platform::detail {

// The widget behind a window's handle (CWnd::Widget, CWnd::ClientWidget),
// and the handle of a widget.
inline QWidget* QtWidget(HWIDGET widget) { return reinterpret_cast<QWidget*>(widget); }
inline HWIDGET WidgetHandle(QWidget* widget) { return reinterpret_cast<HWIDGET>(widget); }

void BindWidget(QWidget* widget, CWnd* window);
// The window object of a widget, or null.
CWnd* WndOf(const QWidget* widget);
// Unbinds the widget, hides it and deletes it once control is back in the
// event loop (a handler of one of its controls may be running).
void ReleaseWidget(QWidget* widget);

// The text of a widget: a caption, a control's text.
class WindowText {
public:
    virtual ~WindowText() = default;
    virtual void SetCp950Text(const std::string& text) = 0;
    virtual std::string Cp950Text() const = 0;
};
void SetWidgetText(QWidget* widget, const std::string& text);
std::string WidgetText(const QWidget* widget);

// Places the whole widget: a window in screen coordinates, a child in its
// parent's.
void PlaceWidget(QWidget* widget, int x, int y, int width, int height);

// Gives the widget the cell font of the controls and captions at a pixel height.
void SetCellFont(QWidget* widget, int pixelHeight);

// A top-level window whose caption, close box and border we draw, so that
// their sizes are the system metrics whatever the desktop: the client widget
// lies inside. A close box click sends WM_CLOSE to the window's object; the
// caption drags the window. A caption too long for one line wraps onto more
// lines and the window grows downwards. style: WS_CAPTION, WS_SYSMENU,
// WS_BORDER, WS_DLGFRAME, DS_MODALFRAME. A window with an owner stays above
// it whatever the desktop (a dialog, a mini frame, a popup).
QWidget* CreateTopWindow(QWidget* owner, DWORD style, bool dialog);

// What an MDI child's frame reports to its window: the minimise box, a
// double click on the caption, the start of a drag by the caption (cursor in
// screen coordinates) and every step of it (the proposed window rectangle
// in screen coordinates, which the window may change).
class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    virtual void OnMinimizeBox() = 0;
    virtual void OnCaptionDoubleClick() = 0;
    virtual void OnDragStart(int cursorX, int cursorY) = 0;
    virtual void OnDragStep(int& left, int& top, int width, int height, int cursorX, int cursorY) = 0;
};
// The same frame as a child window inside parent (an MDI child).
QWidget* CreateChildFrame(QWidget* parent, DWORD style, FrameHooks* hooks);
// The caption of a child frame is drawn as active.
void SetFrameActive(QWidget* frame, bool active);
// The client area of a frame shown or hidden (a minimised MDI child).
void ShowFrameClient(QWidget* frame, bool show);
bool IsTopWindow(const QWidget* widget);
QWidget* TopWindowClient(QWidget* top);
void SetTopWindowClientSize(QWidget* top, int width, int height);
// The border width and the caption height (0 without) of a top-level window.
int TopWindowBorder(const QWidget* top);
int TopWindowCaption(const QWidget* top);

// The Qt window that owns the program's top-level windows: the main frame's,
// or null before it exists.
QWidget* MainWindowWidget();

// A modal loop takes the input away from its owner (the main frame's menu,
// bars and client, or a dialog's client) and gives it back; nested loops
// count.
void DisableOwnerInput(CWnd* owner);
void EnableOwnerInput(CWnd* owner);

}  // namespace platform::detail
