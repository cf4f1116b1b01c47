// A popup window: a top-level window of a fixed client size, with or without
// a caption, whose client area the program paints (OnPaint draws into a
// 32-bit section of the client's size). WM_CLOSE destroys it.
#pragma once

#include "platform/dc.h"
#include "platform/geometry.h"
#include "platform/wnd.h"

class CPopupWnd : public CWnd {
public:
    CPopupWnd();
    ~CPopupWnd() override;

    // Creates the window, hidden, with its client area at the screen point;
    // a null caption makes a window without caption or borders.
    platform::BOOL CreatePopup(const char* caption, platform::POINT clientTopLeft, platform::SIZE clientSize);
    platform::BOOL DestroyWindow() override;

    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    // Repaints the client area now.
    void UpdateWindow();
    void Invalidate();

protected:
    virtual void OnPaint(platform::CDC& dc);

private:
    struct Impl;
    friend struct Impl;
    Impl* m_pImpl = nullptr;
};
