// The towns of a new world: the nations drawn to the four regions, towns
// annexed as the world-creation sliders ask, and every record made fresh.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "adventure/town_manager.h"
#include "adventure/town_tables.h"
#include "base/random.h"

// Builds the town state of a new world in a fixed order. The dungeon table is restored first, then
// every town gets its size, castle mark and nation, and AnnexTowns changes some of those nations.
// ClearTownRecord must come after that, because it gives the starting influence to the nation the
// town ends up with and copies the town's row of the restored dungeon table. The districts are
// zeroed and the plans rebuilt last.
void CTownManager::SetupTowns(int orderPosition, int goodPosition)
{
    // Each world starts from the same dungeons near its towns.
    std::memcpy(TownDungeonTable, TownDungeonStart, sizeof TownDungeonTable);
    int regionNation[4];
    bool drawn[4] = {false, false, false, false};
    // The region advances only when an undrawn nation comes up, so the four regions end with four
    // different nations.
    for (int region = 0; region < 4;) {
        const int nation = RandomRange(0, 3);
        if (drawn[nation])
            continue;
        drawn[nation] = true;
        regionNation[region++] = nation;
    }
    for (int town = 0; town < kTownTotal; ++town) {
        TownRecord& record = Town(town);
        record.Index = town;
        record.SizeClass = TownSizeTable[town];
        record.Castle = record.SizeClass == 1000 ? 1 : 0;
        record.Nation = town == kFairyTown ? NationOfFairies : regionNation[RegionGroupTable[town]];
    }
    AnnexTowns(orderPosition, goodPosition);
    for (int town = 0; town < kTownTotal; ++town)
        ClearTownRecord(town);
    std::memset(Districts, 0, sizeof Districts);
    RebuildTownPlans();
}

// Each side of a slider away from the middle takes towns without a castle
// next to one of its own along a road.
void CTownManager::AnnexTowns(int orderPosition, int goodPosition)
{
    // Position 3 is the middle and takes nothing. Position 5 gives Chaos 5 - 3 = 2 towns, position
    // 1 gives Order 2.
    const int firstSide = orderPosition > 3 ? NationOfChaos : orderPosition < 3 ? NationOfOrder : -1;
    int firstCount = std::abs(orderPosition - 3);
    const int secondSide = goodPosition > 3 ? NationOfEvil : goodPosition < 3 ? NationOfGood : -1;
    int secondCount = std::abs(goodPosition - 3);
    if (firstSide < 0)
        firstCount = 0;
    if (secondSide < 0)
        secondCount = 0;
    const auto takes = [this](int side, int town) {
        TownRecord& record = Town(town);
        if (record.Nation == side || record.Castle)
            return false;
        // Only the one road returned here is tested, so a town that fails now may pass on a later
        // draw.
        const Route route = PickRandomRoute(town);
        if (route.Destination < 0 || Town(route.Destination).Nation != side)
            return false;
        record.Nation = side;
        return true;
    };
    // A failed draw costs nothing and the loop runs until both counts are used up. A town the
    // first side can't take is offered to the second in the same pass.
    while (firstCount > 0 || secondCount > 0) {
        const int town = RandomRange(0, kTownTotal - 1);
        if (firstCount > 0 && takes(firstSide, town))
            --firstCount;
        else if (secondCount > 0 && takes(secondSide, town))
            --secondCount;
    }
}

void CTownManager::ClearTownRecord(int town)
{
    TownRecord& record = Town(town);
    std::memset(record.Influence, 0, sizeof record.Influence);
    // A town of size 1000 starts with 600 for its own nation and 0 for the others. The fairy town
    // keeps all zeros.
    if (town != kFairyTown)
        record.Influence[record.Nation] = record.SizeClass - 400;
    record.Reserved = 0;
    UpdatePopulation(town);
    record.HeroMark = 0;
    record.HeroPoints = 0;
    const int32_t* present = TownFacilityTable[town];
    record.StreetPresent = present[FACILITY_NONE];
    record.InnPresent = present[FACILITY_INN];
    record.WeaponShop.Present = present[FACILITY_WEAPON_SHOP];
    record.ItemShop.Present = present[FACILITY_ITEM_SHOP];
    record.Temple.Present = present[FACILITY_TEMPLE];
    record.TrainingHall.Present = present[FACILITY_TRAINING_HALL];
    record.InformationBroker.Present = present[FACILITY_INFORMATION_BROKER];
    record.House.Present = present[FACILITY_HOUSE];
    // -1 marks a free entry, which is what AddShopItem looks for.
    for (ShopBlock* shop : {&record.WeaponShop, &record.ItemShop, &record.Temple}) {
        for (int32_t& id : shop->Extra)
            id = -1;
    }
    for (int32_t& value : record.House.Values)
        value = -1;
    std::memset(record.Texts, 0, sizeof record.Texts);
    SetWanted(town, -1, 0);
    // Filling with 255 sets every bit, which reads as -1 in a signed integer.
    std::memset(record.Plan.Anchors, 255, sizeof record.Plan.Anchors);
    record.Plan.Density = 0;
    std::memset(record.Plan.Tiles, 0, sizeof record.Plan.Tiles);
    std::memcpy(record.DungeonSlots, TownDungeonTable[town], sizeof record.DungeonSlots);
}
