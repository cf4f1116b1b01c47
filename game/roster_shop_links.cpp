// Buying and selling by adventurers. Not built yet. Nobody sells, and
// nothing can be bought.
#include "game/char_roster.h"

void CCharRoster::RunNpcSelling() {}

bool CCharRoster::BuyItemById(int /*town*/, int /*shopKind*/, int /*buyer*/, int /*id*/) { return false; }
