/*
 * Two pages working on the items a player carries: one sells them, the other has them improved at
 * a cost. Both list only the slots the current facility deals with and keep the bag slot as row
 * id, so row and slot differ once an item is skipped. CurrentFacility is asked for each list and
 * action and decides the categories, the costs and the roster call. After a sale or an improvement
 * the ids are rebuilt, since slots or costs may have changed.
 */
#include "dialogs/shop_sell_page.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "adventure/town_manager.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

constexpr int kList = 1000;
constexpr int kTabStop = 104;
constexpr int kCarried = 16;

// The categories each shop buys.
constexpr int kWeaponShopBuys[] = {0, 1, 2, 3, 10, 20, 30, 60, 70};
constexpr int kItemShopBuys[] = {60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170};
constexpr int kTempleBuys[] = {40, 41, 42, 43, 44, 45, 46, 50, 60, 70};

template <size_t N>
bool Holds(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Serves both pages: the amount is the selling price on one and the cost of the improvement on the
// other.
CString ItemRow(const ItemRecord& item, int amount)
{
    CString name;
    GetGame()->m_pItems->FormatItemName(name, item);
    CString figure;
    figure.Format("%d", amount);
    CString row;
    row.Format("%s\t%8sG", static_cast<const char*>(name), static_cast<const char*>(figure));
    return row;
}

}  // namespace

CShopSellPage::CShopSellPage() : CFacilityPage(138) { m_rows.Clear(); }

// Categories 60 and 70 are bought by all three shops, 50 only by the temple. Another kind of
// facility buys nothing, which leaves the list empty.
bool CShopSellPage::ShopBuysCategory(int facilityKind, int category)
{
    switch (facilityKind) {
    case FACILITY_WEAPON_SHOP: return Holds(kWeaponShopBuys, category);
    case FACILITY_ITEM_SHOP: return Holds(kItemShopBuys, category);
    case FACILITY_TEMPLE: return Holds(kTempleBuys, category);
    default: return false;
    }
}

void CShopSellPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

// Without lines only the ids are counted again and the list box stays untouched, so the caller
// must already have removed the row of the sold item.
void CShopSellPage::BuildList(bool withLines)
{
    m_rows.count = 0;
    std::fill(std::begin(m_rows.ids), std::end(m_rows.ids), -1);
    m_rows.selectedId = -1;
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    const int kind = CurrentFacility();
    const CharRecord& seller = game->m_pRoster->Record(m_nPlayer);
    for (int slot = 0; slot < kCarried; ++slot) {
        const ItemRecord& item = seller.Items[slot];
        if (item.Id == -1 || !ShopBuysCategory(kind, item.Category)) continue;
        // The shop pays half the town's price, rounded down: an item priced at 75 brings 37.
        if (withLines) m_wndList.AddString(ItemRow(item, game->m_pTowns->GetItemPrice(m_nTown, item) / 2));
        m_rows.Push(slot);
    }
}

BOOL CShopSellPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_wndList.ResetContent();
    m_wndList.SetTabStops(kTabStop);
    BuildList(true);
    ShowGold();
    return 1;
}

void CShopSellPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    const int id = roster.Record(m_nPlayer).Items[m_rows.selectedId].Id;
    // Ids 261 to 263 are turned away before anything changes, and the base handler is not reached.
    if (id >= 261 && id <= 263) {
        ShowMessage("高手的證明不能販賣。", "確定");
        return;
    }
    roster.SellItem(m_nTown, CurrentFacility(), m_nPlayer, m_rows.selectedId);
    Screen().PlayEffect(857, 0);
    // The bag closes up behind the sold item: the ids are counted again.
    const int row = m_rows.selectedRow;
    m_wndList.DeleteString(row);
    // With ids 0, 2 and 5, selling row 1 empties slot 2 and the last item moves from slot 5 to 4,
    // so the recount gives 0 and 4. The old ids would sell the wrong item next.
    BuildList(false);
    // The same row now holds the item that followed the sold one, so the player can go on selling.
    // If the last row was sold there is no id left at that place, and the selection is dropped.
    m_rows.Select(row);
    if (m_rows.selectedId != -1) {
        m_wndList.SetCurSel(row);
    } else {
        m_rows.selectedRow = -1;
    }
    ShowGold();
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
    CFacilityPage::OnOK();
}

void CShopSellPage::OnExplain()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    game->m_pItems->ExplainItem(game->m_pRoster->Record(m_nPlayer).Items[m_rows.selectedId]);
}

void CShopSellPage::OnRowChosen() { m_rows.Select(m_wndList.GetCurSel()); }

CShopPowerupPage::CShopPowerupPage() : CFacilityPage(139)
{
    m_rows.Clear();
    CGame* game = Game();
    // The nation is read once, while the page is built, and later goes into both the temple's cost
    // and its improvement. The two must use the same value, or the price shown would not be that
    // of the work done.
    if (game && game->m_pTowns && m_nTown >= 0) m_nNation = game->m_pTowns->GetTownNation(m_nTown);
}

void CShopPowerupPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

void CShopPowerupPage::BuildList()
{
    m_wndList.ResetContent();
    m_rows.Clear();
    m_wndList.SetTabStops(kTabStop);
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    const CCharRoster& roster = *game->m_pRoster;
    const int kind = CurrentFacility();
    for (int slot = 0; slot < kCarried; ++slot) {
        int cost = 0;
        if (kind == FACILITY_WEAPON_SHOP) {
            cost = roster.GetStrengthenCost(m_nPlayer, slot);
        } else if (kind == FACILITY_TEMPLE) {
            cost = roster.GetEnhanceCost(m_nPlayer, slot, m_nNation);
        }
        // A cost of 0 or less means the slot cannot be improved here. The cost starts at 0, so any
        // other facility lists nothing.
        if (cost <= 0) continue;
        m_wndList.AddString(ItemRow(roster.Record(m_nPlayer).Items[slot], cost));
        m_rows.Push(slot);
    }
    ShowGold();
}

BOOL CShopPowerupPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    BuildList();
    return 1;
}

void CShopPowerupPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    const int kind = CurrentFacility();
    const int slot = m_rows.selectedId;
    bool improved = false;
    if (kind == FACILITY_WEAPON_SHOP) {
        improved = roster.StrengthenItem(m_nPlayer, slot);
    } else if (kind == FACILITY_TEMPLE) {
        improved = roster.EnhanceItem(m_nPlayer, slot, m_nNation);
    }
    // After a failed improvement the list and its selection stay as they were, with no sound.
    if (!improved) {
        CFacilityPage::OnOK();
        return;
    }
    Screen().PlayEffect(kind == FACILITY_WEAPON_SHOP ? 942 : 853, 0);
    // Must come before BuildList, which clears the selection that OnExplain reads.
    OnExplain();
    const int count = m_rows.count;
    const int row = m_wndList.GetCurSel();
    BuildList();
    // The row is selected again only if the number of rows is unchanged. If the improved item
    // dropped out, say from 5 rows to 4, the old row number would stand for a different item, so
    // nothing is selected.
    if (m_rows.count == count && row >= 0) {
        m_wndList.SetCurSel(row);
        m_rows.Select(row);
    }
    CFacilityPage::OnOK();
}

void CShopPowerupPage::OnExplain()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    game->m_pItems->ExplainItem(game->m_pRoster->Record(m_nPlayer).Items[m_rows.selectedId]);
}

void CShopPowerupPage::OnRowChosen() { m_rows.Select(m_wndList.GetCurSel()); }
