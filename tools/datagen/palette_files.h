// The four palette pictures the main frame loads into slots 0-3: strings 208
// (towns), 209 (world map), 210 (dungeons) and 388 (battle).
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WritePaletteFiles(Output& out);

}  // namespace datagen
