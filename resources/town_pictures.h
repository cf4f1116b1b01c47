// The pictures and the plan file of the town view: the string ids of every
// nation's sheets, the towns' backgrounds and overlays, the facility
// pictures and the map window's town maps.
#pragma once

#include <cstdint>

namespace resources {

// TownPictureIds: by nation 0-3, sheet 0-1, house kind 0-4, special group
// 0-3 and town 0-16.
constexpr unsigned TownGroundSheetId(int nation, int sheet) { return 3000u + 100u * nation + sheet; }
constexpr unsigned TownHouseSheetId(int nation, int kind) { return 3002u + 100u * nation + kind; }
constexpr unsigned TownSpecialSheetId(int group) { return 3007u + 100u * group; }
constexpr unsigned TownBuildingSheetId(int nation) { return 3402u + nation; }
constexpr unsigned TownBackgroundId(int town) { return 3500u + town; }
constexpr unsigned TownMapPictureId(int town) { return 270u + town; }
enum : unsigned {
    IDS_TOWN_LAIR_OVERLAY = 3600,   // a demon's lair near the town
    IDS_TOWN_FAIRY_OVERLAY = 3601,  // the fairy kingdom above it
    IDS_TOWN_PLANS = 9100,          // RES\C_P.DAT
};

// The sheets' frames: 8 to a row; ground frames 48 x 144, all others 48 x 64.
constexpr int kTownFrameWidth = 48;
constexpr int kGroundFrameHeight = 144;
constexpr int kTownFrameHeight = 64;
constexpr int kTownFramesPerRow = 8;

// The cells of a district's spiral around its anchor that lie on a plan of
// side x side cells: the anchor, then the square rings of radius 1 to 30,
// each ring's four sides in turn. A side off the plan is passed over whole.
template <class Visit>
void WalkDistrictSpiral(int ax, int ay, int side, Visit visit)
{
    const auto on = [side](int v) { return v >= 0 && v < side; };
    if (on(ax) && on(ay)) visit(ax, ay);
    for (int d = 1; d <= 30; ++d) {
        const bool right = on(ax + d), bottom = on(ay + d), left = on(ax - d), top = on(ay - d);
        if (!right && !bottom && !left && !top) continue;
        for (int l = 0; l < 2 * d; ++l) {
            if (right && on(ay + l - d + 1)) visit(ax + d, ay + l - d + 1);
            if (bottom && on(ax + d - l - 1)) visit(ax + d - l - 1, ay + d);
            if (left && on(ay + d - l - 1)) visit(ax - d, ay + d - l - 1);
            if (top && on(ax + l - d + 1)) visit(ax + l - d + 1, ay - d);
        }
    }
}

// FacilityPictureTable: 10 entries a nation {inn, weapon shop, item shop,
// temple, training hall, information broker, house size 0, 1, 2, castle
// prison}; entry 40 the fairy land's inn.
constexpr int kFacilityPictureCount = 41;
extern const int32_t FacilityPictureTable[kFacilityPictureCount];

}  // namespace resources
