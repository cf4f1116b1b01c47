// The item icon sheets: 383 for ids 0-301, 384 for ids 302-445, one 32 x 32
// cell per item, 16 a row, index 0 around the art.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

// The kind of thing an item's icon shows, one letter per item id.
char ItemIconKind(int id);

void WriteItemIcons(Output& out);

}  // namespace datagen
