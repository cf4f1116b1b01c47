// Birth, death and population of the roster. Not built yet: no adventurer is
// created, nobody has a birthday or dies of old age, and nobody is purged.
#include "game/char_roster.h"

void CCharRoster::CreateCharacter(int index) {}

void CCharRoster::SpawnCharacter() {}

void CCharRoster::PurgeDead() {}

int CCharRoster::CelebrateBirthdays() { return 0; }
