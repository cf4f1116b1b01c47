// Family ties, compatibility, the change of one character's liking for
// another, and the ones a character likes most and least.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/roster_ties.h"

bool CCharRoster::IsFamily(int a, int b) const
{
    return AreFamily(a, TiesOf(Record(a)), b, TiesOf(Record(b)));
}

int CCharRoster::GetCompatibility(int a, int b) const
{
    const CharRecord& ra = Record(a);
    const CharRecord& rb = Record(b);
    const long long order = std::llabs(static_cast<long long>(ra.Alignment[AlignOrder]) - rb.Alignment[AlignOrder]);
    const long long good = std::llabs(static_cast<long long>(ra.Alignment[AlignGood]) - rb.Alignment[AlignGood]);
    return static_cast<int>(99 - order / 2 - good / 2);
}

// Two who meet start from their compatibility; the farthest apart (-1)
// start from 0, since -1 would mean they never met.
void CCharRoster::Meet(int a, int b)
{
    CharRecord& ra = Record(a);
    CharRecord& rb = Record(b);
    if (ra.Affinity[b] == -1)
        ra.Affinity[b] = std::max(GetCompatibility(a, b), 0);
    if (rb.Affinity[a] == -1)
        rb.Affinity[a] = std::max(GetCompatibility(b, a), 0);
    if (ra.Familiarity[b] == 255)
        ra.Familiarity[b] = 0;
    if (rb.Familiarity[a] == 255)
        rb.Familiarity[a] = 0;
}

void CCharRoster::IncreaseFamiliarity(int a, int b)
{
    uint8_t& ab = Record(a).Familiarity[b];
    uint8_t& ba = Record(b).Familiarity[a];
    if (IsFamily(a, b)) {
        ab = 100;
        ba = 100;
        return;
    }
    if (ab < 99)
        ++ab;
    if (ba < 99)
        ++ba;
}

void CCharRoster::ChangeAffinity(int index, int toward, int delta)
{
    Meet(index, toward);
    int32_t& affinity = Record(index).Affinity[toward];
    const int v = affinity < 0 ? 0 : affinity > 99 ? 99 : affinity;
    // Changes are slow near both ends of the scale; dislike grows faster.
    int pace = ((v < 50 ? v : 99 - v) + 5) / 10;
    if (delta < 0)
        pace = pace < 3 ? 5 : pace + 2;
    int step = delta * pace / 5;
    if (step == 0)
        step = 1;
    const int changed = v + step;
    affinity = changed < 0 ? 0 : changed > 99 ? 99 : changed;
    IncreaseFamiliarity(index, toward);
}

namespace {

// Every living adult but the player.
constexpr int kOthers = CharFilterPlayerParty | CharFilterLeader | CharFilterFollower | CharFilterAlone;

}  // namespace

// The one index likes most, when that liking is above 78.
int CCharRoster::FindBestFriend(int index) const
{
    int best = -1;
    for (int i = 0; i < kRosterSize; ++i) {
        if (i == index || !MatchesFilter(i, kOthers))
            continue;
        if (best == -1 || Record(index).Affinity[i] > Record(index).Affinity[best])
            best = i;
    }
    return best != -1 && Record(index).Affinity[best] > 78 ? best : -1;
}

// The one index likes least among those it knows, when below 21.
int CCharRoster::FindWorstEnemy(int index) const
{
    int worst = -1;
    for (int i = 0; i < kRosterSize; ++i) {
        if (i == index || !MatchesFilter(i, kOthers) || Record(index).Affinity[i] < 0)
            continue;
        if (worst == -1 || Record(index).Affinity[i] < Record(index).Affinity[worst])
            worst = i;
    }
    return worst != -1 && Record(index).Affinity[worst] < 21 ? worst : -1;
}
