/*
 * Sells the player one of three house sizes and shows the price of the chosen one beside the gold.
 * The radio buttons set m_nSize, which both looks up the price and goes to the roster at purchase.
 * OnSetActive settles whether the controls are open to the player at all, and OnOK runs it again
 * so that the page follows the result.
 */
#include "dialogs/shop_house_page.h"

#include "game/char_roster.h"
#include "game/game.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

namespace {

constexpr int kSmall = 1032;
constexpr int kNormal = 1033;
constexpr int kLarge = 1034;
constexpr int kPrice = 1007;

}  // namespace

CShopHousePage::CShopHousePage() : CFacilityPage(144) {}

void CShopHousePage::ShowFigures()
{
    ShowGold();
    CString text;
    text.Format("%ld", static_cast<long>(CCharRoster::GetHousePrice(m_nSize)));
    SetDlgItemText(kPrice, text);
}

BOOL CShopHousePage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    CGame* game = Game();
    const bool owner = game && game->m_pRoster && m_nPlayer >= 0 && game->m_pRoster->HasHouse(m_nPlayer);
    if (owner) {
        const int buttons[] = {IDOK, kSmall, kNormal, kLarge};
        for (int id : buttons) {
            if (CWnd* button = GetDlgItem(id)) button->EnableWindow(0);
        }
    } else {
        // The radio ids are consecutive and in size order, so the size serves as an offset: size 1
        // checks 1032 + 1 = 1033, the normal house.
        CheckRadioButton(kSmall, kLarge, kSmall + m_nSize);
    }
    ShowFigures();
    return 1;
}

void CShopHousePage::ChooseSize(int size)
{
    m_nSize = size;
    ShowFigures();
}

void CShopHousePage::OnSizeSmall() { ChooseSize(0); }

void CShopHousePage::OnSizeNormal() { ChooseSize(1); }

void CShopHousePage::OnSizeLarge() { ChooseSize(2); }

void CShopHousePage::OnOK()
{
    CGame* game = Game();
    if (game && game->m_pRoster && m_nPlayer >= 0) {
        CCharRoster& roster = *game->m_pRoster;
        roster.BuyHouse(roster.GetCurrentTown(m_nPlayer), m_nPlayer, m_nSize);
    }
    CFacilityPage::OnOK();
    // Ownership is tested anew, so a player who has just bought finds the four buttons disabled at
    // once.
    OnSetActive();
}

BOOL CShopHousePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kSmall: OnSizeSmall(); return 1;
        case kNormal: OnSizeNormal(); return 1;
        case kLarge: OnSizeLarge(); return 1;
        default: break;
        }
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
