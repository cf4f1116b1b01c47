// The 24 base tile sets of the dungeon view (strings 2000-2072, the first of
// each set's three): frame n draws base value n, 64 frames of 48 x 96 in the
// dungeon palette, each set of its own material.
#pragma once

#include <vector>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

std::vector<IndexedImage> DungeonTileFrames(int set);
void WriteDungeonTiles(Output& out);

}  // namespace datagen
