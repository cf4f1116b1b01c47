// How feelings change with time: meetings within a party, party moods,
// family affection, the weekly drift, neighbours at home, and grown children
// leaving the family home.
#include "base/random.h"
#include "game/char_roster.h"

namespace {

// Idle adults in no request, who are neither clients, nor dead, nor the
// player, nor the special slots 0-3.
constexpr int kNotNeighbourFlags = CharFilterPlayer | CharFilterBusy | CharFilterInRequest | CharFilterClient
    | CharFilterEmpty | CharFilterDead | CharFilterChild;

bool IsLiving(const CharRecord& record) { return record.Id != -1 && !(record.Flags & CharFlagDead); }

}  // namespace

void CCharRoster::IntroduceParty(int index)
{
    PartyRecord party;
    GetParty(party, index);
    for (int a = 0; a < party.MemberCount; ++a) {
        for (int b = 0; b < party.MemberCount; ++b)
            Meet(party.Members[a], party.Members[b]);
    }
}

void CCharRoster::ChangeCompanionsAffinity(int index, int delta)
{
    IntroduceParty(index);
    PartyRecord party;
    GetParty(party, index);
    for (int i = 1; i < party.MemberCount; ++i) {
        const int member = party.Members[i];
        const CharRecord& record = Record(member);
        if (member == index || !IsLiving(record))
            continue;
        int change = delta;
        if (delta > 0) {
            if (record.Flags & CharFlagArrested)
                change = -2;
            else if (record.Flags & CharFlagKidnapped)
                change = -4;
        } else if (delta == 0) {
            const int compatibility = GetCompatibility(member, index);
            change = compatibility < 40 ? -4 : compatibility < 60 ? -2 : RandomRange(0, 1);
        }
        ChangeAffinity(member, index, change);
    }
}

void CCharRoster::ChangeFamilyAffinity(int index, int delta)
{
    for (int other = 0; other < kRosterSize; ++other) {
        if (other != index && IsUsed(other) && IsFamily(other, index))
            ChangeAffinity(other, index, delta);
    }
}

void CCharRoster::RunPartyMoods()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (MatchesFilter(index, CharFilterPlayer | CharFilterLeader))
            ChangeCompanionsAffinity(index, 0);
    }
}

void CCharRoster::RunFamilyAffinity()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (IsLiving(Record(index)))
            ChangeFamilyAffinity(index, 2);
    }
}

void CCharRoster::DriftAffinities()
{
    for (int i = 0; i < kRosterSize; ++i) {
        if (!IsUsed(i))
            continue;
        for (int j = 0; j < kRosterSize; ++j) {
            if (j == i || Record(i).Affinity[j] == -1 || !IsUsed(j) || j == PlayerIndex || IsSameParty(i, j)
                || IsFamily(i, j))
                continue;
            const int most = RandomRange(0, 3) != 0 ? 5 : 2;
            ChangeAffinity(i, j, RandomRange(0, most));
        }
    }
}

void CCharRoster::RunNeighbourhood()
{
    for (int resident = 0; resident < kRosterSize; ++resident) {
        const CharRecord& record = Record(resident);
        if (!IsLiving(record) || record.Age < 16 || resident == PlayerIndex
            || (record.Lodging != LodgingPlayerHouse && record.Lodging != LodgingFamilyHome))
            continue;
        for (int other = 0; other < kRosterSize; ++other) {
            if (other == resident || GetCategoryFlags(other, kNotNeighbourFlags) != 0
                || GetCategoryFlags(other, CharFilterNotSpecial) == 0 || IsInSameTown(resident, other))
                continue;
            ChangeAffinity(resident, other, (GetCompatibility(resident, other) - 50) / 10);
            ChangeAffinity(other, resident, (GetCompatibility(other, resident) - 50) / 10);
        }
    }
}

void CCharRoster::RunChildrenLeavingHome()
{
    for (int index = 0; index < kRosterSize; ++index) {
        const CharRecord& record = Record(index);
        if (!IsLiving(record) || record.Lodging != LodgingFamilyHome || record.PartyLink != -1)
            continue;
        if (PlayerIndex >= 0 && (record.Father == PlayerIndex || record.Mother == PlayerIndex))
            continue;
        if (record.Age >= RandomRange(16, 25))
            SetLodging(index, LodgingTown);
    }
}
