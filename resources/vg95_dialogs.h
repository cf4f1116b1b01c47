// The game's dialog templates, by id.
#pragma once

namespace resources {

// Makes the game's dialog templates available to the dialogs.
void InstallVg95Dialogs();
// The facility sheet's and the equipment sheet's pages (with the game's).
void InstallFacilityDialogs();

}  // namespace resources
