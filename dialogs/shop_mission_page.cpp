/*
 * Runs a request board: it lists the town's requests for m_nBoard and lets the player read, accept
 * or give up one. OnSetActive refills the list, picks the candidate for the plea and starts the
 * hand-over; OnOK and OnGiveUp call it again so that the list shows the new takers. The ids in
 * m_rows are the scenario manager's record numbers. m_nHandOver and m_nOffered keep the single
 * steps from being repeated by those refreshes.
 */
#include "dialogs/shop_mission_page.h"

#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "dialogs/request_common.h"
#include "dialogs/scenario_details_dlg.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/request_lines.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

constexpr int kList = 1000;
constexpr int kDetails = 1004;
constexpr int kGiveUp = 1005;
constexpr char kHost[] = "旅館的主人";

void CloseDetails()
{
    if (CWindowManager* manager = Manager()) manager->CloseWindow(WND_SCENARIO_DETAILS);
}

}  // namespace

CShopMissionPage::CShopMissionPage() : CShopMissionPage(140, 0) {}

CShopMissionPage::CShopMissionPage(UINT templateId, int board) : CFacilityPage(templateId), m_nBoard(board)
{
    m_rows.Clear();
}

CShopMissionPage::~CShopMissionPage() { CloseDetails(); }

CShopDarkMissionPage::CShopDarkMissionPage() : CShopMissionPage(461, 1) {}

void CShopMissionPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

// A free request can be accepted, a taken one only read, and given up by its holder alone: taker 3
// facing a request held by 5 gets {false, true, false}. The free case is tested first, so a taker
// of -1 never counts as the holder of a free request.
CShopMissionPage::ButtonStates CShopMissionPage::ButtonStatesFor(int record, int taker)
{
    if (record < 0) return {false, false, false};
    const int holder = GetGame()->m_pScenarios->GetTaker(record);
    if (holder == -1) return {true, true, false};
    return {false, true, holder == taker};
}

void CShopMissionPage::SetButtons()
{
    const ButtonStates states = ButtonStatesFor(m_rows.selectedId, m_nPlayer);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(states.accept);
    if (CWnd* button = GetDlgItem(kDetails)) button->EnableWindow(states.details);
    if (CWnd* button = GetDlgItem(kGiveUp)) button->EnableWindow(states.giveUp);
}

// The tabs part the row into five columns at the four stops set in OnSetActive. Line and id are
// added together, which keeps list index and id index equal.
void CShopMissionPage::ListRequest(int record)
{
    const CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    CString row;
    row.Format("%s\t%6s\t%5s\t%-12s\t%2s", static_cast<const char*>(scenarios.GetLabel(record)),
               static_cast<const char*>(ListedReward(record)),
               static_cast<const char*>(DaysLeftText(scenarios.GetDaysLeft(record))),
               static_cast<const char*>(scenarios.GetClientName(record)),
               scenarios.GetTakerName(record).IsEmpty() ? "未" : "引");
    m_wndList.AddString(row);
    m_rows.Push(record);
}

BOOL CShopMissionPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_rows.Clear();
    m_wndList.ResetContent();
    // The candidate is picked afresh at each refill, because the previous one may have found a
    // taker meanwhile.
    if (m_nBoard == 0) m_nOfferCandidate = -1;
    static const int kStops[4] = {23, 52, 75, 125};
    m_wndList.SetTabStops(4, kStops);
    CGame* game = Game();
    if (!game || !game->m_pScenarios || m_nPlayer < 0) return 1;
    CScenarioManager& scenarios = *game->m_pScenarios;
    // FindNextOnBoard takes no argument, so the manager itself remembers the position; starting
    // another search inside this loop would disturb it.
    for (int i = scenarios.FindFirstOnBoard(m_nTown); i != -1; i = scenarios.FindNextOnBoard()) {
        if (scenarios.GetBoard(i) != m_nBoard) continue;
        ListRequest(i);
        const int type = scenarios.GetType(i);
        if (m_nBoard == 0 && scenarios.GetTaker(i) == -1 && (type == 71 || type == 100)) {
            // The first match is kept without a draw, and a later one replaces it only on a 0.
            // With records 8 and 12 matching, a 0 gives 12 and any other draw leaves 8.
            if (m_nOfferCandidate == -1 || RandomRange(0, 2) == 0) m_nOfferCandidate = i;
        }
    }
    SetButtons();
    if (m_nHandOver == 0) {
        // Posting only queues the check and does not wait for it; wParam tells the frame which
        // board is meant.
        if (CWnd* frame = AfxGetMainWnd()) frame->PostMessage(WM_CHECK_DELIVERIES, static_cast<WPARAM>(m_nBoard), 0);
        m_nHandOver = 1;
    }
    if (m_nBoard == 0 && m_nOffered == 0) {
        OfferHardRequest();
        // Set whatever came of the attempt, so a lost draw is not repeated when the list is
        // refreshed.
        m_nOffered = 1;
    }
    return 1;
}

void CShopMissionPage::OnDetails()
{
    if (m_rows.selectedId < 0) return;
    CWindowManager* manager = Manager();
    if (!manager) return;
    CScenarioDetailsDlg* details = nullptr;
    // An open details window is reused and brought to the front. A new one is given its board
    // before ShowScenario fills it.
    if (CWnd* open = manager->m_windows[WND_SCENARIO_DETAILS]) {
        details = dynamic_cast<CScenarioDetailsDlg*>(open);
        if (details && details->GetSafeHwnd()) details->BringWindowToTop();
    } else {
        details = dynamic_cast<CScenarioDetailsDlg*>(manager->OpenWindow(WND_SCENARIO_DETAILS, nullptr));
        if (details) details->m_nBoard = m_nBoard;
    }
    if (details) details->ShowScenario(m_rows.selectedId, 1);
}

void CShopMissionPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    CScenarioManager& scenarios = *game->m_pScenarios;
    CCharRoster& roster = *game->m_pRoster;
    const int i = m_rows.selectedId;
    // The taker is looked up again at the moment of acceptance, and a request that has one is
    // refused without touching the roster.
    if (!scenarios.GetTakerName(i).IsEmpty()) {
        ShowMessage("已經被接受了。", "確定");
    } else if (roster.AcceptRequest(m_nPlayer, i)) {
        ShowMessage(resources::RequestAcceptLines[m_nBoard][RandomRange(0, 4)], kHost);
        FinishAcceptance(i, m_nBoard);
    }
    CFacilityPage::OnOK();
    // Also runs after a refusal, so the rows and buttons match the present takers.
    OnSetActive();
}

void CShopMissionPage::OnGiveUp()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    if (AskYesNo("要中止嗎？")) {
        ShowMessage(resources::RequestGiveUpLines[m_nBoard][RandomRange(0, 4)], kHost);
        if (game->m_pScenarios->Cancel(m_rows.selectedId)) {
            // The other windows are refreshed only if the request was really cancelled; the page's
            // own list is rebuilt even when the player answers no.
            if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
        }
    }
    CFacilityPage::OnOK();
    OnSetActive();
}

void CShopMissionPage::OnRowChosen()
{
    m_rows.Select(m_wndList.GetCurSel());
    SetButtons();
}

void CShopMissionPage::OnDestroy()
{
    CFacilityPage::OnDestroy();
    // The next showing of the page asks for the hand-over again, whereas m_nOffered keeps its
    // value, so the plea is not tried twice.
    m_nHandOver = 0;
    CloseDetails();
}

BOOL CShopMissionPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kGiveUp) {
        OnGiveUp();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
