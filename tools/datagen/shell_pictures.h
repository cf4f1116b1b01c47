// The shell's pictures: frame, window backgrounds and detailed-status pages.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

// Strings 242 (frame), 230-234 (information and map windows), 246-255 (the
// information window's group densities), 240 (status card), 235-238
// (detailed-status pages).
void WriteShellPictures(Output& out);

}  // namespace datagen
