// Whether a town event waits to be run. Town events come with their own
// issue; until then none is ever pending.
#include "adventure/town_manager.h"

int CTownManager::EventPending() const { return 0; }
