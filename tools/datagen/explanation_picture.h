// The item explanation popup's background (string 239).
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteExplanationPicture(Output& out);

}  // namespace datagen
