// Property sheets and their pages. A sheet holds page objects, added before
// its window exists or while it lives; a page's window and controls are made
// the first time it is shown, its object (and its members) live as long as
// the page is in the sheet. Activation (OnSetActive) runs on first show, on
// a tab switch and when the program selects the page that is already active;
// OnKillActive runs before a page is left (0 keeps it). The sheet is a child
// window of another (a mini frame) or a top-level window run modally; it has
// a tab control with the pages' captions and no buttons of its own. Its keys
// come before its controls': Ctrl+Tab and Ctrl+PageDown turn to the next
// page, Ctrl+Shift+Tab and Ctrl+PageUp to the previous one; Escape closes the
// window it lies in as that window's close box does; Enter outside the pages
// presses the focused push button, else is the active page's Enter.
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/win_types.h"
#include "platform/wnd.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    // captionId: a string for the tab caption instead of the template's.
    explicit CPropertyPage(platform::UINT templateId, platform::UINT captionId = 0);
    // A page deleted while in a sheet leaves it.
    ~CPropertyPage() override;

    // A tab caption of the page's own, set before the page is added.
    void SetTabCaption(const char* caption);
    CString GetTabCaption() const;
    platform::UINT GetTemplateId() const { return m_nTemplateId; }
    CPropertySheet* GetParentSheet() const { return m_pSheet; }

    // The page becomes the active one; the base returns 1.
    virtual platform::BOOL OnSetActive();
    // The page is left; 0 keeps it active. The base returns 1.
    virtual platform::BOOL OnKillActive();

protected:
    // Control IDOK in the page, or Enter: the base does nothing.
    void OnOK() override;
    void OnCancel() override;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    CString m_strTabCaption;
    bool m_bOwnCaption = false;
};

class CPropertySheet : public CWnd {
public:
    explicit CPropertySheet(platform::UINT captionId = 0, CWnd* parent = nullptr, platform::UINT selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    // Takes the page out (its window goes, the object stays the caller's).
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    // The active page's index, -1 when none.
    int GetActiveIndex() const { return m_nActive; }
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    // Makes the page active, running its activation even when it already is.
    platform::BOOL SetActivePage(int index);
    platform::BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    // The player turns the pages (Ctrl+Tab): step pages on, round from the
    // last to the first and back; the focus, when it was on the page left,
    // goes to the new page's first control.
    void TurnPage(int step);
    void SetTitle(const char* title);
    CString GetTitle() const { return m_strTitle; }

    // Creates the sheet window: with WS_CHILD inside parent, else a
    // top-level window captioned with the title, hidden. The tab control
    // lies 7 pixels from the top-left, fitted to the largest page, and the
    // sheet around it; the start page becomes active.
    platform::BOOL Create(CWnd* parent, platform::DWORD style);
    // A top-level sheet, run modally: the result given to EndDialog.
    virtual int DoModal();
    // The modal loop of a sheet already created top-level: shows it, runs
    // until EndDialog and destroys the window.
    int RunModal();
    void EndDialog(int result);

    // The tab control's rectangle in the sheet's client, and the rectangle
    // of the whole tab control for a display area (larger) or back.
    platform::RECT GetTabControlRect() const;
    void AdjustTabRect(platform::BOOL larger, platform::RECT* rect) const;
    // The sheet window's whole size (the client follows).
    void SetSheetSize(int width, int height);
    // The font of the tab captions: a cell font of this pixel height.
    void SetTabFontHeight(int pixelHeight);

    platform::UINT m_nStartPage;

    void ReleaseParts() override;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The close box of a modal sheet ends it with IDCANCEL.
    void OnClose() override;

private:
    friend class CPropertyPage;
    struct Impl;
    bool Activate(int index, bool byPlayer);
    // A page object going away: out of the list and the tabs, no activation.
    void ForgetPage(CPropertyPage* page);
    bool MakePageWindow(CPropertyPage* page);

    Impl* m_pImpl;
    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;
    CString m_strTitle;
    CWnd* m_pParentWnd;
    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nResult = 0;
};
