// The game program's string table.
#pragma once

namespace resources {

// Makes the game's texts available to CString::LoadString and FindString.
void InstallVg95StringTable();

}  // namespace resources
