/*
 * Moves items between the player's bag and one of two stores in the house. The base page holds the
 * lists, the selection and the command handling, while the derived pages supply the roster calls
 * for reading a slot, putting in and taking out. Rows are tied to slots by m_houseSlots and
 * m_carriedSlots, which must be rebuilt or trimmed together with their list boxes. After a
 * successful move both lists are brought up to date, then the other windows and the house picture.
 */
#include "dialogs/house_item_pages.h"

#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr int kHouseSlots = 64;

}  // namespace

CHouseItemsPage::CHouseItemsPage(const Controls& controls) : CFacilityPage(controls.templateId), m_ids(controls)
{
    m_houseSlots.Clear();
    m_carriedSlots.Clear();
}

void CHouseItemsPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, m_ids.houseList, m_wndHouse);
    DDX_Control(pDX, m_ids.bagList, m_wndBag);
}

void CHouseItemsPage::DrawHouse()
{
    if (CGame* game = Game()) game->m_pRoster->DrawHouseItems(Side());
}

// Empty slots, marked by an Id of -1, are skipped, so a row is not a slot number. With items in
// slots 0 and 3, row 1 stands for slot 3, which is why the slot is pushed right after its name is
// added.
void CHouseItemsPage::FillHouseList()
{
    m_wndHouse.ResetContent();
    m_houseSlots.Clear();
    CGame* game = Game();
    if (!game) return;
    const CCharRoster& roster = *game->m_pRoster;
    for (int slot = 0; slot < kHouseSlots; ++slot) {
        ItemRecord item;
        GetHouseItem(roster, item, slot);
        if (item.Id == -1) continue;
        CString name;
        game->m_pItems->FormatItemName(name, item);
        m_wndHouse.AddString(name);
        m_houseSlots.Push(slot);
    }
}

void CHouseItemsPage::FillBagList()
{
    m_wndBag.ResetContent();
    m_carriedSlots.Clear();
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    const CharRecord& player = game->m_pRoster->Record(m_nPlayer);
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        if (player.Items[slot].Id == -1) continue;
        CString name;
        game->m_pItems->FormatItemName(name, player.Items[slot]);
        m_wndBag.AddString(name);
        m_carriedSlots.Push(slot);
    }
}

BOOL CHouseItemsPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    DrawHouse();
    // Runs before the lists are filled, so they show the state left by whatever the derived page
    // does here.
    OnShown();
    FillHouseList();
    FillBagList();
    return 1;
}

void CHouseItemsPage::PutChosenIn()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0 || m_carriedSlots.selectedId < 0) return;
    // A refused move returns before the lists are touched, so rows and slots still agree.
    if (!PutIn(*game->m_pRoster, m_nPlayer, m_carriedSlots.selectedId)) return;
    // The bag closes up behind the item, so the rows are read again and the
    // row chosen stays chosen, now on the item that moved up into it.
    const int row = m_carriedSlots.selectedRow;
    m_wndBag.DeleteString(row);
    m_carriedSlots.Clear();
    const CharRecord& player = game->m_pRoster->Record(m_nPlayer);
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        if (player.Items[slot].Id != -1) m_carriedSlots.Push(slot);
    }
    m_carriedSlots.Select(row);
    // If the last of three rows was put away, row 2 no longer has a slot, and the selection is
    // cleared instead of pointing past the end.
    if (m_carriedSlots.selectedId != -1) {
        m_wndBag.SetCurSel(row);
    } else {
        m_carriedSlots.selectedRow = -1;
    }
    // The whole list is read again because the item's new slot is not reported back by PutIn.
    FillHouseList();
    RefreshOtherWindows();
    DrawHouse();
}

void CHouseItemsPage::TakeChosenOut()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0 || m_houseSlots.selectedId < 0) return;
    if (!TakeOut(*game->m_pRoster, m_nPlayer, m_houseSlots.selectedId)) return;
    // Only the chosen row is taken out of the house list, so the other rows keep the slots
    // recorded for them. The bag is read anew to include the item.
    RemoveChosenRow(m_wndHouse, m_houseSlots);
    FillBagList();
    RefreshOtherWindows();
    DrawHouse();
}

BOOL CHouseItemsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == m_ids.houseList && code == LBN_SELCHANGE) {
        m_houseSlots.Select(m_wndHouse.GetCurSel());
        return 1;
    }
    if (id == m_ids.bagList && code == LBN_SELCHANGE) {
        m_carriedSlots.Select(m_wndBag.GetCurSel());
        return 1;
    }
    // A double click does the same as the button. Both act on the choice stored by the selection
    // messages above, not on the list box itself.
    if ((id == m_ids.putIn && code == BN_CLICKED) || (id == m_ids.bagList && code == LBN_DBLCLK)) {
        PutChosenIn();
        return 1;
    }
    if ((id == m_ids.takeOut && code == BN_CLICKED) || (id == m_ids.houseList && code == LBN_DBLCLK)) {
        TakeChosenOut();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}

CHouseStragePage::CHouseStragePage() : CHouseItemsPage({159, 1025, 1008, 1023, 1024})
{
    // A new page object clears the mark, so the home news is told once for each time the page is
    // built and not at each return to its tab.
    if (CGame* game = Game(); game && game->m_pRoster) game->m_pRoster->SetHomeNewsShown(0);
}

void CHouseStragePage::GetHouseItem(const CCharRoster& roster, ItemRecord& out, int slot) const
{
    roster.GetStorageItem(out, slot);
}

bool CHouseStragePage::PutIn(CCharRoster& roster, int player, int carriedSlot)
{
    // The roster's answer decides whether PutChosenIn updates the page.
    return roster.StoreItem(player, carriedSlot);
}

bool CHouseStragePage::TakeOut(CCharRoster& roster, int player, int houseSlot)
{
    return roster.TakeStoredItem(player, houseSlot);
}

void CHouseStragePage::OnShown()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0 || game->m_pRoster->IsHomeNewsShown()) return;
    // Marked first: a refresh of the sheet while the news is told shows the
    // page again without telling it twice.
    game->m_pRoster->SetHomeNewsShown(1);
    // The two events are independent and both run, the departure first, so a visit can bring both.
    // The ordinary greeting follows only when both return 0.
    const int departed = RunSpouseDeparture();
    const int burgled = RunBurglaryNews();
    if (departed == 0 && burgled == 0) RunFamilyGreeting();
}

// Differs from the storage page in its template, its control ids and the roster calls below; list
// handling is inherited.
CHouseExhibitPage::CHouseExhibitPage() : CHouseItemsPage({165, 1026, 1027, 1028, 1029}) {}

void CHouseExhibitPage::GetHouseItem(const CCharRoster& roster, ItemRecord& out, int slot) const
{
    roster.GetExhibitItem(out, slot);
}

bool CHouseExhibitPage::PutIn(CCharRoster& roster, int player, int carriedSlot)
{
    return roster.ExhibitItem(player, carriedSlot);
}

bool CHouseExhibitPage::TakeOut(CCharRoster& roster, int player, int houseSlot)
{
    return roster.TakeExhibitedItem(player, houseSlot);
}
