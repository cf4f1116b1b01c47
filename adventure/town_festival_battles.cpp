// The tournament and the arena after a fight. Not built yet. There is no
// tournament or arena to go on with, so each is over after its fight and
// the party returns to town.
#include "adventure/town_manager.h"

int CTownManager::OnTournamentBout() { return 1; }

int CTownManager::OnArenaFight() { return 1; }
