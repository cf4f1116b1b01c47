// CCharDetailWnd: the popup that shows one character of a roster: title,
// name, sex, age and personality on every page, and the page chosen by its
// buttons ("STR", "ITEM1", "ITEM2"). It only reads the roster. The main
// dialog owns the object; the window comes and goes, and the page stays
// from one opening to the next.
#pragma once

#include "partyporter/detail_chart.h"
#include "partyporter/font_cell_wnd.h"
#include "platform/controls.h"
#include "platform/win_types.h"
#include "platform/wnd.h"

class CCharRoster;

class CCharDetailWnd : public CFontCellWnd {
public:
    // The pages and the commands of their buttons.
    enum : int { PageStatus = 0, PageItems1 = 1, PageItems2 = 2 };
    enum : int { IDC_STATUS_PAGE = 100, IDC_ITEM_PAGE1 = 101, IDC_ITEM_PAGE2 = 102, IDC_CLOSE_DETAIL = 103 };
    // The client area, in units.
    static constexpr int kWidth = 232;
    static constexpr int kHeight = 336;

    // Shows the roster's slot: repaints the open window (keeping its page)
    // or opens it over the owner's client area, at its top-left corner.
    void Show(CWnd* owner, int slot, const CCharRoster* roster);
    // Closes the window when it is open.
    void Close();
    // Whether the window is open, and the slot and roster it shows.
    bool IsOpen() const;
    int GetSlot() const { return m_nSlot; }
    const CCharRoster* GetRoster() const { return m_pRoster; }

    // The buttons' commands.
    void ShowStatusPage();
    void ShowItemPage1();
    void ShowItemPage2();
    void OnCloseButton();

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnPaint(platform::CDC& dc) override;

    // The chart's white box, its navy disc with a light and a dark outline,
    // and the dark grey cross.
    void DrawChartBackground(platform::CDC& dc, const ChartBox& box);
    // The background and a yellow diamond through the four values.
    void DrawDiamondChart(platform::CDC& dc, const ChartBox& box, const int values[4]);
    // The background and the marker at the personality point.
    void DrawAlignmentPoint(platform::CDC& dc, const ChartBox& box, int order, int chaos, int good, int evil);

private:
    platform::BOOL Create(CWnd* owner);
    // Enables the page buttons but the current page's.
    void UpdatePageButtons();
    void SwitchPage(int page);
    void DrawStatusPage(platform::CDC& dc, int slot);
    void DrawItemPage(platform::CDC& dc, int slot, int half);
    void Label(platform::CDC& dc, int x, int y, const char* text, bool emphasis);

    int m_nSlot = -1;
    int m_nPage = PageStatus;
    const CCharRoster* m_pRoster = nullptr;
    CButton m_buttons[4];
};
