// The end of a scripted event's battle. Not built yet. The pending event
// stays as it is.
#include "game/char_roster.h"

void CCharRoster::OnEventBattleEnd(int /*won*/) {}
