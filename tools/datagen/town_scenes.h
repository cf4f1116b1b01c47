// The town view's full pictures: the 17 town backgrounds (the land under
// and around each plan, its water where the plan leaves it), the two
// overlays, the 38 facility pictures, and the map window's 17 town maps
// drawn from the same plans.
#pragma once

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

IndexedImage TownBackground(int town);
// kind 0: a demon's lair near the town; 1: the fairy kingdom above it.
IndexedImage TownOverlay(int kind);
// entry of the facility picture table (0-40).
IndexedImage FacilityPicture(int entry);
IndexedImage TownMapPicture(int town);
void WriteTownScenes(Output& out);

}  // namespace datagen
