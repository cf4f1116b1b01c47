/*
 * Sells nights at the inn and stages the beggar's scene. Typed or spun nights land in m_nNights,
 * ShowFigures multiplies them by the daily price, and OnStay checks the purse before letting the
 * world advance that many days. RunBeggarEvent stands apart from this: the sheet calls it during
 * its setup, and the tracked state of the sword decides whether it plays.
 */
#include "dialogs/shop_stay_page.h"

#include <cstdint>

#include "adventure/robber_bands.h"
#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

namespace {

constexpr int kStay = 1065;
constexpr int kNightsEdit = 1047;
constexpr int kNightsUpDown = 1067;
constexpr int kDailyPrice = 1025;
constexpr int kTotal = 1007;
constexpr int kFewestNights = 1;
constexpr int kMostNights = 30;
// The test against this is strict, so 14 nights is the shortest stay that trains the companions.
constexpr int kNightsBeforeTraining = 13;
constexpr int kBalanceSword = 257;

}  // namespace

CShopStayPage::CShopStayPage() : CFacilityPage(141) { m_nDailyPrice = DailyPrice(m_nTown); }

// Integer division drops the remainder: a size class of 120 gives 2, and one below 50 gives 0. A
// town index out of range also gives 0.
int CShopStayPage::DailyPrice(int town)
{
    CGame* game = Game();
    if (!game || !game->m_pTowns || town < 0 || town >= kTownTotal) return 0;
    return game->m_pTowns->Town(town).SizeClass / 50;
}

void CShopStayPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kNightsUpDown, m_wndNights);
}

void CShopStayPage::ShowFigures()
{
    ShowGold();
    CString text;
    text.Format("%ld", static_cast<long>(m_nDailyPrice));
    SetDlgItemText(kDailyPrice, text);
    text.Format("%ld", static_cast<long>(m_nNights) * m_nDailyPrice);
    SetDlgItemText(kTotal, text);
}

BOOL CShopStayPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    // In the fairy town the stay is fixed at one night for nothing. This must precede SetPos and
    // ShowFigures below, which show the values set here.
    if (m_nTown == kFairyTown) {
        if (CWnd* edit = GetDlgItem(kNightsEdit)) edit->EnableWindow(0);
        if (CWnd* button = GetDlgItem(kStay)) button->EnableWindow(0);
        m_nNights = 1;
        m_nDailyPrice = 0;
    }
    m_wndNights.SetRange(kFewestNights, kMostNights);
    m_wndNights.SetPos(m_nNights);
    ShowFigures();
    return 1;
}

// Edit changes that arrive while the page is not visible are ignored, so they cannot overwrite
// m_nNights. The figures are redrawn only when ReadTypedNumber reports a number.
void CShopStayPage::OnNightsChanged()
{
    if (!IsWindowVisible()) return;
    bool number = false;
    m_nNights = ReadTypedNumber(kNightsEdit, m_wndNights, kFewestNights, kMostNights, kFewestNights,
                                "可住宿的日數是%d日到%d日。", number);
    if (number) ShowFigures();
}

// OK takes the nights from the spin control first, whereas the stay button goes straight to OnStay
// with the m_nNights already stored.
void CShopStayPage::OnOK()
{
    m_nNights = m_wndNights.GetPos();
    OnStay();
    ShowFigures();
}

void CShopStayPage::OnStay()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    // Computed in 64 bits so that the product cannot wrap before it is compared. This only checks
    // that the gold covers the whole stay: 5 nights at 2 need 10. Nothing is deducted in this
    // method.
    const int64_t cost = static_cast<int64_t>(m_nNights) * m_nDailyPrice;
    if (static_cast<uint32_t>(roster.Record(m_nPlayer).Gold) < cost) {
        ShowNotEnoughMoney();
        return;
    }
    if (m_nNights > kNightsBeforeTraining) roster.TrainPartyMembers(m_nPlayer, 0);
    // The town view stays hidden while the days pass, and the robbery event waits until it is
    // shown again.
    game->m_pTowns->HideTownView();
    game->m_pWorld->AdvanceDays(m_nNights, 1);
    game->m_pTowns->ShowTownView(1);
    game->m_pBands->RunInnRobberyEvent();
}

// Plays only in tracked state 1 and moves it to 2 at the end, so opening the inn again does not
// repeat the scene while that state lasts. One carrier in the party is enough, and the search
// stops there.
void CShopStayPage::RunBeggarEvent()
{
    CGame* game = Game();
    if (!game || game->m_pWorld->GetTrackedItemState(kBalanceSword) != 1 || m_nTown == kFairyTown) return;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    bool carried = false;
    for (int i = 0; i < party.MemberCount && !carried; ++i) carried = roster.HasItem(party.Members[i], kBalanceSword, 1);
    if (!carried) return;
    ShowMessage("旅館的入口，有一個衣衫襤褸的乞丐，操奇怪的口音說起話來。", "確定");
    ShowMessage("中庸劍是確保世界上所有活著人們維持均衡的鋦子。", "乞丐");
    ShowMessage("拔掉的話，大地立刻會失去穩定，災厄會降臨在所有人身上。", "乞丐");
    ShowMessage("若將那個鋦子插在大地的最高峰，或許就又．．．。", "乞丐");
    ShowMessage("在摘下星星的城鎮中能找到答案吧？", "乞丐");
    ShowMessage("那一剎那，四周刮起一陣風，發現的時候，已不見乞丐的蹤影，只遺落身上纏的破布。", "確定");
    game->m_pWorld->SetTrackedItemState(kBalanceSword, 2);
}

BOOL CShopStayPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kNightsEdit && HIWORD(wParam) == EN_CHANGE) {
        OnNightsChanged();
        return 1;
    }
    if (LOWORD(wParam) == kStay && HIWORD(wParam) == BN_CLICKED) {
        OnStay();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
