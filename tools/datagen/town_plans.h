// The town plans (RES\C_P.DAT): for towns 0-15 a 30 x 30 street plan with
// the four district anchors near clusters of empty lots, streets and a
// square, the fixed buildings, decor lots and water; the fairy land's own
// plan is drawn into its background and map only.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/picture_files.h"

namespace datagen {

constexpr int kPlanSide = 30;
constexpr int kPlanBytes = 1812;
constexpr int kPlannedTowns = 16;
// Frames of the sheets the plans draw from.
constexpr int kGroundFrames = 128;
constexpr int kBuildingFrames = 64;

// Tile codes of the plan.
enum PlanTile : uint16_t {
    kTileNone = 0,
    kTileStreet = 1,
    kTileSquare = 2,
    kTileLot = 6,
    kTileSpecial = 16,   // + group 0-3
    kTileBuilding = 32,  // + BuildingFrame
};

// The building sheet's frames (32 onwards repeat them with other details).
enum BuildingFrame : int {
    kInn = 0,
    kWeaponShop = 1,
    kItemShop = 2,
    kTemple = 3,
    kTrainingHall = 4,
    kBroker = 5,
    kKeep = 6,
    kCastleTower = 7,
    kWallAlongX = 8,
    kWallAlongY = 9,
    kGate = 10,
    kWatchTower = 11,
    kWell = 12,
    kFountain = 13,
    kMonument = 14,
    kTreeFirst = 16,   // four trees
    kStallFirst = 20,  // four market stalls
    kLampFirst = 24,   // four lamps and banners
    kFenceFirst = 28,  // four hedges and fences
};

struct TownPlanData {
    uint8_t anchors[4][2];
    int32_t density;
    uint16_t tiles[kPlanSide * kPlanSide];
    uint16_t& At(int x, int y) { return tiles[y * kPlanSide + x]; }
    uint16_t At(int x, int y) const { return tiles[y * kPlanSide + x]; }
};
static_assert(sizeof(TownPlanData) == kPlanBytes, "a plan record is 1,812 bytes");

// How a town lies: water near it, a castle, its facilities.
enum class Water { None, River, Lake, Coast };
struct TownLook {
    int density;
    bool castle;
    Water water;
    const char* facilities;  // I inn, W weapons, A items, T temple, H training hall, B broker
    int region;              // 0-3 the nation's land; 4 the fairy land
};
const TownLook& LookOfTown(int town);

// The plan of towns 0-16 (16: the fairy land's, never written to the file).
TownPlanData MakeTownPlan(int town);
// True for a cell the water of the town's look covers.
bool IsWaterCell(int town, int x, int y);
std::vector<uint8_t> MakeTownPlanFile();
// Writes the plan file; false when a plan breaks a rule (town_plan_check).
bool WriteTownPlans(Output& out);

}  // namespace datagen
