// Buying and selling in the town shops, by the player and by adventurers.
#include <cstdint>

#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"

namespace {

// Characters that sell what they don't need: idle, in no request, anyone
// but the player (his party included).
constexpr int kSellersFilter = CharFilterNoRequest | CharFilterIdle | CharFilterAlone | CharFilterFollower
    | CharFilterLeader | CharFilterPlayerParty;

// The shop that buys items of the category, 0 for none.
int ShopBuyingCategory(int category)
{
    if ((category >= CategorySmallWeapon && category <= CategoryMissileWeapon) || category == CategoryShield
        || category == CategoryHelmet || category == CategoryArmour)
        return FACILITY_WEAPON_SHOP;
    if ((category >= CategoryRing && category <= CategoryBelt) || category == CategoryMagicMedium)
        return FACILITY_TEMPLE;
    if (category == CategoryEnemySearch || category == CategoryTreasureSearch)
        return FACILITY_ITEM_SHOP;
    return 0;
}

}  // namespace

bool CCharRoster::BuyItem(int town, int shopKind, int buyer, ItemRecord item)
{
    CGame& game = *GetGame();
    const int price = game.m_pTowns->GetItemPrice(town, item);
    if (static_cast<uint32_t>(Record(buyer).Gold) < static_cast<uint32_t>(price)) {
        if (buyer == PlayerIndex)
            ShowNotEnoughMoney();
        return false;
    }
    if (AddItem(buyer, item, 0) == -1) {
        if (buyer == PlayerIndex)
            ShowCannotAddMore();
        return false;
    }
    PayGold(buyer, price);
    if (game.m_pItems->IsUniqueItem(item.Id))
        game.m_pTowns->RemoveShopItem(town, shopKind, item.Id);
    game.m_pScenarios->CheckAllAccomplished();
    return true;
}

bool CCharRoster::BuyItemById(int town, int shopKind, int buyer, int id)
{
    ItemRecord item;
    GetGame()->m_pItems->GetItemRecord(item, id);
    if (item.Id == -1)
        return false;
    return BuyItem(town, shopKind, buyer, item);
}

// Half the price goes to the seller; a purse that would pass the cap is
// filled to it.
void CCharRoster::SellFromSlot(int town, int seller, int slot, bool backToStock, int shopKind)
{
    CGame& game = *GetGame();
    const ItemRecord item = Record(seller).Items[slot];
    if (item.Id == -1)
        return;
    const uint32_t price = static_cast<uint32_t>(game.m_pTowns->GetItemPrice(town, item));
    RemoveItemAt(seller, slot);
    const long long sum = static_cast<long long>(Record(seller).Gold) + price / 2;
    Record(seller).Gold = sum > kMaxGold ? kMaxGold : static_cast<int32_t>(sum);
    if (backToStock && game.m_pItems->IsUniqueItem(item.Id))
        game.m_pTowns->AddShopItem(town, shopKind, item.Id);
    game.m_pScenarios->OnItemSold(seller, item.Id);
}

void CCharRoster::SellItem(int town, int shopKind, int seller, int slot)
{
    if (slot < 0 || slot >= kCarriedSlots)
        return;
    SellFromSlot(town, seller, slot, true, shopKind);
}

void CCharRoster::RunNpcSelling()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (MatchesFilter(index, kSellersFilter))
            SellSurplusItems(index);
    }
}

// A sale empties the slot and the bag closes up, so the same slot is looked
// at again; equal items stand together in the sorted bag.
void CCharRoster::SellSurplusItems(int index)
{
    const int town = Record(index).CurrentTown;
    if (town < 0 || town >= kTownCount)
        return;
    const CTownManager& towns = *GetGame()->m_pTowns;
    const CItemCatalog& items = *GetGame()->m_pItems;
    int slot = 0;
    while (slot < kCarriedSlots) {
        const CharRecord& record = Record(index);
        const ItemRecord& item = record.Items[slot];
        const int shop = item.Id == -1 ? 0 : ShopBuyingCategory(item.Category);
        bool sell = shop != 0 && !items.IsUniqueItem(item.Id) && !IsSlotEquipped(index, slot)
            && towns.HasFacility(town, shop);
        if (sell && item.Category == CategoryMagicMedium) {
            const bool firstOfId = slot == 0 || record.Items[slot - 1].Id != item.Id;
            const bool magicUser = record.FirstClass == ClassMagic || record.FirstClass == ClassPriest
                || record.SecondClass == ClassMagic || record.SecondClass == ClassPriest;
            sell = !(firstOfId && magicUser);
        }
        if (sell)
            SellFromSlot(town, index, slot, false, shop);
        else
            ++slot;
    }
}
