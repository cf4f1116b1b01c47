// The opening picture (string 211), shown at start under its own palette.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteOpeningPicture(Output& out);

}  // namespace datagen
