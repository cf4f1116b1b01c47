// Places of the player. The chronicle's place names are not built yet: the
// place is not known (0).
#include "game/game.h"

int CGame::GetHelpCommand() const { return 0; }
