// The pictures of a new adventurer's making: the world map's overlay in the
// world-creation popup, and the symbol dialog's face and selection mark.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

// Strings 521 (the map overlay, index 0 transparent), 441 (the symbol
// dialog's background, 432 x 224) and 442 (its selection mark, 64 x 72,
// index 0 transparent).
void WriteCreationArt(Output& out);

}  // namespace datagen
