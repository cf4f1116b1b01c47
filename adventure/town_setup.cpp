// Setting up the towns of a new world. Not built yet. The town records are
// not kept, so there is nothing to set up.
#include "adventure/town_manager.h"

void CTownManager::SetupTowns(int /*orderPosition*/, int /*goodPosition*/) {}
