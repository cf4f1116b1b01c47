/*
 * Shows the house's size, the player's gold and the price of the next size, and extends the house
 * when the button is pressed. OnOK leaves the extension to the roster, records it in the chronicle
 * if it succeeded, then runs OnSetActive again so that the figures and the button match the new
 * state.
 */
#include "dialogs/house_extend_page.h"

#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/wnd.h"

using namespace platform;

namespace {

constexpr int kSizeName = 1036;
constexpr int kGold = 1029;
constexpr int kPrice = 1038;
constexpr int kExtensionSurcharge = 10000;
constexpr int kLargestSize = 2;

const char* SizeName(int size)
{
    switch (size) {
    case 0: return "寒酸的房子";
    case 1: return "一般的房子";
    case 2: return "豪華的房子";
    default: return "顯示房屋的名字";
    }
}

}  // namespace

CHouseExtendPage::CHouseExtendPage() : CFacilityPage(164) {}

BOOL CHouseExtendPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return 1;
    if (game->m_pTowns) game->m_pTowns->RedrawTownView(1);
    const CCharRoster& roster = *game->m_pRoster;
    CString text;
    text.Format("%ld", static_cast<long>(roster.Record(m_nPlayer).Gold));
    SetDlgItemText(kGold, text);
    const int size = roster.GetHouseSize(m_nPlayer);
    // Sizes 0 and 1 can still grow. If their prices were 20000 and 50000, going from 0 to 1 would
    // show 50000 - 20000 + 10000 = 40000. Other sizes show 0, which also keeps size + 1 from going
    // past the largest.
    const int price = size == 0 || size == 1
                          ? CCharRoster::GetHousePrice(size + 1) - CCharRoster::GetHousePrice(size) + kExtensionSurcharge
                          : 0;
    text.Format("%ld", static_cast<long>(price));
    SetDlgItemText(kPrice, text);
    SetDlgItemText(kSizeName, SizeName(size));
    if (size == kLargestSize) {
        if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(0);
    }
    return 1;
}

void CHouseExtendPage::OnOK()
{
    CGame* game = Game();
    if (game && m_nPlayer >= 0 && game->m_pRoster->ExtendHouse(m_nPlayer) == 1) {
        // The setters name no entry, so they follow directly after the entry is added.
        game->AddHistoryEntry(HistoryExtendedHouse);
        game->SetHistoryYear(game->m_pWorld->GetYear());
        game->SetHistoryMonth(game->m_pWorld->GetMonth());
        game->SetHistoryDay(game->m_pWorld->GetDay());
        game->SetHistoryAge(game->m_pRoster->Record(m_nPlayer).Age);
    }
    CFacilityPage::OnOK();
    OnSetActive();
}
