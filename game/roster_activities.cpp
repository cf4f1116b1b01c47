// Activities that run out and are renewed, journeys of idle parties, and the
// whereabouts and lodging that follow from what a character does.
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"

namespace {

// Idle leaders and loners.
constexpr int kJourneyFilter = CharFilterLeader | CharFilterAlone | CharFilterIdle;
// Alone, idle and in no request: they stay at the tavern.
constexpr int kTavernFilter = CharFilterAlone | CharFilterIdle | CharFilterNoRequest;

}  // namespace

void CCharRoster::AdvanceActivities()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (index == PlayerIndex || !IsUsed(index) || !CountDownActivity(index))
            continue;
        CharRecord& record = Record(index);
        switch (record.Activity) {
        case ActivityTravelling:
            SetCurrentTown(index, record.Destination);
            record.Destination = -1;
            if (record.RequestLink[0] != -1)
                SetActivity(index, ActivityOnRequest, 120);
            else
                SetActivity(index, ActivityIdle, RandomRange(20, 60));
            break;
        case ActivityIdle:
        case ActivityOnRequest:
        case ActivityInDungeon:
            SetActivity(index, ActivityIdle, RandomRange(20, 60));
            break;
        case ActivityTraining: {
            const int ability = record.TrainingAbility;
            SetActivity(index, ActivityIdle, RandomRange(20, 60));
            if (ability >= AbilityStrength && ability <= AbilityCharisma)
                TrainAbility(index, ability, 0);
            break;
        }
        case ActivityAtHome:
            SetActivity(index, ActivityAtHome, 365);
            break;
        case ActivityGod:
        case ActivityMaster:
            SetActivity(index, record.Activity, 100);
            break;
        case ActivityRetired:
            SetActivity(index, ActivityRetired, 1);
            break;
        default:
            break;
        }
    }
}

void CCharRoster::StartPartyJourneys()
{
    const CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    const bool playerInDungeon = PlayerIndex >= 0 && Record(PlayerIndex).Dungeon != -1;
    for (int index = 0; index < kRosterSize; ++index) {
        const CharRecord& record = Record(index);
        if (!MatchesFilter(index, kJourneyFilter) || scenarios.IsClient(index) || record.ActivityDays != 0
            || record.CurrentTown == -1 || (playerInDungeon && record.Dungeon != -1))
            continue;
        SendPartyOnRoute(index);
    }
}

// The party of index takes a random road of its town; every member pays the
// fare as far as it can, and the journey goes ahead either way. Only towns
// 0-15 have roads, and a journey takes at least a day, so that it ends.
void CCharRoster::SendPartyOnRoute(int index)
{
    const int town = Record(index).CurrentTown;
    if (town < 0 || town >= kTownCount - 1)
        return;
    const Route route = GetGame()->m_pTowns->PickRandomRoute(town);
    if (route.Destination < 0 || route.Destination >= kTownCount)
        return;
    PartyRecord party;
    GetParty(party, index);
    for (int i = 0; i < party.MemberCount; ++i) {
        const int member = party.Members[i];
        PayGold(member, route.Price);
        SetDestination(member, route.Destination);
        SetActivity(member, ActivityTravelling, route.Days > 0 ? route.Days : 1);
    }
}

void CCharRoster::RefreshAllStates()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (index != PlayerIndex)
            RefreshState(index);
    }
}

void CCharRoster::RefreshState(int index)
{
    if (!IsUsed(index) || (Record(index).Flags & CharFlagDead))
        return;
    CharRecord& record = Record(index);
    if (record.Dungeon != -1) {
        record.Whereabouts = WhereaboutsDungeon;
        record.Lodging = -1;
    } else if (record.Activity == ActivityTravelling) {
        record.Whereabouts = WhereaboutsRoad;
        record.Lodging = -1;
    } else {
        record.Whereabouts = WhereaboutsTown;
        if (record.Lodging != LodgingPlayerHouse) {
            if (MatchesFilter(index, kTavernFilter))
                record.Lodging = LodgingTavern;
            else if (record.Lodging != LodgingFamilyHome)
                record.Lodging = LodgingTown;
        }
    }
    if (!GetGame()->m_pScenarios->IsCharacterInvolved(index))
        record.Flags &= ~CharFlagStateBits;
}
