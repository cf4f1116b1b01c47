// Which request board lists a request type.
#include "adventure/scenario_manager.h"

// Sorts request types onto two boards: smuggling, robbery, assassination, kidnapping, jailbreak
// and the dark guild escape give 1, every other number 0.
int CScenarioManager::GetBoardOfType(int type)
{
    switch (type) {
    case ScenarioSmuggling:
    case ScenarioSmuggledPurchase:
    case ScenarioRobbery:
    case ScenarioAssassination:
    case ScenarioAssassinationForHire:
    case ScenarioKidnapping:
    case ScenarioKidnappingForHire:
    case ScenarioJailbreak:
    case ScenarioEscapeDarkGuild:
        return 1;
    default:
        return 0;
    }
}
