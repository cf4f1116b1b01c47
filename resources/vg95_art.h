// The program's own pictures (tool-bar strips 128 and 193-195, wallpapers
// 212-219), drawn by tools/resource_art at build time.
#pragma once

namespace resources {

void InstallVg95Art();

}  // namespace resources
