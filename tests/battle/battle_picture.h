// The picture the golden tests' battles are drawn into, and its PNG in the
// battle's palette, for looking at the pictures they keep.
#pragma once

#include <string>

class CDibSurface;

namespace testing_support {

class BattleRunner;

// The runner's battle draws into the picture, which starts as the sky of the
// road's view; no trace, and the player's commands wait ten steps.
void DrawBattleInto(BattleRunner& run, CDibSurface& picture);

// The picture into the file, coloured by the battle palette of the run
// folder (the current folder); false when either fails.
bool SaveBattlePicture(CDibSurface& picture, const std::string& path);

}  // namespace testing_support
