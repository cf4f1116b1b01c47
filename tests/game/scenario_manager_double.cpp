/*
 * Answers the character queries from one script that lives for the whole process, so ids a test
 * adds to its sets stay there until Reset is called.
 */
#include "tests/game/scenario_manager_double.h"

#include "adventure/scenario_manager.h"
#include "tests/support/call_log.h"

namespace testing_support {

ScenarioScript& Scenarios()
{
    static ScenarioScript script;
    return script;
}

}  // namespace testing_support

int CScenarioManager::IsCharacterInvolved(int ch) const { return testing_support::Scenarios().involved.count(ch) != 0; }

int CScenarioManager::IsClient(int ch) const { return testing_support::Scenarios().clients.count(ch) != 0; }

void CScenarioManager::CheckItemsObtained() { testing_support::RecordCall("CScenarioManager::CheckItemsObtained"); }
