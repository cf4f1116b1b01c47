// CBasePopupWnd: the base of the game's popups. It takes its caption and
// place from the layout, lies above its owner (the main frame by default),
// and, for a row of the window table, releases its slot when its window is
// destroyed; a transient row or a popup without a row deletes itself.
#pragma once

#include "platform/object.h"
#include "platform/popup_wnd.h"
#include "platform/geometry.h"

class CDibSurface;
class CGame;
class CWndLayout;
class CWndSizer;

class CBasePopupWnd : public CPopupWnd {
    DECLARE_DYNCREATE(CBasePopupWnd)

public:
    CBasePopupWnd();
    ~CBasePopupWnd() override;

    // Creates the window from the layout (or the one it has, or an owned
    // default one) with the sizer's size moved by the layout's placement;
    // 1 when made.
    virtual int CreateFromLayout(CWndLayout* layout);
    // 1 = the window must be repainted; the base returns 1.
    virtual int Refresh();

    // With the layout's WaitForClick 1: pumps what is pending, then waits
    // without limit for a key or mouse button.
    void WaitForClick();
    // Copies the 32 x 32 cell n of a sheet of 8 cells a row to the point,
    // colour index 0 transparent.
    static void DrawIconCell(CDibSurface& target, const CDibSurface& sheet, platform::POINT point, int n);

    CGame* m_pGame;
    CWndSizer* m_pSizer;
    int m_nRow = 0;
    int m_nCaptionId = 0;
    CWndLayout* m_pLayout = nullptr;
    int m_nState = 0;

    void PostNcDestroy() override;
};
