// The jailbreak requests by which the dark guild tests the player.
#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "game/char_roster.h"
#include "game/game.h"

using namespace scenario_rules;

namespace {

// Searches the offered jailbreak requests, either by the record's own town or by the town of the
// dungeon it leads to, and lets the player accept a request.
bool IsOfferedJailbreak(const ScenarioRecord& record)
{
    return CScenarioManager::IsLive(record) && record.Type == 130 && record.State == ScenarioOffered;
}

}  // namespace

int CScenarioManager::FindJailbreakTown(int town) const
{
    // The first offer in record order is the fallback: with offers in towns 4 and 7, asking for 7
    // gives 7 and asking for 2 gives 4.
    int first = -1;
    for (const ScenarioRecord* record : Records) {
        if (!IsOfferedJailbreak(*record))
            continue;
        if (record->Town == town)
            return town;
        if (first == -1)
            first = record->Town;
    }
    return first;
}

int CScenarioManager::FindJailbreakForPrisonTown(int town) const
{
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& record = *Records[i];
        const int dungeon = DungeonOf(record.Destination);
        if (IsOfferedJailbreak(record) && dungeon != -1 && CDungeon::GetTownOfDungeon(dungeon) == town)
            return i;
    }
    return -1;
}

int CScenarioManager::AcceptForPlayer(int i) { return Accept(i, GetGame()->m_pRoster->PlayerIndex); }
