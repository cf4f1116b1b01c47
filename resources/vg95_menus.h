// The game's menus (128 title, 129 game, 130 and 131 the right-click menus)
// and its accelerator table 128.
#pragma once

namespace resources {

void InstallVg95Menus();

}  // namespace resources
