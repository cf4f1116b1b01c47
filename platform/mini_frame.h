// CMiniFrameWnd: a small top-level frame with a caption, a close box and a
// thin border, owned by the main frame, that holds one child window (a
// property sheet). WM_CLOSE destroys it with its child.
#pragma once

#include "platform/win_types.h"
#include "platform/wnd.h"

class CMiniFrameWnd : public CWnd {
public:
    // Creates the frame, hidden, at the rectangle (screen coordinates; an
    // empty one is sized later), then runs OnCreate; 0 when OnCreate returned -1.
    platform::BOOL Create(const char* caption, platform::DWORD style, const platform::RECT& rect, CWnd* owner);
    // The whole window's rectangle for a client rectangle.
    void CalcWindowRect(platform::RECT* clientRect) const;

protected:
    // WM_CREATE: 0 goes on, -1 fails the creation.
    virtual int OnCreate();
    // The frame becomes the active window or stops being it.
    virtual void OnActivate(platform::BOOL active);
    // The frame receives the keyboard focus.
    virtual void OnSetFocus();

private:
    class Frame;
};
