// The portraits of the adventurers by symbol, of children and of the dead.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

// Strings 350-381 (symbols 0-31), 600 and 601 (boys and girls under 16) and
// 382 (the dead).
void WritePortraits(Output& out);

}  // namespace datagen
