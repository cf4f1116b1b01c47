// The character's battle-behaviour word and item use outside the battle's
// turns. Not built yet. The word stays as it is, and no item is used.
#include "game/char_roster.h"

void CCharRoster::InitBattleTactics(int /*index*/) {}

int CCharRoster::UseItem(ItemRecord /*item*/, int /*user*/, int /*target*/) { return 0; }
