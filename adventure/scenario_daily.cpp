// The request engine's daily update. Not built yet. No request records are
// kept, so no countdown runs and no request is created.
#include "adventure/scenario_manager.h"

void CScenarioManager::OnDayPassed() {}
