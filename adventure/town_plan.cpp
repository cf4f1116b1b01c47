// The town plans: read from the plan file, houses grown around the four
// district anchors by population and influence, special lots varied.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "adventure/town_manager.h"
#include "base/error_boxes.h"
#include "base/file_block.h"
#include "base/memory_block.h"
#include "base/random.h"
#include "platform/cstring.h"
#include "resources/town_pictures.h"

namespace {

// Builds each town's plan from the plan file and fills its empty lots with houses. LoadTownPlan
// copies the raw plan, GrowDistricts works out how many houses of each kind every nation gets and
// places them, and VaryPlanTiles then varies the special lots. Districts is working space shared
// by all towns and is rewritten for each one. A town's population and influence must be up to date
// before its plan is loaded, as the house counts come from them.
constexpr int kPlanSide = 30;
constexpr int kEmptyLot = 6;
constexpr int kMaxDensity = 200;

// A plan with nothing on it: no anchors, no density, no tiles.
void ClearPlan(TownPlan& plan)
{
    // All bits set reads as -1 or as at least 255, both outside the 30 by 30 plan. With the tiles
    // at 0 there is no empty lot either, so a cleared plan grows no houses.
    std::memset(plan.Anchors, 255, sizeof plan.Anchors);
    plan.Density = 0;
    std::memset(plan.Tiles, 0, sizeof plan.Tiles);
}

bool IsEmptyLot(const TownPlan& plan, int x, int y)
{
    // The bounds are tested before the tile is read, so callers may pass cells beyond the edge.
    return x >= 0 && x < kPlanSide && y >= 0 && y < kPlanSide && plan.Tiles[y * kPlanSide + x] == kEmptyLot;
}

}  // namespace

void CTownManager::RebuildTownPlans()
{
    // The block is kept for later rebuilds and freed in the destructor; while it is null, each
    // rebuild tries to load it again.
    if (!PlanFile) PlanFile = LoadFileBlockById(resources::IDS_TOWN_PLANS);
    const void* block = PlanFile;
    for (int town = 0; town < 16; ++town) {
        // The population comes first, as LoadTownPlan multiplies the house counts by it.
        UpdatePopulation(town);
        LoadTownPlan(town, block);
    }
}

// Reloads one town from its own copy of the file, freed again here; the population stays as it was
// last set.
void CTownManager::LoadTownPlan(int town)
{
    if (town < 0 || town >= kFairyTown) return;
    void* block = LoadFileBlockById(resources::IDS_TOWN_PLANS);
    LoadTownPlan(town, block);
    FreeBlock(block);
}

void CTownManager::LoadTownPlan(int town, const void* block)
{
    if (town < 0 || town >= kFairyTown) return;
    TownPlan& plan = Town(town).Plan;
    // The end of this town's plan in the block: town 2 needs room for three plans and is copied
    // from the start of the third.
    const size_t end = static_cast<size_t>(town + 1) * sizeof(TownPlan);
    if (block && BlockSize(block) >= end) {
        std::memcpy(&plan, static_cast<const uint8_t*>(block) + end - sizeof(TownPlan), sizeof plan);
    } else {
        // A missing or short plan file leaves the town without a plan.
        ClearPlan(plan);
        // The flag keeps the rebuild from showing the same error box once for each town.
        if (!PlanFileReported) {
            PlanFileReported = true;
            CString name;
            name.LoadString(resources::IDS_TOWN_PLANS);
            ShowPictureReadError(name);
        }
    }
    if (plan.Density > kMaxDensity) plan.Density = kMaxDensity;
    GrowDistricts(town);
    VaryPlanTiles(town);
}

// Whole percents, rounded down, so they may add up to less than 100: influences of 300, 300, 300
// and 0 give 33, 33, 33 and 0. Without any influence all shares are 0.
void CTownManager::GetInfluenceShares(int out[4], int town) const
{
    const int32_t* influence = Town(town).Influence;
    const int sum = influence[0] + influence[1] + influence[2] + influence[3];
    for (int n = 0; n < 4; ++n)
        out[n] = sum != 0 ? influence[n] * 100 / sum : 0;
}

// Gives the rank of each nation, not the nation at each rank. A castle's owner moves to the front
// and the others keep their order: influences of 200, 500, 500 and 100 order the nations 1, 2, 0,
// 3; with nation 3 owning the castle that becomes 3, 1, 2, 0, and out is 3, 1, 2, 0.
void CTownManager::RankNations(int out[4], int town) const
{
    const TownRecord& record = Town(town);
    int order[4] = {0, 1, 2, 3};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (record.Influence[order[i]] < record.Influence[order[j]]) std::swap(order[i], order[j]);
    if (record.Castle) {
        for (int i = 1; i < 4; ++i) {
            if (order[i] != record.Nation) continue;
            for (int k = i; k > 0; --k) order[k] = order[k - 1];
            order[0] = record.Nation;
            break;
        }
    }
    for (int rank = 0; rank < 4; ++rank) out[order[rank]] = rank;
}

void CTownManager::GrowDistricts(int town)
{
    TownRecord& record = Town(town);
    int shares[4];
    int ranks[4];
    GetInfluenceShares(shares, town);
    RankNations(ranks, town);
    const float pi = 3.1415927f;
    const float piBy1000 = 0.0031415927f;
    for (int nation = 0; nation < 4; ++nation) {
        // Entry 0 of a row is the number of houses still to build, entry 1 + kind the number of
        // that kind. A share of 40, a density of 100 and a population of 5000 give 20 houses.
        Districts[nation][0] = static_cast<int>(static_cast<uint32_t>(shares[nation]) *
                                                static_cast<uint32_t>(record.Plan.Density) *
                                                static_cast<uint32_t>(record.Population) / 1000000u);
        const float angle = pi + static_cast<float>(record.Influence[nation]) * piBy1000;
        // Runs from about 0 at influence 0 to about 980 at influence 1000, plus a little chance.
        // Low values turn the whole district to kind 4, high ones to kind 0.
        const int a = static_cast<int>((1.0f + std::cos(angle)) * 490.0f) + NextRandom() % 20;
        // The order matters: kind 1 is limited by what kind 0 leaves of the total, and kind 3 by
        // what kind 4 leaves.
        SetDistrictHouseKind(nation, 0, 2000 - 2 * a);
        SetDistrictHouseKind(nation, 1, 1800 - 2 * a);
        SetDistrictHouseKind(nation, 4, 2 * a);
        SetDistrictHouseKind(nation, 3, 2 * a - 200);
        // Kind 2 takes whatever the other four kinds leave.
        const int rest = Districts[nation][0] - Districts[nation][1] - Districts[nation][2] - Districts[nation][4] -
                         Districts[nation][5];
        Districts[nation][3] = rest > 0 ? rest : 0;
    }

    // Houses built for one district only take lots off the others' lists:
    // a lot once built is passed over, so the lists are found on the plan
    // as it was read.
    const DistrictLots& lots = FindDistrictLots(town);
    // The leading nation builds first and around anchor 0: the lots go by rank, the house counts
    // by nation.
    for (int rank = 0; rank < 4; ++rank) {
        int district = 0;
        while (district < 3 && ranks[district] != rank) ++district;
        int* total = &Districts[district][0];
        for (int kind = 0; kind < 5; ++kind) {
            int* count = &Districts[district][1 + kind];
            // The spiral is walked again until the kind is placed; a walk that
            // meets no empty lot ends it, as nothing more can be placed.
            bool metLot = true;
            while (*count > 0 && *total > 0 && metLot) {
                metLot = false;
                for (int n = 0; n < lots.Count[rank] && *count > 0 && *total > 0; ++n) {
                    const int cell = lots.Cells[rank][n];
                    if (record.Plan.Tiles[cell] != kEmptyLot) continue;
                    metLot = true;
                    // PlaceHouse leaves about every other lot empty by chance, and lowers the two
                    // counts behind total and count only when it builds.
                    PlaceHouse(town, district, kind, cell % kPlanSide, cell / kPlanSide);
                }
            }
        }
    }
}

// Walking the spirals is done again only when the town's anchors or tiles differ from the copy
// kept with the lists. It must run before any house is placed, or the built lots would be missing
// from the lists.
const CTownManager::DistrictLots& CTownManager::FindDistrictLots(int town)
{
    const TownPlan& plan = Town(town).Plan;
    if (KeptDistrictLots.empty()) KeptDistrictLots.resize(kFairyTown);
    DistrictLots& lots = KeptDistrictLots[town];
    if (lots.Walked && std::memcmp(lots.Anchors, plan.Anchors, sizeof lots.Anchors) == 0 &&
        std::memcmp(lots.Tiles, plan.Tiles, sizeof lots.Tiles) == 0)
        return lots;
    lots.Walked = true;
    std::memcpy(lots.Anchors, plan.Anchors, sizeof lots.Anchors);
    std::memcpy(lots.Tiles, plan.Tiles, sizeof lots.Tiles);
    for (int rank = 0; rank < 4; ++rank) {
        int& count = lots.Count[rank];
        count = 0;
        resources::WalkDistrictSpiral(plan.Anchors[rank][0], plan.Anchors[rank][1], kPlanSide, [&](int x, int y) {
            if (IsEmptyLot(plan, x, y)) lots.Cells[rank][count++] = static_cast<uint16_t>(y * kPlanSide + x);
        });
    }
    return lots;
}

// Turns a value into a share of the district's total, 100 minus the root of ten times the value,
// in percent. A value of 250 with a total of 40 gives a root of 50 and so 20 houses. For kinds 0
// and 4 a value under 200 takes the whole total, and from 1000 up nothing is left for any kind.
void CTownManager::SetDistrictHouseKind(int district, int kind, int value)
{
    int* row = Districts[district];
    const int total = row[0];
    const int v = value * 10;
    if (v < 0) {
        row[1 + kind] = 0;
        return;
    }
    const int x = static_cast<int>((100.0 - std::sqrt(static_cast<double>(v))) * total / 100.0);
    int result = x;
    if (kind == 0 || kind == 4)
        result = v >= 2000 ? x : total;
    else if (kind == 1)
        result = std::min(x, total - row[1]);
    else if (kind == 3)
        result = std::min(x, total - row[5]);
    row[1 + kind] = result > 0 ? result : 0;
}

void CTownManager::PlaceHouse(int town, int district, int kind, int x, int y)
{
    int* row = Districts[district];
    TownPlan& plan = Town(town).Plan;
    if (row[0] < 1 || row[1 + kind] < 1 || !IsEmptyLot(plan, x, y)) return;
    if (NextRandom() % 2 != 0) return;
    // Each district has 160 tiles, 32 for each of five kinds: district 1, kind 2 uses 480 to 511.
    plan.Tiles[y * kPlanSide + x] = static_cast<uint16_t>(256 + district * 160 + kind * 32 + NextRandom() % 32);
    --row[0];
    --row[1 + kind];
}

void CTownManager::VaryPlanTiles(int town)
{
    // Tile 16 becomes one of 896 to 927 and tile 19 one of 992 to 1023, just past the last house
    // tile, 895. The results lie outside 16 to 19, so a second pass would not change them.
    for (uint16_t& tile : Town(town).Plan.Tiles)
        if (tile >= 16 && tile <= 19) tile = static_cast<uint16_t>(384 + tile * 32 + NextRandom() % 32);
}
