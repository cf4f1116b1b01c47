// The dungeon after a battle. Not built yet. The contacted group, the
// party's place and the mission stay as they are.
#include "adventure/dungeon.h"

void CDungeon::ApplyBattleResult(int /*won*/, int /*fled*/, const int /*opponents*/[9]) {}

void CDungeon::RedrawAfterBattle() {}

void CDungeon::CheckMissionAfterBattle() {}
