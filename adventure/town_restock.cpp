// The towns' monthly prices and the shops' regular stock, restocked from the
// item catalogue by the nations' influence.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/world.h"

namespace {

// Sets a town's price rate from the date and refills the regular stock of its three shops.
// RebuildShopStock empties the lists, fills them through StockList and has them sorted. The fairy
// land draws a few goods from its own list, while the other towns go through the catalogue and
// take what the nations' influence allows. The record's Nation and Influence must therefore be
// current first.
const int32_t kPriceRateTable[16] = {100, 122, 131, 138, 145, 133, 128, 116, 103, 95, 89, 77, 70, 80, 85, 96};

// The fairy land's goods; entries 20-35 are its rare goods.
const int32_t kFairyStock[36] = {0,   1,   2,   11,  12,  13,  20,  22,  31,  36,  37,  40,
                                 42,  44,  100, 101, 164, 165, 228, 229, 264, 265, 266, 267,
                                 268, 269, 270, 271, 414, 415, 416, 417, 418, 419, 420, 421};

// Appends to a stock list of at most 256 entries.
struct StockList {
    // Points into the town's record and is not owned, so Add writes straight into the shop.
    int32_t* ids;
    int count = 0;

    void Add(int id)
    {
        // Goods beyond the 256th are dropped without notice.
        if (count < 256)
            ids[count++] = id;
    }
    bool Holds(int id) const
    {
        for (int i = 0; i < count; ++i) {
            if (ids[i] == id)
                return true;
        }
        return false;
    }
};

}  // namespace

void CTownManager::UpdatePriceRate(int town)
{
    if (town == kFairyTown) {
        Town(town).PriceRate = 100;
        return;
    }
    const CWorld& world = *GetGame()->m_pWorld;
    // Year 10, month 5 and town 3 give 18: entries 2 and 9, 131 and 95, average to a rate of 113.
    // The second index moves at half the pace of the first.
    const int n = world.Date.Year + world.Date.Month + town;
    Town(town).PriceRate = (kPriceRateTable[n % 16] + kPriceRateTable[(n / 2) % 16]) / 2;
}

void CTownManager::RebuildShopStock(int town)
{
    TownRecord& record = Town(town);
    for (ShopBlock* shop : {&record.WeaponShop, &record.ItemShop, &record.Temple}) {
        for (int32_t& id : shop->Stock)
            id = -1;
    }
    StockList weapons{record.WeaponShop.Stock};
    StockList goods{record.ItemShop.Stock};
    StockList temple{record.Temple.Stock};

    if (town == kFairyTown) {
        int s = RandomRange(0, 4);
        const int count = RandomRange(8, 12);
        for (int i = 0; i < count; ++i) {
            // A step of 0 stays on the same item, which is why Holds is asked before adding.
            s += RandomRange(0, 4);
            if (s >= 36)
                break;
            if (!weapons.Holds(kFairyStock[s]))
                weapons.Add(kFairyStock[s]);
        }
        // The position never goes back, so below 20 no rare item was met and one is added.
        if (s < 20) {
            const int rare = kFairyStock[20 + RandomRange(0, 15)];
            if (!weapons.Holds(rare))
                weapons.Add(rare);
        }
        SortShopLists(record.WeaponShop);
        return;
    }

    int level[4];
    for (int nation = 0; nation < 4; ++nation)
        level[nation] = record.Influence[nation] / 101;
    const int owner = record.Nation;
    // Divided by 100, not 101, so the item shop can be a level ahead: influence 500 gives 5 here
    // but 4 in level.
    const int ownerGoodsLevel = record.Influence[owner] / 100;
    const CItemCatalog& items = *GetGame()->m_pItems;
    // The weapon shop needs all four nations to reach the item's levels; the other two ask only
    // the owner, and skip items whose level for that nation is below 1.
    const auto allNations = [&](const ItemRecord& item) {
        for (int nation = 0; nation < 4; ++nation) {
            if (level[nation] < item.NationLevel[nation])
                return false;
        }
        return true;
    };
    const auto ownerReaches = [&](const ItemRecord& item, int ownerLevel) {
        return item.NationLevel[owner] >= 1 && ownerLevel >= item.NationLevel[owner];
    };
    // Also loads the item that the tests after it read, so it must be called first for each id.
    const auto stockable = [&](ItemRecord& item, int id) {
        items.GetItemRecord(item, id);
        return item.Id != -1 && item.Category != 200 && item.Unique != 1;
    };
    ItemRecord item;
    for (int id = 0; id < 256; ++id) {
        if (!stockable(item, id))
            continue;
        // The place within each 64 ids picks the shop: 90 gives 26, the item shop. Places 48 to 63
        // go to none.
        const int k = id % 64;
        if (k < 24) {
            if (record.WeaponShop.Present != -1 && allNations(item))
                weapons.Add(id);
        } else if (k < 32) {
            if (record.ItemShop.Present != -1 && ownerReaches(item, ownerGoodsLevel))
                goods.Add(id);
        } else if (k < 48) {
            if (record.Temple.Present != -1 && ownerReaches(item, level[owner]))
                temple.Add(id);
        }
    }
    for (int id = 302; id <= 413; ++id) {
        if (!stockable(item, id))
            continue;
        // Four runs of 28 ids: 342 gives 12, the temple. Places from 15 up are not stocked.
        const int k = (id - 302) % 28;
        if (k < 12) {
            if (record.WeaponShop.Present != -1 && allNations(item))
                weapons.Add(id);
        } else if (k < 15) {
            if (record.Temple.Present != -1 && ownerReaches(item, level[owner]))
                temple.Add(id);
        }
    }
    for (ShopBlock* shop : {&record.WeaponShop, &record.ItemShop, &record.Temple}) {
        if (shop->Present != -1)
            SortShopLists(*shop);
    }
}
