// The travel sprites: the world map's marker sheet (the party's standing
// looks, the town and castle markers in their nations' colours, the four
// nations' emblems) and the walking figure's sheet (a boat at sea, a
// traveller on land, four directions of two steps).
#pragma once

#include "tools/datagen/indexed_image.h"

namespace datagen {

class Output;

IndexedImage MarkerSheet();
IndexedImage WalkingSheet();
void WriteTravelSprites(Output& out);

}  // namespace datagen
