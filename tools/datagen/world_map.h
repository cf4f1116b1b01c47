// The world map (624 x 336, map palette): the four nations' lands around
// their roads, the seas the sea roads cross, the fairy isle; the route
// overlay; and the rules every road path keeps on the map.
#pragma once

#include <string>

#include "tools/datagen/indexed_image.h"

namespace datagen {

class Output;

constexpr int kWorldMapWidth = 624;
constexpr int kWorldMapHeight = 336;

IndexedImage WorldMap();
// The roads as dotted lines (land) and dashes (sea) over index 0.
IndexedImage RouteOverlay();
// "" when every road path keeps the rules on the map, else the first it
// breaks: points distinct from their neighbours and inside the map, the ends
// at the two towns' markers, sea points over sea colours and the others over
// land, the standing looks in their pattern, the table ended.
std::string CheckRoadPaths(const IndexedImage& map);
// Writes the map and the overlay; false when a road path breaks a rule.
bool WriteWorldMap(Output& out);

}  // namespace datagen
