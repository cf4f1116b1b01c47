#include "adventure/scenario_manager.h"

void CScenarioManager::CheckAllAccomplished() {}

// Not built yet. No request is handed over.
void CScenarioManager::ReportAccomplished(int /*board*/) {}
