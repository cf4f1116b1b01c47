// The overlay sets of the dungeon view: three animation frames for each
// nation (strings 2100-2111) and for the demons' lairs (2112-2114). Frame n
// draws overlay value n: box looks 0-10, remains 11, objects, the hazards
// that hurt in their own frame, wall-like idols 64-87 and decorations.
#pragma once

#include <vector>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

// set 0-3 the nations, 4 the lairs; frame 0-2.
std::vector<IndexedImage> DungeonOverlayFrames(int set, int frame);
void WriteDungeonOverlays(Output& out);

}  // namespace datagen
