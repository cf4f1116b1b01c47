// A popup window: a top-level window of a fixed size, with or without a
// caption, whose client area the program paints (OnPaint draws into a
// 32-bit section of the client's size). It lies above its owner (the main
// frame when none is given) and stays usable while a modal dialog runs. It
// takes clicks but never the keyboard: a click on it leaves the active window
// active. WM_CLOSE destroys it.
#pragma once

#include "platform/dc.h"
#include "platform/geometry.h"
#include "platform/win_types.h"
#include "platform/wnd.h"

class CPopupWnd : public CWnd {
public:
    CPopupWnd();
    ~CPopupWnd() override;

    // Creates the window, hidden, with its client area at the screen point;
    // a null caption makes a window without caption or borders.
    platform::BOOL CreatePopup(const char* caption, platform::POINT clientTopLeft, platform::SIZE clientSize);
    // Creates the window, hidden, with the whole window at the rectangle
    // (screen coordinates): WS_CAPTION adds the caption (with the text,
    // which may be empty), WS_SYSMENU its close box, WS_BORDER a border.
    platform::BOOL CreatePopupEx(const char* caption, platform::DWORD style, const platform::RECT& windowRect,
                                 CWnd* owner);

protected:
    virtual void OnPaint(platform::CDC& dc);
    // Mouse buttons in the client area, at client coordinates.
    virtual void OnLButtonDown(platform::POINT point);
    virtual void OnRButtonDown(platform::POINT point);

private:
    class Client;
};
