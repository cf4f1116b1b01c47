// What an adventurer thinks of a request, and how the player's companions
// take the acceptance of one they disapprove of.
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/party_record.h"

namespace {

// Weighs a request type against an adventurer's alignment and level, and answers 1 for approval, 2
// for disapproval and 0 for indifference. ReactToAcceptedRequest puts that question to the
// player's living companions, and each who disapproves loses 5 affinity for the player.
constexpr int kNoValue = -1;

struct RequestStance {
    int type;
    int value;  // AlignmentValue the request appeals to, or kNoValue
    int level;
};

// Request types (ScenarioType) with the alignment and level they call for.
constexpr RequestStance kRequestStances[] = {
    {0, kNoValue, 0},  {10, kNoValue, 0},  {130, kNoValue, 0}, {1, AlignEvil, 0},    {11, AlignChaos, 0},
    {20, AlignChaos, 4}, {50, AlignChaos, 4}, {51, AlignChaos, 4}, {141, AlignChaos, 4}, {30, AlignGood, 4},
    {70, AlignGood, 4},  {40, AlignEvil, 6},  {41, AlignEvil, 6},  {42, AlignGood, 6},   {71, AlignGood, 6},
    {60, AlignOrder, 5}, {110, AlignOrder, 5}, {80, kNoValue, 3}, {81, kNoValue, 3},    {100, AlignGood, 7},
    {101, AlignGood, 7}, {120, AlignOrder, 7}, {121, AlignOrder, 7}, {140, AlignOrder, 4},
};

}  // namespace

int CCharRoster::GetRequestOpinion(int index, int requestType) const
{
    const CharRecord& record = Record(index);
    if (record.Id == -1 || (record.Flags & CharFlagDead))
        return 0;
    const RequestStance* stance = nullptr;
    for (const RequestStance& candidate : kRequestStances) {
        if (candidate.type == requestType)
            stance = &candidate;
    }
    // A type missing from the table leaves everyone indifferent.
    if (!stance)
        return 0;
    // Alignment 40 is the zero point. Requests without an alignment start at 10, and the level
    // terms move that only between 5 and 20, so they always end as indifference.
    long long d = stance->value == kNoValue ? 10 : static_cast<long long>(record.Alignment[stance->value]) - 40;
    const int level = GetLevel(index);
    if (stance->level - 3 < level && level < stance->level + 3)
        d += 5 * (level > stance->level ? level - stance->level : stance->level - level);
    else if (level <= stance->level - 7)
        d -= 5;
    // With level equal to the stance's, alignment 70 gives 30 and approval, while 39 gives -1 and
    // disapproval. Results from 0 to 25 stay neutral.
    if (d > 25)
        return 1;
    if (d < 0)
        return 2;
    return 0;
}

void CCharRoster::ReactToAcceptedRequest(int requestType)
{
    if (PlayerIndex == -1)
        return;
    PartyRecord party;
    GetParty(party, PlayerIndex);
    // A player alone has no companion to offend.
    if (party.MemberCount < 2)
        return;
    for (int i = 0; i < party.MemberCount; ++i) {
        const int member = party.Members[i];
        if (member == PlayerIndex || (Record(member).Flags & CharFlagDead))
            continue;
        if (GetRequestOpinion(member, requestType) == 2)
            ChangeAffinity(member, PlayerIndex, -5);
    }
}
