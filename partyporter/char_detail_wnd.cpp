/*
 * Draws one roster character in a popup and lets its buttons change the page. Show stores the slot
 * and roster, then either repaints the open window or creates it. Button commands arrive in
 * OnCommand and end in SwitchPage, which only records the page and invalidates; OnPaint reads the
 * record afresh, draws the common heading and hands the rest to the status or item page. Positions
 * are given in units and converted to pixels when buttons are made or things are drawn.
 */
#include "partyporter/char_detail_wnd.h"

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "partyporter/detail_chart.h"
#include "partyporter/detail_levels.h"
#include "platform/cstring.h"
#include "platform/dc.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kDarkGrey = RGB(128, 128, 128);
constexpr COLORREF kYellow = RGB(255, 255, 0);

constexpr unsigned kMarkerBitmap = 129;

// The four buttons along the bottom, 48 x 24 units each.
struct PageButton {
    const char* text;
    int id;
    int x;
};
// The first three entries stand in page order, because UpdatePageButtons uses the page number as
// the button index.
constexpr PageButton kButtons[4] = {{"STR", CCharDetailWnd::IDC_STATUS_PAGE, 8},
                                    {"ITEM1", CCharDetailWnd::IDC_ITEM_PAGE1, 64},
                                    {"ITEM2", CCharDetailWnd::IDC_ITEM_PAGE2, 120},
                                    {"CLOSE", CCharDetailWnd::IDC_CLOSE_DETAIL, 176}};
constexpr int kButtonTop = 304;

// The charts' boxes.
constexpr ChartBox kPersonalityChart{176, 32, 48, 48};
constexpr ChartBox kMagicAttackChart{56, 216, 48, 48};
constexpr ChartBox kMagicDefenceChart{176, 216, 48, 48};

// A labelled number of the status page.
struct StatusValue {
    const char* label;
    int labelX;
    int valueX;
    int y;
};

CString Formatted(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

// Slot and roster are stored before Create, since opening the window already paints it. The roster
// is kept as a bare pointer and must stay alive while the window can paint.
void CCharDetailWnd::Show(CWnd* owner, int slot, const CCharRoster* roster)
{
    m_nSlot = slot;
    m_pRoster = roster;
    if (IsOpen()) {
        Invalidate();
        UpdateWindow();
        return;
    }
    Create(owner);
}

void CCharDetailWnd::Close()
{
    if (IsOpen()) DestroyWindow();
}

bool CCharDetailWnd::IsOpen() const { return GetSafeHwnd() != nullptr; }

// The base window must exist first, as the buttons are its children. If it can't be made, no
// button is created and 0 is returned.
BOOL CCharDetailWnd::Create(CWnd* owner)
{
    if (!CFontCellWnd::Create(owner, kWidth, kHeight, "詳細情報")) return 0;
    for (int b = 0; b < 4; ++b) {
        const RECT rect{UnitsToPixelsX(kButtons[b].x), UnitsToPixelsY(kButtonTop),
                        UnitsToPixelsX(kButtons[b].x + 48), UnitsToPixelsY(kButtonTop + 24)};
        m_buttons[b].Create(kButtons[b].text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, rect, this, kButtons[b].id);
        m_buttons[b].SetFontHeight(m_logFont.lfHeight);  // the system font, as a button made in code has
    }
    // The page outlasts the window, so new buttons must be matched to it here; reopening on ITEM1
    // disables that button at once.
    UpdatePageButtons();
    return 1;
}

void CCharDetailWnd::UpdatePageButtons()
{
    for (int page = PageStatus; page <= PageItems2; ++page) m_buttons[page].EnableWindow(page != m_nPage);
}

void CCharDetailWnd::SwitchPage(int page)
{
    if (page == m_nPage) return;
    m_nPage = page;
    UpdatePageButtons();
    // The background is erased too, because labels are drawn transparently and the old page's text
    // would show through.
    Invalidate(1);
}

void CCharDetailWnd::ShowStatusPage() { SwitchPage(PageStatus); }

void CCharDetailWnd::ShowItemPage1() { SwitchPage(PageItems1); }

void CCharDetailWnd::ShowItemPage2() { SwitchPage(PageItems2); }

void CCharDetailWnd::OnCloseButton() { SendMessage(WM_CLOSE); }

// The low word of wParam holds the command id. Ids other than the four buttons' go on to the base
// class.
BOOL CCharDetailWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (static_cast<int>(wParam & 0xFFFF)) {
    case IDC_STATUS_PAGE: ShowStatusPage(); return 1;
    case IDC_ITEM_PAGE1: ShowItemPage1(); return 1;
    case IDC_ITEM_PAGE2: ShowItemPage2(); return 1;
    case IDC_CLOSE_DETAIL: OnCloseButton(); return 1;
    }
    return CFontCellWnd::OnCommand(wParam, lParam);
}

// The text rectangle runs to the window's far corner, so a label is not fitted to its column.
void CCharDetailWnd::Label(CDC& dc, int x, int y, const char* text, bool emphasis)
{
    DrawLabel(dc, x, y, kWidth, kHeight, text, emphasis ? 1 : 0);
}

void CCharDetailWnd::OnPaint(CDC& dc)
{
    // A slot the roster doesn't have shows nothing.
    if (!m_pRoster || m_nSlot < 0 || m_nSlot >= kRosterSize) return;
    const CCharRoster& roster = *m_pRoster;
    const CharRecord& record = roster.Record(m_nSlot);
    Label(dc, 8, 32, "性別", true);
    Label(dc, 8, 56, "年齡", true);
    Label(dc, 136, 32, "性格", true);
    CString text;
    roster.GetTitle(text, m_nSlot);
    Label(dc, 8, 8, text, true);
    roster.GetName(text, m_nSlot);
    Label(dc, 112, 8, text, true);
    // Any other value of Sex leaves the field blank.
    if (record.Sex == 0 || record.Sex == 1) Label(dc, 48, 32, record.Sex == 0 ? "男" : "女", false);
    Label(dc, 48, 56, Formatted("%2d", record.Age), false);
    DrawAlignmentPoint(dc, kPersonalityChart, record.Alignment[AlignOrder], record.Alignment[AlignChaos],
                       record.Alignment[AlignGood], record.Alignment[AlignEvil]);
    if (m_nPage == PageStatus) DrawStatusPage(dc, m_nSlot);
    else DrawItemPage(dc, m_nSlot, m_nPage == PageItems1 ? 0 : 1);
}

void CCharDetailWnd::DrawStatusPage(CDC& dc, int slot)
{
    const CharRecord& record = m_pRoster->Record(slot);
    const StatusValue values[6] = {{"體力", 8, 48, 88},    {"膂力", 88, 128, 88},  {"聰敏", 160, 200, 88},
                                   {"魔力", 8, 48, 112},   {"智力", 88, 128, 112}, {"魅力", 160, 200, 112}};
    // The order must match the labels in values, since both arrays are read with the same index.
    const int numbers[6] = {record.MaxHP, record.Ability[AbilityStrength], record.Ability[AbilityAgility],
                            record.MaxMP, record.Ability[AbilityIntelligence], record.Ability[AbilityCharisma]};
    for (int i = 0; i < 6; ++i) {
        Label(dc, values[i].labelX, values[i].y, values[i].label, true);
        Label(dc, values[i].valueX, values[i].y, Formatted("%3d", numbers[i]), false);
    }

    Label(dc, 8, 144, "一般戰鬥力", true);
    const FightingLevels levels = GetFightingLevels(*m_pRoster, slot);
    const StatusValue fighting[3] = {{"攻擊", 40, 80, 168}, {"防禦", 104, 144, 168}, {"回避", 168, 208, 168}};
    const int levelValues[3] = {levels.attack, levels.defence, levels.evasion};
    for (int i = 0; i < 3; ++i) {
        Label(dc, fighting[i].labelX, fighting[i].y, fighting[i].label, true);
        Label(dc, fighting[i].valueX, fighting[i].y, Formatted("%2d", levelValues[i]), false);
    }

    Label(dc, 8, 194, "魔法攻擊力", true);
    // The diamond takes the values in array order: top, right, bottom, left. A value of 100
    // reaches the edge of the box, 24 units from the centre, and 50 reaches 12.
    DrawDiamondChart(dc, kMagicAttackChart, record.Alignment);
    Label(dc, 128, 194, "魔法防禦力", true);
    int magicDefence[4];
    m_pRoster->GetMagicDefence(magicDefence, slot);
    DrawDiamondChart(dc, kMagicDefenceChart, magicDefence);

    Label(dc, 8, 280, "所有金", true);
    CString gold;
    gold.Format("%9ld G", static_cast<long>(record.Gold));
    Label(dc, 64, 280, gold, false);
}

// Half 0 shows items 0 to 7 and half 1 shows items 8 to 15. The frames come before the catalogue
// test, so empty rows still appear without a catalogue.
void CCharDetailWnd::DrawItemPage(CDC& dc, int slot, int half)
{
    for (int k = 0; k < 8; ++k) FrameBox(dc, kLightGrey, 8, 100 + 24 * k, 216, 20);
    m_nRowX = 16;
    m_nRowTop = 104;
    m_nRowGap = 8;
    const CGame* game = GetGame();
    const CItemCatalog* items = game ? game->m_pItems : nullptr;
    if (!items) return;
    const CharRecord& record = m_pRoster->Record(slot);
    for (int k = 0; k < 8; ++k) {
        const ItemRecord& item = record.Items[half * 8 + k];
        // An empty slot leaves its row blank rather than moving later items up, so a row always
        // stands for the same slot. Row 3 has its text at 104 + 3 * 24 = 176, 4 units below its
        // frame's top at 172.
        if (item.Id == -1) continue;
        CString name;
        items->FormatItemName(name, item);
        Label(dc, m_nRowX, m_nRowTop + k * (16 + m_nRowGap), name, false);
    }
}

void CCharDetailWnd::DrawChartBackground(CDC& dc, const ChartBox& box)
{
    FillBox(dc, kWhite, box.x, box.y, box.w, box.h);
    CBrush navy(kNavy);
    CPen light(PS_SOLID, 1, kLightGrey);
    CPen dark(PS_SOLID, 1, kDarkGrey);
    CBrush* previousBrush = dc.SelectObject(&navy);
    CPen* previousPen = dc.SelectObject(&light);
    const int left = UnitsToPixelsX(box.x);
    const int top = UnitsToPixelsY(box.y);
    const int right = UnitsToPixelsX(box.x + box.w);
    const int bottom = UnitsToPixelsY(box.y + box.h);
    dc.Ellipse(left, top, right, bottom);
    // The second disc lies one pixel to the right and covers much of the first, leaving the light
    // outline along the left side.
    dc.SelectObject(&dark);
    dc.Ellipse(left + 1, top, right + 1, bottom);
    // The pen and brush that were there before go back in, so that the local ones are no longer
    // selected when they are destroyed. The light pen returned by the second selection needs no
    // keeping.
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
    DrawLine(dc, kDarkGrey, box.x + box.w / 2, box.y, box.x + box.w / 2, box.y + box.h - 1);
    DrawLine(dc, kDarkGrey, box.x + 1, box.y + box.h / 2, box.x + box.w - 1, box.y + box.h / 2);
}

void CCharDetailWnd::DrawDiamondChart(CDC& dc, const ChartBox& box, const int values[4])
{
    DrawChartBackground(dc, box);
    POINT corners[4];
    GetDiamondPoints(corners, box, values);
    POINT path[5];
    // The fifth point repeats the first through i % 4, because Polyline does not close the figure
    // itself.
    for (int i = 0; i < 5; ++i)
        path[i] = POINT{UnitsToPixelsX(corners[i % 4].x), UnitsToPixelsY(corners[i % 4].y)};
    CPen yellow(PS_SOLID, 1, kYellow);
    CPen* previous = dc.SelectObject(&yellow);
    dc.Polyline(path, 5);
    dc.SelectObject(previous);
}

void CCharDetailWnd::DrawAlignmentPoint(CDC& dc, const ChartBox& box, int order, int chaos, int good, int evil)
{
    DrawChartBackground(dc, box);
    const POINT point = GetAlignmentPoint(box, order, chaos, good, evil);
    CBitmap marker;
    // Without the bitmap the chart keeps its background and simply has no marker.
    if (!marker.LoadBitmap(kMarkerBitmap)) return;
    CDC source(marker.Section());
    // The 4 x 4 marker starts one pixel left of and above the point, so that it covers the point.
    dc.BitBlt(UnitsToPixelsX(point.x) - 1, UnitsToPixelsY(point.y) - 1, 4, 4, &source, 0, 0, SRCCOPY);
}
