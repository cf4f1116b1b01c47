// The battle's small sheets: the map window's battle icons (290: the six
// party members, nine kinds of enemy and the large boss picture) and the
// battle orders' icons the status windows show (291, 10 a row).
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteBattleIcons(Output& out);

}  // namespace datagen
