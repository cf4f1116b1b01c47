// The world's event pictures (493-516, 596 x 308, each under its own
// palette) and the mesh tile (492) the picture window lays around them.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteEventPictures(Output& out);

}  // namespace datagen
