// The small sheets of the status windows: the alignment marker (244), the
// level cells (245) and the condition icons (256), 32 x 32 cells, 8 a row.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteIconSheets(Output& out);

}  // namespace datagen
