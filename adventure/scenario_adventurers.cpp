// The adventurers' own requests. Not built yet. The engine keeps no request
// records: nobody carries one out or reports back, and there is nothing to
// drop.
#include "adventure/scenario_manager.h"

void CScenarioManager::AdvanceAdventurerRequests() {}

void CScenarioManager::CompleteAdventurerRequests() {}

void CScenarioManager::DropRequestsOf(int /*ch*/) {}
