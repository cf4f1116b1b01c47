// The minstrel's picture (string 517, RES\WI_UTA.BMH), shown under its own
// palette with a dark band along the bottom for the sung line.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteMinstrelPicture(Output& out);

}  // namespace datagen
