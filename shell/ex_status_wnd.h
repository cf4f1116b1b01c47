// The detailed status of one adventurer in two twins that share their pages
// (ex_status_pages.h): CExStatusWnd, an MDI child per party slot (rows
// 12-17, always the party member of its slot), and CExStatusPopupWnd, the
// popup of row WND_STATUS_POPUP that the party and facility dialogs open on
// any adventurer by roster index.
#pragma once

#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_child_wnd.h"
#include "shell/base_popup_wnd.h"
#include "shell/ex_status_pages.h"

class CExStatusWnd : public CBaseChildWnd, public CExStatusPages {
    DECLARE_DYNCREATE(CExStatusWnd)

public:
    CExStatusWnd();

    int CreateFromLayout(CWndLayout* layout) override;
    // Redraws the page; 0 without a window.
    int Refresh() override;

    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnPaint(platform::CDC& dc) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
};

class CExStatusPopupWnd : public CBasePopupWnd, public CExStatusPages {
    DECLARE_DYNCREATE(CExStatusPopupWnd)

public:
    CExStatusPopupWnd();

    int CreateFromLayout(CWndLayout* layout) override;
    // Redraws the page; 0 without a window.
    int Refresh() override;

    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

protected:
    void OnPaint(platform::CDC& dc) override;
};
