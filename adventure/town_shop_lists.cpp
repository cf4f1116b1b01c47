// The shops' lists of item ids: sorting, items added one at a time, and the
// searches over every town's shops.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "adventure/town_manager.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "resources/item_table.h"

namespace {

// The order in which a shop shows its categories.
const int32_t kShopCategoryOrder[] = {0,  1,  2,  3,  10, 20, 30,  40,  41,  42,  43,  44,  45,  46, 50,
                                      60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 200};

int32_t* ExtraList(TownRecord& record, int shopKind)
{
    switch (shopKind) {
    case FACILITY_WEAPON_SHOP:
        return record.WeaponShop.Extra;
    case FACILITY_ITEM_SHOP:
        return record.ItemShop.Extra;
    case FACILITY_TEMPLE:
        return record.Temple.Extra;
    default:
        return nullptr;
    }
}

// The whole list is compared without an early end, so that it is compared
// several entries at a time.
bool Holds(const int32_t list[256], int id)
{
    int found = 0;
    for (int i = 0; i < 256; ++i)
        found |= list[i] == id;
    return found != 0;
}

}  // namespace

// By ascending price, equal prices keeping their order, then grouped by the
// category order.
void SortShopList(int32_t* list, int count)
{
    const CItemCatalog& items = *GetGame()->m_pItems;
    struct Entry {
        int32_t id;
        int price;
        int category;
    };
    // Empty entries sort first and are dropped by the grouping: they are
    // left out from the start.
    std::vector<Entry> sorted;
    for (int i = 0; i < count; ++i) {
        if (list[i] == -1)
            continue;
        ItemRecord record;
        items.GetItemRecord(record, list[i]);
        sorted.push_back({list[i], items.ComputePrice(record), record.Category});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.price < b.price; });
    int filled = 0;
    for (int i = 0; i < count; ++i)
        list[i] = -1;
    for (int wanted : kShopCategoryOrder) {
        for (const Entry& entry : sorted) {
            if (entry.category == wanted)
                list[filled++] = entry.id;
        }
    }
}

void SortIntList(int32_t list[256])
{
    std::sort(list, list + 256);
}

void CTownManager::SortShopLists(ShopBlock& shop)
{
    SortShopList(shop.Stock, 256);
    SortShopList(shop.Extra, 256);
}

bool CTownManager::AddShopItem(int town, int shopKind, int id)
{
    int32_t* list = ExtraList(Town(town), shopKind);
    if (!list)
        return false;
    for (int i = 0; i < 256; ++i) {
        if (list[i] == -1) {
            list[i] = id;
            SortIntList(list);
            GetGame()->m_pItems->SetItemPresent(id, 1);
            return true;
        }
    }
    SortIntList(list);
    return false;
}

void CTownManager::RemoveShopItem(int town, int shopKind, int id)
{
    int32_t* list = ExtraList(Town(town), shopKind);
    if (!list)
        return;
    for (int i = 0; i < 256; ++i) {
        if (list[i] == id) {
            list[i] = -1;
            break;
        }
    }
    SortIntList(list);
}

int CTownManager::FindTownSellingItem(int id) const
{
    for (int town = 0; town < kTownTotal; ++town) {
        if (IsItemInTownShops(town, id))
            return town;
    }
    return -1;
}

bool CTownManager::IsItemInTownShops(int town, int id) const
{
    const TownRecord& record = Town(town);
    return Holds(record.WeaponShop.Extra, id) || Holds(record.ItemShop.Extra, id) || Holds(record.Temple.Extra, id);
}

int CTownManager::FindShopOfItem(int id, int& entry) const
{
    for (int town = 0; town < kTownTotal; ++town) {
        const TownRecord& record = Town(town);
        for (int i = 0; i < 256; ++i) {
            entry = i;
            if (record.WeaponShop.Extra[i] == id)
                return FACILITY_WEAPON_SHOP;
            if (record.ItemShop.Extra[i] == id)
                return FACILITY_ITEM_SHOP;
            if (record.Temple.Extra[i] == id)
                return FACILITY_TEMPLE;
        }
    }
    entry = -1;
    return -1;
}

// Asked many times a day by shopping adventurers: the category comes
// straight from the item table, and the search ends where all three sorted
// lists have ended.
int CTownManager::FindShopItemOfCategory(int town, int category) const
{
    if (category == 200 || town < 0 || town >= kTownTotal)
        return -1;
    const TownRecord& record = Town(town);
    for (int i = 0; i < 256; ++i) {
        bool listed = false;
        for (const ShopBlock* shop : {&record.WeaponShop, &record.ItemShop, &record.Temple}) {
            const int id = shop->Stock[i];
            listed = listed || id != -1;
            if (id >= 0 && id < resources::kItemTableSize && resources::kItemTable[id].Category == category)
                return id;
        }
        if (!listed)
            break;
    }
    return -1;
}
