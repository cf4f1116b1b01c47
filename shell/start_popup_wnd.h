// CStartPopupWnd: the opening picture (string 211) in a popup of 624 x 336
// without caption, under the picture's own palette (slot 5).
#pragma once

#include "base/repaint_target.h"
#include "platform/popup_wnd.h"

class CDibSurface;
class CWndLayout;

class CStartPopupWnd : public CPopupWnd, public RepaintTarget {
public:
    CStartPopupWnd();
    ~CStartPopupWnd() override;

    // Creates the window at the layout's place and draws its picture.
    int CreateFromLayout(const CWndLayout* layout);
    // Loads the picture and its palette into slot 5 and makes it current; 1.
    int Refresh();

    void Invalidate(bool erase) override;
    void UpdateWindow() override { CPopupWnd::UpdateWindow(); }

    static constexpr int kWidth = 624;
    static constexpr int kHeight = 336;

protected:
    void OnPaint(platform::CDC& dc) override;

private:
    CDibSurface* m_pSurface = nullptr;
};
