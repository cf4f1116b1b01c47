// The request engine's daily update. No request records are kept yet, so no
// countdown runs and no request is created.
#include "adventure/scenario_manager.h"

void CScenarioManager::OnDayPassed() {}
