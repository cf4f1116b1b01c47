// The adventurers' daily life. Not built yet: nobody's day changes anything,
// and nobody drinks a potion.
#include "game/char_roster.h"

void CCharRoster::OnDayPassed() {}

void CCharRoster::SimulateAdventurersDay() {}

void CCharRoster::DrinkPotionsInDungeon() {}
