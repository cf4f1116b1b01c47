// Scripted town queries, linked into the living world's tests in place of
// the town manager's own.
#include <cstring>
#include <set>
#include <string>

#include "base/random.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "resources/npc_equipment_tables.h"
#include "tests/game/life/towns_script.h"
#include "tests/support/call_log.h"

using testing_support::Towns;

namespace testing_support {

// Built on the first call and shared by all later ones, so a change a test makes stays in force
// until Reset is called.
TownsScript& Towns()
{
    static TownsScript script;
    return script;
}

void TownsScript::Reset()
{
    for (int town = 0; town < 17; ++town) {
        const bool real = town < 16;
        nation[town] = real ? town / 4 : 4;
        castle[town] = real && town % 4 == 0;
        weaponShop[town] = real;
        magicShop[town] = castle[town];
        // Cleared ahead of the skip below, so town 16 ends up without roads or stock even if a
        // test had given it some.
        routes[town].clear();
        weaponStock[town].clear();
        if (!real)
            continue;
        // Each road also runs back, since +15 and +12 are one and four steps backwards round the
        // ring of 16: town 0 leads to 1, 15, 4 and 12, and town 4 reaches 0 again by its own +12.
        routes[town] = {{(town + 1) % 16, 3, 40}, {(town + 15) % 16, 3, 40}, {(town + 4) % 16, 6, 80},
                        {(town + 12) % 16, 6, 80}};
        // The set merges goods repeated between the nation's eight tables and leaves the ids in
        // ascending order; nation 2 reads tables 16 to 23.
        std::set<int> stock;
        for (int combination = nation[town] * 8; combination < nation[town] * 8 + 8; ++combination) {
            const resources::NpcEquipmentTable& table = resources::kNpcEquipmentTables[combination];
            for (const auto& row : table.Weapons)
                stock.insert(std::begin(row), std::end(row));
            for (const auto* kind : {&table.Shields, &table.Helmets, &table.Armour}) {
                for (const auto& row : *kind)
                    stock.insert(std::begin(row), std::end(row));
            }
        }
        // -1 marks an empty slot in CopyWeaponShop, so it must not count as goods.
        stock.erase(-1);
        weaponStock[town].assign(stock.begin(), stock.end());
    }
    shopsSell = true;
    recruitsJoin = true;
}

}  // namespace testing_support

namespace {

bool IsTown(int town) { return town >= 0 && town < 17; }

}  // namespace

int CTownManager::GetTownNation(int town) const { return IsTown(town) ? Towns().nation[town] : -1; }

int CTownManager::FindCastleTown(int nation) const
{
    for (int town = 0; town < 17; ++town) {
        if (Towns().castle[town] && Towns().nation[town] == nation)
            return town;
    }
    return -1;
}

bool CTownManager::HasFacility(int town, int kind) const
{
    if (!IsTown(town))
        return false;
    return (kind == FacilityWeaponShop && Towns().weaponShop[town]) || (kind == FacilityMagicShop && Towns().magicShop[town]);
}

Route CTownManager::PickRandomRoute(int town)
{
    const std::vector<Route>& routes = Towns().routes[town];
    // An empty list has to return before the draw, whose upper bound would otherwise be -1. The
    // town indexes the array directly, so it must be 0 to 16.
    if (routes.empty())
        return {-1, 0, 0};
    return routes[RandomRange(0, static_cast<int>(routes.size()) - 1)];
}

int CTownManager::PickTownOfNation(int nation)
{
    std::vector<int> towns;
    // Stops short of town 16, so after a Reset asking for nation 4 gives -1.
    for (int town = 0; town < 16; ++town) {
        if (Towns().nation[town] == nation)
            towns.push_back(town);
    }
    return towns.empty() ? -1 : towns[RandomRange(0, static_cast<int>(towns.size()) - 1)];
}

void CTownManager::CopyWeaponShop(ShopBlock& out, int town) const
{
    std::memset(&out, 0, sizeof out);
    // Zero is a usable item id, the first of nation 0's block in FindShopItemOfCategory, so empty
    // slots need -1 written over the zeroed block.
    for (int i = 0; i < 256; ++i)
        out.Stock[i] = out.Extra[i] = -1;
    out.Present = IsTown(town) && Towns().weaponShop[town] ? 1 : -1;
    if (out.Present != 1)
        return;
    const std::vector<int>& stock = Towns().weaponStock[town];
    for (size_t i = 0; i < stock.size() && i < 256; ++i)
        out.Stock[i] = stock[i];
}

int CTownManager::GetItemPriceById(int /*town*/, int id) const { return GetGame()->m_pItems->GetItemPrice(id); }

// The first item of the category among the town's nation's goods.
int CTownManager::FindShopItemOfCategory(int town, int category) const
{
    if (!IsTown(town) || category == 200 || Towns().nation[town] > 3)
        return -1;
    const CItemCatalog& items = *GetGame()->m_pItems;
    // Each nation has 64 consecutive ids, so nation 2 searches 128 to 191. The search goes through
    // the catalogue and not weaponStock, so a test that edits the stock does not change the
    // answer.
    const int first = Towns().nation[town] * 64;
    for (int id = first; id < first + 64; ++id) {
        ItemRecord record;
        items.GetItemRecord(record, id);
        if (record.Category == category)
            return id;
    }
    return -1;
}

void CTownManager::SetWanted(int town, int state, int days)
{
    // Only logged; no wanted state is kept for a later query to read.
    testing_support::RecordCall("CTownManager::SetWanted(" + std::to_string(town) + "," + std::to_string(state) + ","
                                + std::to_string(days) + ")");
}

void CTownManager::RunWeeklyHouseEvents() { testing_support::RecordCall("CTownManager::RunWeeklyHouseEvents"); }
