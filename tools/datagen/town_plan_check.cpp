/*
 * Tests a raw plan record rule by rule and returns the name of the first one broken. Size comes
 * first because the bytes are then copied into a TownPlanData. The last test uses up lots in that
 * local copy, so it must follow the tests that count them; the caller's record stays unchanged.
 */
#include "tools/datagen/town_plan_check.h"

#include <cstdlib>
#include <cstring>

#include "resources/town_pictures.h"
#include "tools/datagen/town_plans.h"

namespace datagen {

namespace {

bool Inside(int x, int y) { return x >= 0 && y >= 0 && x < kPlanSide && y < kPlanSide; }

// Takes up to count lots on the spiral around the anchor, as the districts
// grow; returns how many it took.
int GrowAround(TownPlanData& plan, int ax, int ay, int count)
{
    int placed = 0;
    resources::WalkDistrictSpiral(ax, ay, kPlanSide, [&](int x, int y) {
        if (placed < count && plan.At(x, y) == kTileLot) {
            // 256 is no plan tile code; it stops a later district from taking the same lot.
            plan.At(x, y) = 256;
            ++placed;
        }
    });
    return placed;
}

}  // namespace

// Density 200 gives 199, rounded down. CheckTownPlan limits the density first, which keeps the
// product within int.
int MostHouses(int density) { return density * 9999 * 100 / 1000000; }

std::string CheckTownPlan(const std::vector<uint8_t>& record)
{
    if (record.size() != kPlanBytes) return "size";
    TownPlanData plan;
    std::memcpy(&plan, record.data(), sizeof plan);
    if (plan.density < 0 || plan.density > 200) return "density";
    int ground[2] = {0, 0};
    int lots = 0;
    for (int y = 0; y < kPlanSide; ++y) {
        for (int x = 0; x < kPlanSide; ++x) {
            const int tile = plan.At(x, y);
            // Street is 1 and square is 2, so tile - 1 picks the counter.
            if (tile == kTileStreet || tile == kTileSquare) ++ground[tile - 1];
            lots += tile == kTileLot;
            const bool building = tile >= kTileBuilding && tile < kTileBuilding + kBuildingFrames;
            const bool known = tile == kTileNone || tile == kTileStreet || tile == kTileSquare || tile == kTileLot ||
                               (tile >= kTileSpecial && tile < kTileSpecial + 4) || building;
            if (!known) return "tile code";
            if (building && (x + y < 12 || x + y > 43 || std::abs(x - y) > 12)) return "building outside the picture";
        }
    }
    if (ground[0] > kGroundFrames || ground[1] > kGroundFrames) return "ground frames";
    if (lots < MostHouses(plan.density) + kLotMargin) return "lots";
    for (const auto& anchor : plan.anchors) {
        // Anchors are unsigned bytes, so only the upper bound needs a test.
        if (anchor[0] >= kPlanSide || anchor[1] >= kPlanSide) return "anchor";
        // Counts lots in the 5 x 5 cells around the anchor, its own included.
        int near = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                near += Inside(anchor[0] + dx, anchor[1] + dy) && plan.At(anchor[0] + dx, anchor[1] + dy) == kTileLot;
        if (near < 8) return "anchor away from the lots";
    }
    // Grown to the most houses, a quarter around each anchor, every house finds a lot.
    const int most = MostHouses(plan.density);
    int placed = 0;
    for (int r = 0; r < 4; ++r) {
        // The first ranks take the remainder: 199 houses split into 50, 50, 50 and 49.
        const int share = most / 4 + (r < most % 4 ? 1 : 0);
        placed += GrowAround(plan, plan.anchors[r][0], plan.anchors[r][1], share);
    }
    if (placed != most) return "growth";
    return "";
}

}  // namespace datagen
