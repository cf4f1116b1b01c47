// The adventurers' own requests. The engine keeps no request records yet:
// nobody carries one out or reports back, and there is nothing to drop.
#include "adventure/scenario_manager.h"

void CScenarioManager::AdvanceAdventurerRequests() {}

void CScenarioManager::CompleteAdventurerRequests() {}

void CScenarioManager::DropRequestsOf(int ch) {}
