// The program's own pictures (tool-bar strips 128 and 193-195, wallpapers
// 212-219, icons 128 and 132-136, cursors 103-111 and 113, the map window's
// buttons 321-329, the personality chart's marker 129), drawn by
// tools/resource_art at build time.
#pragma once

namespace resources {

void InstallVg95Art();

}  // namespace resources
