// CBalancePopupWnd: the world map beside the world-creation dialog (window
// row WND_BALANCE). It opens on the empty frame picture, dissolves the map
// in, and on every creation blurs the map into blocks, marks the towns and
// the nations' emblems and sharpens it again.
#pragma once

#include "base/repaint_target.h"
#include "platform/object.h"
#include "shell/base_popup_wnd.h"

class CDibSurface;

enum BalancePopupMode : int {
    BalanceModeIdle = 0,
    BalanceModeFrame = 1,
    BalanceModeMap = 2,
    BalanceModeTowns = 3,
    BalanceModeClose = 4,
};

class CBalancePopupWnd : public CBasePopupWnd, public RepaintTarget {
    DECLARE_DYNCREATE(CBalancePopupWnd)

public:
    static constexpr int kWidth = 624;
    static constexpr int kHeight = 336;

    CBalancePopupWnd();
    ~CBalancePopupWnd() override;

    int CreateFromLayout(CWndLayout* layout) override;
    // Plays the stored mode's transition; 0 without a window.
    int Refresh() override;
    // Stores the mode and plays it at once; returns when it has run.
    void SetMode(int mode);

    CDibSurface* Surface = nullptr;
    int Mode = BalanceModeIdle;

    // Repaints only while the popup is one of the window manager's windows.
    void Invalidate(bool erase) override;
    void UpdateWindow() override;

protected:
    void OnPaint(platform::CDC& dc) override;

private:
    bool IsShown() const;
    void Repaint();
    void PlayTowns();
};
