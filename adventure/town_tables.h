// The fixed tables of the towns: names, region groups, sizes, facilities,
// roads, the dungeons near each town at the start of a world and the place
// captions of request texts.
#pragma once

#include <cstdint>

#include "adventure/town_manager.h"

constexpr int kTownNameSize = 17;

extern const char TownNameTable[kTownTotal][kTownNameSize];
extern const int32_t RegionGroupTable[kTownTotal];
extern const int32_t TownSizeTable[kTownTotal];
// 1 present, -1 absent, by facility kind 0-7.
extern const int32_t TownFacilityTable[kTownTotal][8];
extern const Route TownRouteTable[kTownTotal][5];
extern const Route FairyRoute;
// The dungeons near each town when a world begins (-1 empty).
extern const int32_t TownDungeonStart[kTownTotal][8];
// String ids of the places 0-8 of a town.
extern const int32_t PlaceCaptionTable[9];
