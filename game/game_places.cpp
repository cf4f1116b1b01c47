// Places of the player. Not built yet. The chronicle's place names are
// missing: the place is not known (0).
#include "game/game.h"

int CGame::GetHelpCommand() const { return 0; }
