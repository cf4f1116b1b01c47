// The adventurers' requests, monthly experience and training.
#include <cstdint>

#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"

namespace {

// Adventurers that look for a request of their own: in no request, idle,
// alone or leading a party.
constexpr int kRequestSeekers = CharFilterNoRequest | CharFilterIdle | CharFilterAlone | CharFilterLeader;
// Unlike the request seekers, these may already have a request.
constexpr int kTrainingSeekers = CharFilterLeader | CharFilterAlone | CharFilterIdle;

// Whether a character of these alignment values takes a request of the type.
bool SuitsRequest(const int32_t alignment[4], int type)
{
    const int order = alignment[AlignOrder];
    const int chaos = alignment[AlignChaos];
    const int good = alignment[AlignGood];
    const int evil = alignment[AlignEvil];
    switch (type) {
    case 0:
    case 10:
        // RandomRange includes both ends, so this is one chance in 200.
        return RandomRange(0, 199) == 14;
    case 1:
    case 11:
        // The roll is made only once evil reaches 30, and then succeeds once in 141.
        return evil >= 30 && RandomRange(0, 140) == 14;
    case 20:
        return chaos >= 70 && evil >= 70;
    // Both values must reach their limits. With order 75 and good 65, types 30 and 140 suit, but
    // 42 fails on good and so does 60.
    case 30:
        return order >= 70 && good >= 60;
    case 40:
    case 41:
        return chaos >= 60 && evil >= 70;
    case 42:
        return order >= 60 && good >= 70;
    case 50:
    case 51:
        return chaos >= 70 && evil >= 60;
    case 60:
        return order >= 50 && good >= 80;
    case 70:
    case 71:
        // Here the roll comes first, so a random number is drawn whatever the alignment.
        return RandomRange(0, 9) == 0 && good >= 70;
    case 140:
        return order >= 50 && good >= 40;
    case 141:
        return chaos >= 60 && evil >= 50;
    default:
        return false;
    }
}

}  // namespace

void CCharRoster::TakeUpRequests()
{
    CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    // The offers stand until a request is taken up.
    CScenarioManager::OfferedRequests offered;
    scenarios.GatherOffered(offered);
    for (int index = 0; index < kRosterSize; ++index) {
        const CharRecord& record = Record(index);
        // A wanted character is passed over only when he leads a party; a wanted loner may still
        // go on.
        if (!MatchesFilter(index, kRequestSeekers) || HasRequest(index)
            || ((record.Flags & CharFlagWanted) && record.PartyLink == kPartyLeader))
            continue;
        const int request = scenarios.PickOffered(offered, record.CurrentTown);
        // The test for -1 must come first, because GetType is asked about the request at the end.
        // The even roll halves every chance: a type 0 request passes once in 400 tries.
        if (request == -1 || RandomRange(0, 1) != 0 || !SuitsRequest(record.Alignment, scenarios.GetType(request)))
            continue;
        AcceptRequest(index, request);
        // The checks on items, joined targets and dead targets run before requests are advanced
        // and completed. The offers are then gathered anew, so that the next adventurer does not
        // choose from the list made before this acceptance.
        scenarios.CheckItemsObtained();
        scenarios.CheckTargetsJoined();
        scenarios.CheckTargetsDead();
        scenarios.AdvanceAdventurerRequests();
        scenarios.CompleteAdventurerRequests();
        scenarios.GatherOffered(offered);
    }
}

void CCharRoster::GrantMonthlyExperience()
{
    for (int index = 0; index < kRosterSize; ++index) {
        const CharRecord& record = Record(index);
        // The player and his party are left out, as are the dead and children under 16.
        if (!IsUsed(index) || !(record.Flags & CharFlagAlive) || (record.Flags & CharFlagDead) || record.Age < 16
            || index == PlayerIndex || IsSameParty(index, PlayerIndex))
            continue;
        // Every ability gets its own roll of 400 to 800. The loop relies on the abilities from
        // strength to charisma being numbered without a gap.
        for (int ability = AbilityStrength; ability <= AbilityCharisma; ++ability)
            AddExperience(index, ability, RandomRange(400, 800));
    }
}

void CCharRoster::RunNpcTraining()
{
    for (int index = 0; index < kRosterSize; ++index) {
        // Followers are not picked themselves: the filter names leaders and loners, so the
        // training call is made once for a party, through its leader.
        if (MatchesFilter(index, kTrainingSeekers))
            TrainPartyMembers(index, 1);
    }
}
