// The towns' population and the price of an item in a town.
#include <cmath>
#include <cstdint>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/world.h"

// Sets a town's population from its highest influence, and works out what an item costs there. A
// price starts from the catalogue and is scaled first by the town's PriceRate and then, for some
// categories, by one of the world's forces.
void CTownManager::UpdatePopulation(int town)
{
    TownRecord& record = Town(town);
    if (town == kFairyTown) {
        record.Population = RandomRange(100, 200);
        return;
    }
    // (1 - cos(M pi / 1000)) x 4900 in single precision, with M scaled by
    // 10 in integers, so that every machine grows the same numbers.
    const float piBy10000 = 0.00031415927f;
    // A highest influence of 500 gives 5000 here, a quarter turn and about 4900 people; 1000 gives
    // about 9800.
    const int scaled = GetMaxInfluence(town) * 10000 / 1000;
    const float angle = static_cast<float>(scaled) * piBy10000;
    record.Population = static_cast<int32_t>((1.0f - std::cos(angle)) * 4900.0f) + NextRandom() % 200;
}

int CTownManager::GetItemPrice(int town, ItemRecord record) const
{
    const CGame& game = *GetGame();
    uint32_t price = static_cast<uint32_t>(game.m_pItems->ComputePrice(record));
    // Unique items cost the same in every town.
    if (record.Unique == 1)
        return static_cast<int>(price);
    price = price * static_cast<uint32_t>(Town(town).PriceRate) / 100u;
    const int category = record.Category;
    int force = -1;
    if ((category >= 0 && category <= 3) || category == 10 || category == 20 || category == 30)
        force = game.m_pWorld->Forces[ForceWeapon];
    else if ((category >= 40 && category <= 46) || category == 50)
        force = game.m_pWorld->Forces[ForceMagic];
    // Still -1 when no category matched. The stronger the force, the cheaper the goods: force 0
    // asks 250 percent, 500 asks 150 and 1000 asks 50.
    if (force >= 0)
        price = price * static_cast<uint32_t>((1000 - force) / 5 + 50) / 100u;
    return static_cast<int>(price);
}

int CTownManager::GetItemPriceById(int town, int id) const
{
    ItemRecord record;
    GetGame()->m_pItems->GetItemRecord(record, id);
    return GetItemPrice(town, record);
}
