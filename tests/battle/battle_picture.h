// Writes a battle picture as a PNG in the battle's palette, for looking at
// the pictures the golden tests keep.
#pragma once

#include <string>

class CDibSurface;

namespace testing_support {

// The picture into the file, coloured by the battle palette of the run
// folder (the current folder); false when either fails.
bool SaveBattlePicture(CDibSurface& picture, const std::string& path);

}  // namespace testing_support
