/*
 * Sells lottery tickets in two dialogs that share the first number through the town manager: the
 * number dialog stores it and the ticket dialog reads it back, so the number has to be chosen
 * first. In the ticket dialog Recompute derives the maximum, the price and the number range from
 * the gold and the count, and ShowAmounts only prints the stored gold and price, so it must run
 * after Recompute. Gold is paid and the count stored in OnOK alone.
 */
#include "dialogs/lottery_dlgs.h"

#include <algorithm>

#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr UINT kNumberTemplate = 453;
constexpr UINT kTicketTemplate = 454;
constexpr int kEdit = 1011;
constexpr int kGoldText = 1057;
constexpr int kPriceText = 1058;
constexpr int kMostText = 1059;
constexpr int kNumbersText = 1060;
constexpr int kUpDown = 1067;
constexpr int kTicketPrice = 100;
constexpr int kMostTickets = 100;
constexpr int kLastNumber = 999;

const char* const FullWidthDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

}  // namespace

// Builds the text from the last digit forwards: 305 gives 5, then 05, then 305. The loop runs at
// least once, so 0 still yields one digit; negative numbers are shown as 0.
CString FullWidthNumber(int number)
{
    if (number < 0) number = 0;
    CString digits;
    do {
        digits = CString(FullWidthDigits[number % 10]) + digits;
        number /= 10;
    } while (number > 0);
    return digits;
}

CLotteryNumberDlg::CLotteryNumberDlg(CWnd* parent) : CDialog(kNumberTemplate, parent) {}

BOOL CLotteryNumberDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nNumber = 1;
    ShowNumber();
    return 1;
}

void CLotteryNumberDlg::ShowNumber()
{
    CString text;
    text.Format("%ld", static_cast<long>(m_nNumber));
    SetDlgItemText(kEdit, text);
}

void CLotteryNumberDlg::OnChangeNumber()
{
    BOOL number = 0;
    const int value = static_cast<int>(GetDlgItemInt(kEdit, &number, 1));
    // Text that is not a number counts as 0, which OnOK refuses. No complaint is made here, so the
    // field may be empty for a moment while the player types.
    m_nNumber = number ? value : 0;
}

void CLotteryNumberDlg::OnOK()
{
    if (m_nNumber < 1 || m_nNumber > kLastNumber) {
        ShowInfoBox("可輸入的數字從１到９９９。", "確定");
        m_nNumber = 1;
        ShowNumber();
        // The dialog stays open with the number back at 1, and nothing is stored.
        return;
    }
    if (CGame* game = GetGame(); game && game->m_pTowns) game->m_pTowns->SetLotteryFirstNumber(m_nNumber);
    EndDialog(IDOK);
}

BOOL CLotteryNumberDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kEdit && HIWORD(wParam) == EN_CHANGE) {
        OnChangeNumber();
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

CLotteryTicketDlg::CLotteryTicketDlg(CWnd* parent) : CDialog(kTicketTemplate, parent) {}

void CLotteryTicketDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kUpDown, m_wndUpDown);
}

void CLotteryTicketDlg::Recompute()
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster || !game->m_pTowns) return;
    const CCharRoster& roster = *game->m_pRoster;
    m_nGold = roster.PlayerIndex >= 0 ? static_cast<int>(roster.Record(roster.PlayerIndex).Gold) : 0;
    m_nFirstNumber = game->m_pTowns->GetLotteryFirstNumber();
    // The least of what the gold pays for, the limit per purchase and the numbers left up to 999.
    // With 2550 gold and first number 990 these are 25, 100 and 10, so 10 tickets, the last being
    // number 999.
    m_nMaximum = std::min({m_nGold / kTicketPrice, kMostTickets, kLastNumber + 1 - m_nFirstNumber});
    // The numbers left turn negative when the first number is above 1000; the maximum then counts
    // as none.
    if (m_nMaximum < 0) m_nMaximum = 0;
    const bool valid = m_nCount >= 1 && m_nCount <= m_nMaximum;
    // While the count is out of range the price shown is that of the maximum: with 10 possible and
    // 12 entered, 1000.
    m_nPrice = (valid ? m_nCount : m_nMaximum) * kTicketPrice;
    SetDlgItemText(kMostText, FullWidthNumber(m_nMaximum) + "張,最多只可買這麼多張");
    CString numbers = "買到的彩券號碼是" + FullWidthNumber(m_nFirstNumber);
    if (m_nCount == 1) {
        numbers += "號。";
    } else {
        // Both ends are included: 5 tickets from number 120 end at 124.
        const int last = m_nFirstNumber + (valid ? m_nCount : m_nMaximum) - 1;
        numbers += "號，" + FullWidthNumber(last) + "號。";
    }
    SetDlgItemText(kNumbersText, numbers);
}

void CLotteryTicketDlg::ShowAmounts()
{
    CString text;
    text.Format("%ld", static_cast<long>(m_nGold));
    SetDlgItemText(kGoldText, text);
    text.Format("%ld", static_cast<long>(m_nPrice));
    SetDlgItemText(kPriceText, text);
}

BOOL CLotteryTicketDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Recompute();
    // A player who can't pay for one ticket gets an empty range: 1-0.
    m_wndUpDown.SetRange(1, m_nMaximum);
    m_wndUpDown.SetPos(m_nCount);
    ShowAmounts();
    return 1;
}

void CLotteryTicketDlg::OnChangeCount()
{
    // A change notice can also arrive while the controls are being set up; without this test it
    // could bring up the message before the dialog is seen.
    if (!IsWindowVisible()) return;
    BOOL number = 0;
    const int value = static_cast<int>(GetDlgItemInt(kEdit, &number, 1));
    if (!number || value < 1 || value > m_nMaximum) {
        CString text;
        text.Format("可買進的數量是%d張到%d張。", 1, m_nMaximum);
        ShowInfoBox(text, "確定");
        // The count goes back to 1 even when the maximum is 0, so it can still be out of range
        // afterwards; OnOK checks it again for that reason.
        m_nCount = 1;
        m_wndUpDown.SetPos(1);
    } else {
        m_nCount = value;
    }
    // Needed after both branches, since the price and the last number depend on the count.
    Recompute();
    if (number) ShowAmounts();
}

void CLotteryTicketDlg::OnOK()
{
    // With a maximum of 0 no count can pass, so the purchase below is reached only with at least
    // one ticket paid for.
    if (m_nCount < 1 || m_nCount > m_nMaximum) {
        ShowInfoBox("不能購買所輸入張數的彩券。", "確定");
        if (m_nMaximum == 0) {  // not one ticket can be paid for: nothing is bought
            EndDialog(IDCANCEL);
            return;
        }
        m_nCount = 1;
        Recompute();
        ShowAmounts();
        return;
    }
    CGame* game = GetGame();
    if (game && game->m_pTowns && game->m_pRoster) {
        game->m_pTowns->SetLotteryTicketCount(m_nCount);
        // The price is the one from the last Recompute, so whatever changes m_nCount has to call
        // Recompute before the purchase.
        game->m_pRoster->PayGold(game->m_pRoster->PlayerIndex, m_nPrice);
    }
    Screen().RefreshWindows(UPDATE_STATE);
    EndDialog(IDOK);
}

BOOL CLotteryTicketDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kEdit && HIWORD(wParam) == EN_CHANGE) {
        OnChangeCount();
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}
