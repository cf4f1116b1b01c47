// CSymbolDlg: the choice of the player's symbol picture out of 32, eight to a
// page (window row WND_SYMBOL, template 451). The dialog draws its own face
// and its four picture buttons: OK (the default button), cancel (only during
// play), next and previous page. The pictures take the focus first.
#pragma once

#include <memory>

#include "base/repaint_target.h"
#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CDibSurface;

class CSymbolDlg : public CBaseDlg, public RepaintTarget {
    DECLARE_DYNCREATE(CSymbolDlg)

public:
    static constexpr int kWidth = 432;
    static constexpr int kHeight = 224;
    static constexpr int kSymbols = 32;

    CSymbolDlg();
    ~CSymbolDlg() override;

    // Draws the page into the surface; 0 without a window.
    int Refresh(unsigned mask) override;
    // The position 0-7 of the page at a client point, or -1 between and
    // outside the pictures.
    static int HitTest(platform::POINT point);
    // The chosen symbol.
    int GetSymbol() const { return Page * 8 + Selection; }

    CDibSurface* Surface = nullptr;
    std::unique_ptr<CDibSurface> SymbolPictures[kSymbols];
    std::unique_ptr<CDibSurface> MarkPicture;
    int Page = 0;
    int Selection = 0;
    CWnd* StatusPopup = nullptr;

    void Invalidate(bool erase) override { CBaseDlg::Invalidate(erase ? 1 : 0); }
    void UpdateWindow() override { CBaseDlg::UpdateWindow(); }

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnPaint(platform::CDC& dc) override;
    void OnLButtonDown(platform::POINT point) override;
    // The arrows move the choice among the page's pictures; Space confirms it.
    void OnKeyDown(platform::UINT virtualKey) override;

private:
    void Redraw();

    CBitmapButton m_buttons[4];
};
