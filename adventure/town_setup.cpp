// Setting up the towns of a new world. The town records are not kept yet, so
// there is nothing to set up.
#include "adventure/town_manager.h"

void CTownManager::SetupTowns(int orderPosition, int goodPosition) {}
