// Adventurers forming parties on the sixth of each month: wanted loners
// gather companions, and seasoned ones recruit.
#include <vector>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"

namespace {

// Tries to make party leaders of loners in one pass over the roster. A wanted loner goes to
// GatherParty; a free one of level 5 goes to RecruitCompanions in half the cases. Both draw from
// free characters in the same town and lodging, then look at index's own PartyLink to see whether
// a party came about. The filters are tested when the pass reaches a slot, so changes made for
// earlier slots count.
constexpr int kAloneIdle = CharFilterAlone | CharFilterIdle;
// Alone, idle and in no request.
constexpr int kFreeFilter = CharFilterAlone | CharFilterIdle | CharFilterNoRequest;

}  // namespace

void CCharRoster::FormAdventurerParties()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (MatchesFilter(index, kAloneIdle) && (Record(index).Flags & CharFlagWanted))
            GatherParty(index);
        else if (GetLevel(index) == 5 && MatchesFilter(index, kFreeFilter) && RandomRange(0, 1) == 0)
            RecruitCompanions(index);
    }
}

void CCharRoster::RecruitCompanions(int index)
{
    std::vector<int> candidates;
    for (int other = 0; other < kRosterSize; ++other) {
        if (other != index && MatchesFilter(other, kFreeFilter) && AreTogether(index, other))
            candidates.push_back(other);
    }
    if (candidates.empty())
        return;
    // The list isn't updated between the five draws, so one candidate can come up more than once
    // and the party may gain fewer than five.
    for (int time = 0; time < 5; ++time) {
        const int candidate = candidates[RandomRange(0, static_cast<int>(candidates.size()) - 1)];
        RecruitToParty({index, candidate, 0});
    }
    if (Record(index).PartyLink == kPartyLeader)
        IntroduceParty(index);
}

void CCharRoster::GatherParty(int index)
{
    if (Record(index).Flags & CharFlagDead)
        return;
    std::vector<int> candidates;
    for (int other = 0; other < kRosterSize; ++other) {
        if (other == index || !MatchesFilter(other, kFreeFilter) || !AreTogether(index, other))
            continue;
        const int level = GetLevel(other);
        if (level >= 4 && level <= 7)
            candidates.push_back(other);
    }
    if (!candidates.empty()) {
        for (int time = 0; time < 5; ++time) {
            const int candidate = candidates[RandomRange(0, static_cast<int>(candidates.size()) - 1)];
            RecruitToParty({index, candidate, 0});
        }
        if (Record(index).PartyLink == kPartyLeader)
            IntroduceParty(index);
        return;
    }
    // Reached only when no candidate was found. The count includes index, so at most one follower
    // is allowed here.
    if (CountPartyMembers(index) <= 2)
        SendPartyOnRoute(index);
}
