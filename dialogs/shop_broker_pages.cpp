/*
 * Runs the information broker's three pages: a free search, a search for a carried request's
 * target, and the sale of passes. The first page is itself the search engine, holding the kind and
 * the text; the request page borrows that object through CMainFrame, so both share one search
 * state. Each page sets up its contents when it becomes active. On the two list pages the row
 * position leads back to a record or a nation.
 */
#include "dialogs/shop_broker_pages.h"

#include <cstdint>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "dialogs/request_common.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "shell/main_frame.h"

using namespace platform;

namespace {

constexpr int kGold = 1022;
constexpr int kNameEdit = 1015;
constexpr int kKindItem = 1017;
constexpr int kKindPerson = 1018;
constexpr int kKindDungeon = 1064;
constexpr int kRequestList = 1021;
constexpr int kNationList = 1047;
constexpr int kPassPrice = 10000;
constexpr int kPassEffect = 854;

}  // namespace

CShopGInfPage::CShopGInfPage() : CFacilityPage(155) {}

BOOL CShopGInfPage::OnInitDialog() { return 1; }

BOOL CShopGInfPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    // The marks follow m_nSearchKind, which the request page also writes, so the kind of its last
    // question shows here on return.
    CheckDlgButton(kKindItem, m_nSearchKind == BrokerSearchItem);
    CheckDlgButton(kKindPerson, m_nSearchKind == BrokerSearchPerson);
    CheckDlgButton(kKindDungeon, m_nSearchKind == BrokerSearchDungeon);
    ShowGold(kGold);
    return 1;
}

void CShopGInfPage::OnKindItem() { m_nSearchKind = BrokerSearchItem; }

void CShopGInfPage::OnKindPerson() { m_nSearchKind = BrokerSearchPerson; }

void CShopGInfPage::OnKindDungeon() { m_nSearchKind = BrokerSearchDungeon; }

void CShopGInfPage::OnOK()
{
    // The order matters: the typed text is stored, then cleaned, then searched, and the answer is
    // composed from that search.
    SetText(GetDlgItemText(kNameEdit));
    CleanText();
    Search();
    TellAnswer(ComposeAnswer());
}

BOOL CShopGInfPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kKindItem: OnKindItem(); return 1;
        case kKindPerson: OnKindPerson(); return 1;
        case kKindDungeon: OnKindDungeon(); return 1;
        default: break;
        }
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}

CShopGIraPage::CShopGIraPage() : CFacilityPage(156) { m_rows.Clear(); }

void CShopGIraPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kRequestList, m_wndList);
}

BOOL CShopGIraPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    // The ids and the list box are emptied together, since a row's position is its only link to
    // its record.
    m_rows.Clear();
    m_wndList.ResetContent();
    // Four tab stops in dialog units, for the columns parted by tabs in each row.
    static const int kStops[4] = {25, 52, 75, 125};
    m_wndList.SetTabStops(4, kStops);
    CGame* game = Game();
    if (game && m_nPlayer >= 0) {
        const CScenarioManager& scenarios = *game->m_pScenarios;
        for (int i = 0; i < kScenarioRecords; ++i) {
            const ScenarioRecord& record = *scenarios.Records[i];
            // Lists only live requests in action that this player has taken; those of other takers
            // are passed over.
            if (!CScenarioManager::IsLive(record) || record.State != ScenarioInAction
                || scenarios.GetTaker(i) != m_nPlayer)
                continue;
            CString row;
            // The casts are needed because a CString object cannot portably go through Format's
            // variable arguments; the temporaries live until the call ends.
            row.Format("%s\t%5s\t%5s\t%-12s", static_cast<const char*>(scenarios.GetLabel(i)),
                       static_cast<const char*>(ListedReward(i)),
                       static_cast<const char*>(DaysLeftText(scenarios.GetDaysLeft(i))),
                       static_cast<const char*>(scenarios.GetClientName(i)));
            m_wndList.AddString(row);
            m_rows.Push(i);
        }
    }
    ShowGold(kGold);
    return 1;
}

void CShopGIraPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    CShopGInfPage* search = CMainFrame::GetShopGInfPage();
    if (!search) return;
    const CScenarioManager& scenarios = *game->m_pScenarios;
    // Set on the shared search page before the name is tested, so the kind changes there even when
    // the request names no target.
    search->m_nSearchKind = scenarios.GetTargetKind(m_rows.selectedId);
    const CString name = scenarios.GetTargetName(m_rows.selectedId);
    if (name.IsEmpty()) {
        ShowMessage("那件委託案根本沒必要調查吧。如果堅持要調查的話，何不到左邊窗口直接問呢？", "確定");
        return;
    }
    // The name comes from the record and not from typing, so it goes to the search without
    // CleanText.
    search->SetText(name);
    search->Search();
    search->TellAnswer(search->ComposeAnswer());
}

BOOL CShopGIraPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kRequestList && HIWORD(wParam) == LBN_SELCHANGE) {
        m_rows.Select(m_wndList.GetCurSel());
        return 1;
    }
    // A double click acts as OK on the row that the selection change before it has stored.
    if (LOWORD(wParam) == kRequestList && HIWORD(wParam) == LBN_DBLCLK) {
        OnOK();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}

CShopGTegPage::CShopGTegPage() : CFacilityPage(157) {}

void CShopGTegPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kNationList, m_wndList);
}

BOOL CShopGTegPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_wndList.ResetContent();
    ShowGold(kGold);
    m_nPrice = kPassPrice;
    // One row per nation in order, so the row number is the nation number that OnOK uses.
    for (int nation = 0; nation < 4; ++nation) {
        CString name;
        CWorld::GetNationName(name, nation);
        name += "國";
        CString row;
        row.Format("%-15s\t%6dG", static_cast<const char*>(name), m_nPrice);
        m_wndList.AddString(row);
    }
    return 1;
}

void CShopGTegPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    const int nation = m_wndList.GetCurSel();
    // Without a chosen row GetCurSel gives -1 and nothing is sold, but the refresh and the base
    // OnOK below still run.
    if (nation >= 0 && nation < 4) {
        int passes[4];
        game->m_pWorld->GetPasses(passes);
        if (passes[nation] == 1) {
            // A pass already held ends the sale before the gold is looked at, so nothing is
            // charged twice.
            ShowInfoBox("此通行證已經有購買。", "確定");
        } else if (static_cast<int64_t>(roster.Record(m_nPlayer).Gold) < m_nPrice) {
            // The 64-bit comparison keeps both values as they are, whatever the sign type of the
            // gold field. A player with exactly 10000 can buy.
            ShowNotEnoughMoney();
        } else {
            PlayGameEffect(kPassEffect);
            game->m_pWorld->SetPass(nation, 1);
            ShowMessage("購買通行證。", "確定");
            // The gold was tested above, so the result is not needed here; ShowGold follows to
            // display the new sum.
            roster.PayGold(m_nPlayer, m_nPrice);
        }
        ShowGold(kGold);
    }
    Screen().RefreshWindows(UPDATE_STATE);
    CFacilityPage::OnOK();
}
