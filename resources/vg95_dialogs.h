// The game's dialog templates, by id.
#pragma once

namespace resources {

// Makes the game's dialog templates available to the dialogs.
void InstallVg95Dialogs();
// The facility sheet's and the equipment sheet's pages (with the game's).
void InstallFacilityDialogs();
// The party's dialogs and pages and the test mode's tools (with the game's).
void InstallPartyDialogs();
// The item, magic and give sheets' pages and the gold amount dialog (with
// the game's).
void InstallItemDialogs();

}  // namespace resources
