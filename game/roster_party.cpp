// Parties as the roster's own rules see them: level, membership and the
// party copy handed to callers.
#include <cstring>

#include "game/char_roster.h"

int CCharRoster::GetLevel(int index) const
{
    const CharRecord& record = Record(index);
    const long long sum = static_cast<long long>(record.Ability[AbilityStrength]) + record.Ability[AbilityIntelligence]
        + record.Ability[AbilityAgility];
    return sum / 30 > 9 ? 9 : static_cast<int>(sum / 30);
}

bool CCharRoster::IsSameParty(int a, int b) const
{
    if (!IsUsed(a) || !IsUsed(b))
        return false;
    const int linkA = Record(a).PartyLink;
    const int linkB = Record(b).PartyLink;
    if (linkA == -1 || linkB == -1)
        return false;
    if (linkA == kPartyLeader && linkB == a)
        return true;
    if (linkB == kPartyLeader && linkA == b)
        return true;
    return linkA != kPartyLeader && linkA == linkB;
}

void CCharRoster::GetParty(PartyRecord& out, int index)
{
    const int link = Record(index).PartyLink;
    const int leader = link >= 0 && link < kRosterSize ? link : index;
    for (int32_t& member : out.Members)
        member = -1;
    out.Members[0] = leader;
    out.MemberCount = 1;
    for (int i = 0; i < kRosterSize; ++i) {
        if (!IsUsed(i) || Record(i).PartyLink != leader)
            continue;
        if (out.MemberCount < 6)
            out.Members[out.MemberCount++] = i;
        else
            Record(i).PartyLink = -1;  // a party holds six at most
    }
    out.LockOpener = LockOpener;
    out.KeysFirst = KeysFirst;
    out.UseKeys = UseKeys;
    std::memcpy(out.Formation, Formation, sizeof Formation);
}

int CCharRoster::CountPartyMembers(int leader) const
{
    int count = 1;
    for (int i = 0; i < kRosterSize; ++i) {
        if (IsUsed(i) && Record(i).PartyLink == leader)
            ++count;
    }
    return count;
}
