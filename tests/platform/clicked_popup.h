// A popup that counts the clicks it takes: whether a modal window holds it.
#pragma once

#include "platform/geometry.h"
#include "platform/popup_wnd.h"

class ClickedPopup : public CPopupWnd {
public:
    int clicks = 0;

protected:
    void OnLButtonDown(platform::POINT point) override
    {
        ++clicks;
        CPopupWnd::OnLButtonDown(point);
    }
};
