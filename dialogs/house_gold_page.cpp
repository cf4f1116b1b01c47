/*
 * Moves gold between the player's purse and the deposit at the house. The spin control supplies
 * the amount, the roster carries out the transfer, and ShowFigures then reads both balances back,
 * so the page keeps no totals of its own. Amount outlasts a change of page and is put back into
 * the control on activation.
 */
#include "dialogs/house_gold_page.h"

#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr int kGold = 1029;
constexpr int kDeposit = 1030;
constexpr int kAmountEdit = 1036;
constexpr int kDepositButton = 1037;
constexpr int kWithdrawButton = 1038;
constexpr int kAmountUpDown = 1072;
constexpr int kLeast = 1;
constexpr int kMost = 10000;
constexpr int kFallback = 1000;

}  // namespace

CHouseGoldPage::CHouseGoldPage() : CFacilityPage(161) {}

void CHouseGoldPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAmountUpDown, m_wndAmount);
}

void CHouseGoldPage::ShowFigures()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    const CCharRoster& roster = *game->m_pRoster;
    CString text;
    text.Format("%ld", static_cast<long>(roster.Record(m_nPlayer).Gold));
    SetDlgItemText(kGold, text);
    text.Format("%ld", static_cast<long>(roster.GetBankDeposit(m_nPlayer)));
    SetDlgItemText(kDeposit, text);
}

BOOL CHouseGoldPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    // The range is set before the position so that the position is judged against 1 to 10000 and
    // not the control's default range.
    m_wndAmount.SetRange(kLeast, kMost);
    m_wndAmount.SetPos(Amount);
    ShowFigures();
    if (CGame* game = Game(); game && game->m_pTowns) game->m_pTowns->RedrawTownView(1);
    return 1;
}

// The amount is read from the control at the click. The roster's result is not examined; the
// figures are read again afterwards and show whatever was really moved.
void CHouseGoldPage::OnDeposit()
{
    Amount = m_wndAmount.GetPos();
    if (CGame* game = Game(); game && m_nPlayer >= 0)
        game->m_pRoster->DepositGold(m_nPlayer, static_cast<unsigned>(Amount));
    ShowFigures();
}

void CHouseGoldPage::OnWithdraw()
{
    Amount = m_wndAmount.GetPos();
    if (CGame* game = Game(); game && m_nPlayer >= 0)
        game->m_pRoster->WithdrawGold(m_nPlayer, static_cast<unsigned>(Amount));
    ShowFigures();
}

void CHouseGoldPage::OnAmountChanged()
{
    // Setting up the control can also raise change notices. Those arriving while the page is
    // hidden are ignored, so they can't overwrite the remembered Amount.
    if (!IsWindowVisible()) return;
    bool number = false;
    // The limits and the fallback of 1000 go to the shared reader, which reports through number
    // whether the figures should be refreshed.
    Amount = ReadTypedNumber(kAmountEdit, m_wndAmount, kLeast, kMost, kFallback, "能給的金額是%dG到%dG。", number);
    if (number) ShowFigures();
}

BOOL CHouseGoldPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kAmountEdit && code == EN_CHANGE) {
        OnAmountChanged();
        return 1;
    }
    if (id == kDepositButton && code == BN_CLICKED) {
        OnDeposit();
        return 1;
    }
    if (id == kWithdrawButton && code == BN_CLICKED) {
        OnWithdraw();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
