// The description of a request. Not built yet. Every request's description
// is left empty.
#include "adventure/scenario_manager.h"

const char* CScenarioManager::BuildDescription(int i)
{
    Records[i]->Description[0] = 0;
    return Records[i]->Description;
}
