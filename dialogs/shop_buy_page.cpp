/*
 * Sells a shop's goods and lets the player try to steal them. OnSetActive gathers the goods in a
 * ShopBlock, from a royal dealer, a travelling vendor or the town's own shop, and gives each row
 * an id in m_rows. Goods from Stock keep their item id, goods from Extra get kExtraBase added;
 * buying, explaining and shoplifting all undo that offset. Stock rows stay after a sale, while an
 * Extra row is removed.
 */
#include "dialogs/shop_buy_page.h"

#include <algorithm>
#include <iterator>

#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/random.h"
#include "dialogs/shop_sheet.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

constexpr int kList = 1000;
constexpr int kShoplift = 1010;
constexpr int kExtraBase = 1000;
constexpr int kVendorPriceTown = 16;
constexpr int kTabStop = 104;

void ClearShop(ShopBlock& shop)
{
    // An empty place is -1 and not 0, because 0 is an item id; a zeroed block would offer item 0
    // in every place.
    std::fill(std::begin(shop.Stock), std::end(shop.Stock), -1);
    std::fill(std::begin(shop.Extra), std::end(shop.Extra), -1);
}

}  // namespace

CShopBuyPage::CShopBuyPage() : CFacilityPage(137) { m_rows.Clear(); }

void CShopBuyPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

bool CShopBuyPage::AtVendorStall() const
{
    const auto* sheet = dynamic_cast<const CShopSheet*>(GetParentSheet());
    return sheet && sheet->IsTravellingVendor;
}

// Composes the royal dealer's goods from the four nations' influence in the town. It runs on each
// activation with a new random bonus, so the choice can differ between visits.
void CShopBuyPage::BuildRoyalStock(ShopBlock& shop, int town)
{
    ClearShop(shop);
    const CGame& game = *GetGame();
    int level[4];
    game.m_pTowns->GetInfluence(level, town);
    const int nation = game.m_pTowns->GetTownNation(town);
    const bool ofANation = nation >= 0 && nation < 4;
    // Only the town's own nation gets the bonus of up to 150, and the sum is held at 1000.
    if (ofANation) level[nation] = std::min(level[nation] + RandomRange(0, 150), 1000);
    // Turns influence into levels 0 to 9: 450 with a bonus of 100 is 550 and gives 5, and 1000
    // gives 9. The cap above keeps the own nation from passing 9.
    for (int& value : level) value /= 101;
    int count = 0;
    auto offer = [&](int id) {
        ItemRecord item;
        game.m_pItems->GetItemRecord(item, id);
        if (count >= 256 || item.Id == -1 || item.Category == 200 || item.Unique == 1) return;
        for (int k = 0; k < 4; ++k) {
            // One nation's level falling short is enough to leave the item out; all four
            // requirements must be met.
            if (item.NationLevel[k] > level[k]) return;
        }
        shop.Stock[count++] = id;
    };
    for (int id = 0; id <= 255; ++id) {
        // Takes the first 24 ids of every 64: 0-23, 64-87, 128-151 and 192-215.
        if (id % 64 < 24) offer(id);
    }
    for (int id = 302; id <= 413; ++id) {
        // From 302 on the ids run in four blocks of 28, and the first 12 of each are tried.
        if ((id - 302) % 28 < 12) offer(id);
    }
    for (int j = 0; j < 4 && ofANation; ++j) {
        // The last four ids of the nation's own block, added without a level test: nation 2 gives
        // 382 to 385. The loop above stops at offset 11 of a block, so they are not listed twice.
        if (count < 256) shop.Stock[count++] = 326 + 28 * nation + j;
    }
    CTownManager::SortShopLists(shop);
}

void CShopBuyPage::BuildVendorStock(ShopBlock& shop)
{
    ClearShop(shop);
    const CTravelingVendors& vendors = *GetGame()->m_pVendors;
    const int vendor = vendors.OfferedVendor;
    // Without a valid vendor the block stays empty and the page shows no goods.
    if (vendor >= 0 && vendor < 4) std::copy(vendors.Vendors[vendor].Goods, vendors.Vendors[vendor].Goods + 5, shop.Stock);
    CTownManager::SortShopLists(shop);
}

BOOL CShopBuyPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_rows.Clear();
    m_wndList.ResetContent();
    m_wndList.SetTabStops(kTabStop);
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return 1;
    const auto* sheet = dynamic_cast<const CShopSheet*>(GetParentSheet());
    const int kind = CurrentFacility();
    ShopBlock shop{};
    ClearShop(shop);
    bool mayShoplift = false;
    // The sheet's flags are asked before the facility kind, so a dealer or vendor replaces the
    // usual stock. Shoplifting stays off for both, and at the inn.
    if (sheet && sheet->IsRoyalDealer) {
        BuildRoyalStock(shop, m_nTown);
    } else if (sheet && sheet->IsTravellingVendor) {
        BuildVendorStock(shop);
    } else if (kind == FACILITY_INN || kind == FACILITY_WEAPON_SHOP) {
        game->m_pTowns->CopyWeaponShop(shop, m_nTown);
        mayShoplift = kind == FACILITY_WEAPON_SHOP;
    } else if (kind == FACILITY_ITEM_SHOP) {
        game->m_pTowns->CopyItemShop(shop, m_nTown);
        mayShoplift = true;
    } else if (kind == FACILITY_TEMPLE) {
        game->m_pTowns->CopyTempleShop(shop, m_nTown);
        mayShoplift = true;
    }
    if (CWnd* button = GetDlgItem(kShoplift)) button->EnableWindow(mayShoplift);
    // The vendor's goods are priced under a town number of their own. OnOK has to pass the same
    // number, or the price charged could differ from the one listed.
    const int priceTown = sheet && sheet->IsTravellingVendor ? kVendorPriceTown : m_nTown;
    auto addRow = [&](int id, int town, int rowId) {
        CString name;
        game->m_pItems->GetItemName(name, id);
        CString price;
        price.Format("%d", game->m_pTowns->GetItemPriceById(town, id));
        CString row;
        row.Format("%s\t%8sG", static_cast<const char*>(name), static_cast<const char*>(price));
        m_wndList.AddString(row);
        m_rows.Push(rowId);
    };
    for (int id : shop.Stock) {
        if (id != -1) addRow(id, priceTown, id);
    }
    for (int id : shop.Extra) {
        // An Extra item 40 gets row id 1040, so the same item can also stand in Stock as 40 and
        // the two rows stay apart.
        if (id != -1) addRow(id, m_nTown, id + kExtraBase);
    }
    ShowGold();
    return 1;
}

void CShopBuyPage::OnOK()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    const int kind = CurrentFacility();
    const int id = m_rows.selectedId;
    if (id < kExtraBase) {
        const int town = AtVendorStall() ? kVendorPriceTown : m_nTown;
        if (roster.BuyItemById(town, kind, m_nPlayer, id)) Screen().PlayEffect(854, 0);
    } else if (roster.BuyItemById(m_nTown, kind, m_nPlayer, id - kExtraBase)) {
        Screen().PlayEffect(854, 0);
        // An Extra piece is gone once bought, so its row goes too; the sound plays only when the
        // purchase succeeded.
        RemoveChosenRow(m_wndList, m_rows);
    }
    ShowGold();
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE, GetParentSheet());
    CFacilityPage::OnOK();
}

void CShopBuyPage::OnExplain()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    const int id = m_rows.selectedId;
    game->m_pItems->ExplainItemById(id >= kExtraBase ? id - kExtraBase : id);
}

void CShopBuyPage::OnShoplift()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    const int id = m_rows.selectedId;
    const bool extra = id >= kExtraBase;
    // A failed attempt leaves the list as it is and ends without a refresh from here.
    if (!game->m_pRoster->ShopliftById(m_nTown, CurrentFacility(), m_nPlayer, extra ? id - kExtraBase : id)) {
        CFacilityPage::OnOK();
        return;
    }
    if (extra) {
        RemoveChosenRow(m_wndList, m_rows);
    } else {
        Screen().PlayEffect(954, 0);
    }
    if (CWindowManager* manager = Manager()) {
        // The refresh depends on the facility window still being registered after the theft.
        if (CWnd* sheet = manager->m_windows[WND_TOWN_FACILITY]) manager->RefreshWindows(UPDATE_STATE, sheet);
    }
    CFacilityPage::OnOK();
}

void CShopBuyPage::OnRowChosen() { m_rows.Select(m_wndList.GetCurSel()); }

BOOL CShopBuyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kShoplift && HIWORD(wParam) == BN_CLICKED) {
        OnShoplift();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
