// The loot card game's pictures: the table (389), the large cards (390) and
// the small cards (391), one card set per nation.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteCardArt(Output& out);

}  // namespace datagen
