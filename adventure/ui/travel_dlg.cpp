/*
 * Builds the list of ways out of a town and keeps the buttons and the map's blinking markers in
 * step with the selected row. InitContents gives each list line a value in m_Rows: a route slot,
 * the row's own index for the fairy kingdom, or kWindOrbRow. SelectRow copies that value to
 * m_nSelected, which OnRoadInfo and SelectedRoad read, and passes the destination to m_pFigure.
 * The constructor creates that figure, and OnTick drives its blinking.
 */
#include "adventure/ui/travel_dlg.h"

#include "adventure/robber_bands.h"
#include "adventure/town_manager.h"
#include "adventure/ui/travel_figure.h"
#include "base/dib_surface.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/road_tables.h"
#include "shell/visual_wnd.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CTravelDlg, CBaseDlg)

namespace {

constexpr int kDestinationList = 1000;
constexpr int kMoveButton = 112;
constexpr int kInfoButton = 1012;
constexpr int kTownStatic = 1021;
constexpr int kGoldStatic = 1022;
constexpr int kPassStatic = 168;
constexpr int kWindOrb = 430;
constexpr int kWindOrbCost = 100;
constexpr int kSelectEffect = 953;

}  // namespace

CTravelDlg::CTravelDlg()
{
    for (int& row : m_Rows) row = -1;
    // Leaving here keeps m_pFigure null, which is why OnTick and SelectRow test it.
    if (!m_pGame || !m_pGame->m_pRoster || !m_pGame->m_pTowns || !m_pGame->m_pWorld) return;
    CCharRoster& roster = *m_pGame->m_pRoster;
    CTownManager& towns = *m_pGame->m_pTowns;
    Screen().SetMode(ModeTitle);
    Screen().CloseTownWindows();
    towns.DropTownPicture();
    m_pVisual = m_pGame->m_pVisualWnd;
    m_pSurface = m_pGame->m_pVisualSurface;
    m_pFigure = std::make_unique<CTravelFigure>(m_pSurface, m_pVisual);
    m_nPlayer = roster.PlayerIndex;
    if (m_nPlayer >= 0) m_nTown = roster.Record(m_nPlayer).CurrentTown;
    // Leaving the fairy town first lets three days pass with the town view hidden, then puts the
    // player in the return town. The roster must be updated too, because InitContents reads the
    // town from there again.
    if (m_nTown == kFairyTown) {
        towns.HideTownView();
        m_pGame->m_pWorld->AdvanceDays(3, 1);
        towns.ShowTownView(0);
        m_nTown = towns.GetFairyReturnTown();
        roster.SetCurrentTown(m_nPlayer, m_nTown);
    }
    if (m_pVisual) m_pVisual->ShowTravelStart();
    Screen().SetMode(ModeOutsideTown);
    m_nStep = -1;
    m_nState = JOURNEY_IDLE;
    m_nWait = 0;
}

CTravelDlg::~CTravelDlg() = default;

void CTravelDlg::DoDataExchange(CDataExchange* pDX) { CBaseDlg::DoDataExchange(pDX); }

BOOL CTravelDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    InitContents();
    return 1;
}

// Can be called again at any time: player, town and rows are rebuilt from the roster. Without a
// window the rows are still built and just the controls are left alone.
void CTravelDlg::InitContents()
{
    if (!m_pGame || !m_pGame->m_pRoster || !m_pGame->m_pTowns || !m_pGame->m_pWorld) return;
    const CCharRoster& roster = *m_pGame->m_pRoster;
    const CTownManager& towns = *m_pGame->m_pTowns;
    m_nPlayer = roster.PlayerIndex;
    if (m_nPlayer < 0) return;
    m_nTown = roster.Record(m_nPlayer).CurrentTown;
    for (int& row : m_Rows) row = -1;
    m_nRowCount = 0;
    m_nSelected = -1;
    m_nFairyRow = -1;

    auto* list = GetSafeHwnd() ? static_cast<CListBox*>(GetDlgItem(kDestinationList)) : nullptr;
    CString text;
    CString name;
    if (m_nTown == kFairyTown) {
        text = "妖精之國";
    } else {
        CWorld::GetNationName(text, towns.GetTownNation(m_nTown));
        text += "國";
        GetTownName(name, m_nTown);
        text += name;
    }
    if (GetSafeHwnd()) {
        SetDlgItemText(kTownStatic, text);
        text.Format("%ld", static_cast<long>(roster.GetGold(m_nPlayer)));
        SetDlgItemText(kGoldStatic, text);
        int line = 0;
        // The four pass lines are blanked first, then the passes held are written from the top
        // without gaps. With passes of nations 1 and 3, the controls 168 and 169 are filled and
        // the other two stay empty.
        for (int nation = 0; nation < 4; ++nation) SetDlgItemText(kPassStatic + nation, "");
        for (int nation = 0; nation < 4; ++nation) {
            if (m_pGame->m_pWorld->Passes[nation] != 1) continue;
            CWorld::GetNationName(name, nation);
            name += "國";
            text.Format("%-15s", name.GetString());
            SetDlgItemText(kPassStatic + line++, text);
        }
    }
    if (list) {
        list->ResetContent();
        // Three stops for the three tabs in the row format: town, fare and days.
        static const int kTabStops[3] = {55, 135, 162};
        list->SetTabStops(3, kTabStops);
    }
    for (int slot = 0; slot < 5; ++slot) {
        const Route route = CTownManager::GetRoute(m_nTown, slot);
        // Unused slots get no row, so row and slot can differ: with slot 1 unused, slot 2 stands
        // in row 1 and m_Rows[1] is 2. Later lookups must use the stored slot, not the row.
        if (route.Destination < 0) continue;
        CString place;
        if (route.Destination == kFairyTown) {
            place = "妖精之國";
        } else {
            CWorld::GetNationName(place, towns.GetTownNation(route.Destination));
            place += "國";
        }
        GetTownName(name, route.Destination);
        text.Format("%-12s\t%-14s\t%3dG\t%2d日", place.GetString(), name.GetString(), route.Price, route.Days);
        if (list) list->AddString(text);
        AddDestination(slot);
    }
    if (towns.GetFairyKingdomTown() == m_nTown && m_nFairyRow < 0 && m_nRowCount < kRows) {
        const Route route = CTownManager::GetFairyRoute();
        text.Format("%-12s\t%-14s\t%3dG\t%2d日", "妖精之國", "", route.Price, route.Days);
        if (list) list->AddString(text);
        // The fairy row is remembered before AddDestination raises the count. After three routes
        // it is row 3 and its value is also 3, which looks like a route slot; SelectRow tells it
        // apart by m_nFairyRow.
        m_nFairyRow = m_nRowCount;
        AddDestination(m_nRowCount);
    }
    if (roster.HasItem(m_nPlayer, kWindOrb, 1) && m_nRowCount < kRows) {
        text.Format("%-12s\t%-14s\t%3dG\t%2d日", "風之精珠", "-----", 0, 0);
        if (list) list->AddString(text);
        // A value far outside the route slots, so it cannot be taken for one. SelectRow handles it
        // before any route is looked up.
        AddDestination(kWindOrbRow);
    }
    if (m_pFigure && m_nTown != kFairyTown) m_pFigure->m_nDeparture = m_nTown;
}

// Values beyond kRows are dropped. Five routes, the fairy kingdom and the orb make seven, just the
// size of m_Rows.
void CTravelDlg::AddDestination(int value)
{
    if (m_nRowCount < kRows) m_Rows[m_nRowCount++] = value;
}

int CTravelDlg::GetDestination(int row) const { return (row >= 0 && row < kRows) ? m_Rows[row] : -1; }

int CTravelDlg::HasPassHere() const
{
    // Only towns 0, 4, 8 and 12 ask for a pass; elsewhere the answer is 1 at once. The pass needed
    // is that of the nation now holding the town, not one fixed by the town's number.
    if (m_nTown != 0 && m_nTown != 4 && m_nTown != 8 && m_nTown != 12) return 1;
    const int nation = m_pGame->m_pTowns->GetTownNation(m_nTown);
    return (nation >= 0 && nation < 4 && m_pGame->m_pWorld->Passes[nation] == 1) ? 1 : 0;
}

int CTravelDlg::SelectedRoad() const
{
    // RoadTable is indexed by town and route slot. The range check also turns the wind orb's -999
    // and an empty selection into -1.
    if (m_nTown < 0 || m_nTown >= 16 || m_nSelected < 0 || m_nSelected >= kRows) return -1;
    return resources::RoadTable[m_nTown][m_nSelected];
}

void CTravelDlg::OnTick()
{
    if (m_pFigure) m_pFigure->BlinkMarkers();
}

BOOL CTravelDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kDestinationList && code == LBN_SELCHANGE) {
        OnSelectDestination();
        return 1;
    }
    if (id == kDestinationList && code == LBN_DBLCLK) {
        OnDoubleClickDestination();
        return 1;
    }
    if (id == kMoveButton) {
        OnMove();
        return 1;
    }
    if (id == kInfoButton) {
        OnRoadInfo();
        return 1;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CTravelDlg::OnSelectDestination()
{
    auto* list = GetSafeHwnd() ? static_cast<CListBox*>(GetDlgItem(kDestinationList)) : nullptr;
    if (list) SelectRow(list->GetCurSel());
}

void CTravelDlg::OnDoubleClickDestination()
{
    OnSelectDestination();
    // SelectRow disables the move button when MP is below 100, but a double click does not go
    // through the button, so the cost is checked again here.
    if (m_nSelected == kWindOrbRow && m_pGame->m_pRoster->Record(m_nPlayer).MP < kWindOrbCost) return;
    OnMove();
}

void CTravelDlg::SelectRow(int row)
{
    if (row < 0 || !m_pFigure) return;
    m_nSelected = GetDestination(row);
    CWnd* move = GetSafeHwnd() ? GetDlgItem(kMoveButton) : nullptr;
    if (m_nSelected == kWindOrbRow) {
        // The old marker must be redrawn plain while m_nDestination still names its town; set to
        // -1 first, the marker could stay highlighted on the map.
        ClearDestinationMarker();
        m_pFigure->m_nDestination = -1;
        if (move) {
            move->SetWindowText("使用");
            move->EnableWindow(m_pGame->m_pRoster->Record(m_nPlayer).MP >= kWindOrbCost ? 1 : 0);
        }
        return;
    }
    if (move) {
        move->SetWindowText("移動");
        move->EnableWindow(1);
    }
    Screen().PlayEffect(kSelectEffect, 0);
    ClearDestinationMarker();
    // Stays -1 for the fairy row, which has no route slot, so no destination marker blinks.
    int destination = -1;
    if (m_nTown == kFairyTown)
        destination = m_pGame->m_pTowns->GetFairyReturnTown();
    else if (row != m_nFairyRow)
        destination = CTownManager::GetRoute(m_nTown, m_nSelected).Destination;
    m_pFigure->m_nDestination = destination;
    // From 0 the next tick counts to 1, the step at which BlinkMarkers highlights the marker, so a
    // new choice lights up at once.
    m_pFigure->m_nDestinationBlink = 0;
}

void CTravelDlg::ClearDestinationMarker()
{
    if (m_pFigure->m_nDestination < 0) return;
    m_pFigure->DrawTownMarker(CTravelFigure::LOOK_PLAIN, m_pFigure->m_nDestination);
    if (m_pVisual) {
        m_pVisual->Invalidate(false);
        m_pVisual->UpdateWindow();
    }
}

void CTravelDlg::OnRoadInfo()
{
    // The orb and the fairy town are answered first because SelectedRoad has no road for the orb
    // and looks up towns 0 to 15 only.
    if (m_nSelected == kWindOrbRow) {
        ShowMessage("使用封有風之精靈力量的寶石，可瞬間移到其他城鎮。消耗100MP。", "風之精珠的說明");
        return;
    }
    if (m_nTown == kFairyTown) {
        ShowMessage(resources::RoadDescriptionTable[resources::kRoadOfLight],
                    resources::RoadNameTable[resources::kRoadOfLight]);
        return;
    }
    const int road = SelectedRoad();
    if (road < 0) return;
    const int world = m_pGame->m_pWorld->GetDangerLevel();
    // A roaming band on the road overrides the table's danger with 5.
    const int danger = m_pGame->m_pBands->FindRoamingBandAt(road) >= 0 ? 5 : resources::RoadDangerTable[road];
    CString text = resources::RoadDescriptionTable[road];
    text += "\n";
    // From world danger level 3 on, roads of danger 2 or 3 get a strength word before the danger
    // text: level 4 takes entry 1. A road with a band, at 5, gets none.
    if (world > 2 && (danger == 2 || danger == 3)) text += resources::RoadStrengthWordTable[world - 3];
    text += resources::RoadDangerTextTable[danger];
    ShowMessage(text, resources::RoadNameTable[road]);
}

void CTravelDlg::RefreshRows(std::initializer_list<int> rows)
{
    // One refresh call for each value, in the order given.
    for (int row : rows) Screen().RefreshWindows(static_cast<unsigned>(row));
}

// Escape does what the close box does: the party enters the town (the
// world stopped, the dialog just closes), so no way on is lost with it.
void CTravelDlg::OnCancel()
{
    if (Screen().GetMode() == ModeStopped) {
        CBaseDlg::OnCancel();
        return;
    }
    OnOK();
}

// Goes through OnCancel so that the ModeStopped case holds for the close box as well.
void CTravelDlg::OnClose() { OnCancel(); }
