// The game's dialog templates, by id.
#pragma once

namespace resources {

// Makes the game's dialog templates available to the dialogs.
void InstallVg95Dialogs();

}  // namespace resources
