// Whether a character takes part in the world's requests.
#include "adventure/scenario_manager.h"

int CScenarioManager::IsCharacterInvolved(int ch) const
{
    for (const ScenarioRecord* record : Records) {
        if (IsLive(*record) && (record->Client == ch || record->Taker == ch || record->Target == ch))
            return 1;
    }
    return 0;
}

int CScenarioManager::IsClient(int ch) const
{
    for (const ScenarioRecord* record : Records) {
        if (IsLive(*record) && record->Client == ch)
            return 1;
    }
    return 0;
}
