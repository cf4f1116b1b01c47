// CBaseSheet: the base of the game's property sheets, framed (inside a
// CSheetFrameWnd, kept in its row's slot) or modal (run within the open
// call). It is sized to its tab control and gets the close button 34000
// ("關閉", "出去" in the facility sheet) instead of the framework's buttons.
// CBasePage: the base of every page.
#pragma once

#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/gdi_objects.h"
#include "platform/object.h"
#include "platform/property_sheet.h"
#include "platform/win_types.h"

class CGame;
class CWndLayout;

enum : int { ID_SHEET_CLOSE = 34000 };

class CBasePage : public CPropertyPage {
public:
    CBasePage(platform::UINT templateId, platform::UINT captionId) : CPropertyPage(templateId, captionId) {}

    // Handled under the frame's watch: a close meanwhile waits for it.
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
};

class CBaseSheet : public CPropertySheet {
    DECLARE_DYNCREATE(CBaseSheet)

public:
    CBaseSheet();
    ~CBaseSheet() override;

    // The title from the layout (string Id, else its Caption), the row and
    // the start page.
    virtual int Setup(CWndLayout* layout, int row, int startPage);
    // Creates the sheet as a child of the parent (a mini frame), sized, shown.
    virtual int CreateAsChild(CWnd* parent);
    virtual void AddCloseButton();
    // 1 = the window must be repainted; the base returns 1.
    virtual int Refresh(unsigned mask);

    // Created modeless, sized and given its close button, then run modally.
    int DoModal() override;

    CString m_strTitle;
    int m_nStartPage = 0;
    int m_nRow = 0;
    CGame* m_pGame;
    platform::CFont m_font;
    CString m_strFontFace;
    int m_nFontPoints = 12;
    CButton m_closeButton;

    void OnShowWindow(platform::BOOL show, platform::UINT status) override;
    void OnNcDestroy() override;
    // Handled under the frame's watch: a close meanwhile waits for it.
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The sheet's size around its tab control, then the close button.
    void SizeToTabs();
};
