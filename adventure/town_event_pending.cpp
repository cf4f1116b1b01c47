// Whether a town event waits to be run. Not built yet. None is ever pending.
#include "adventure/town_manager.h"

int CTownManager::EventPending() const { return 0; }
