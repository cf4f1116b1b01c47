// Parties: level, membership, the party copy handed to callers, leaving a
// party, and the player's formation and lock settings.
#include <cstdint>
#include <cstring>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/party_record.h"
#include "game/roster_ties.h"
#include "platform/cstring.h"

// Works out parties from one field, PartyLink: a follower's link holds its leader's roster index,
// a leader's holds kPartyLeader, and -1 means no party. GetParty turns the links into a
// PartyRecord with the leader first, and the player, trap, battle and level methods work from that
// copy. GetParty also writes to the roster, since it cuts surplus followers loose. The formation
// and lock settings exist once in the roster, and GetParty copies them for whichever party is
// asked.
int CCharRoster::GetLevel(int index) const
{
    const CharRecord& record = Record(index);
    const long long sum = static_cast<long long>(record.Ability[AbilityStrength]) + record.Ability[AbilityIntelligence]
        + record.Ability[AbilityAgility];
    // The average of the three abilities divided by ten, in one integer step and capped at 9: 50,
    // 65 and 70 add up to 185, and 185 / 30 gives level 6.
    return sum / 30 > 9 ? 9 : static_cast<int>(sum / 30);
}

bool CCharRoster::IsSameParty(int a, int b) const
{
    if (!IsUsed(a) || !IsUsed(b))
        return false;
    return AreSameParty(a, TiesOf(Record(a)), b, TiesOf(Record(b)));
}

void CCharRoster::GetParty(PartyRecord& out, int index)
{
    const int link = Record(index).PartyLink;
    // Only a follower's link is a roster index. For a leader or a loner, index itself heads the
    // party, so a loner comes back as a party of one.
    const int leader = link >= 0 && link < kRosterSize ? link : index;
    for (int32_t& member : out.Members)
        member = -1;
    out.Members[0] = leader;
    out.MemberCount = 1;
    // The link is asked first: it rules out most slots.
    for (int i = 0; i < kRosterSize; ++i) {
        if (Record(i).PartyLink != leader || !IsUsed(i))
            continue;
        // Followers are taken in roster order, so with more than five of them the ones in the
        // highest slots lose their link.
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
    // Starts at 1 for the leader, whose own link doesn't hold its index. UnlinkFromParty relies on
    // this to spot a leader left alone.
    int count = 1;
    for (int i = 0; i < kRosterSize; ++i) {
        if (Record(i).PartyLink == leader && IsUsed(i))
            ++count;
    }
    return count;
}

void CCharRoster::GetPlayerParty(PartyRecord& out)
{
    if (PlayerIndex != -1) {
        GetParty(out, PlayerIndex);
        return;
    }
    for (int32_t& member : out.Members)
        member = -1;
    out.MemberCount = 0;
    out.LockOpener = LockOpener;
    out.KeysFirst = KeysFirst;
    out.UseKeys = UseKeys;
    std::memcpy(out.Formation, Formation, sizeof Formation);
}

CString CCharRoster::GetPartyMemberName(int position)
{
    PartyRecord party;
    GetPlayerParty(party);
    if (position < 0 || position >= 6 || party.Members[position] == -1)
        return CString();
    return GetName(party.Members[position]);
}

// The party that a dungeon trap may strike: the player's party without the
// followers who stay at home.
void CCharRoster::GetPlayerPartyForTrap(PartyRecord& out)
{
    PartyRecord party;
    GetPlayerParty(party);
    // Copying the whole record first keeps the settings; only the members are then rebuilt,
    // without gaps. With members 4, 9 and 12 and 9 at the family home, the result is 4 and 12 with
    // a count of 2.
    out = party;
    for (int32_t& member : out.Members)
        member = -1;
    out.MemberCount = 0;
    for (int i = 0; i < party.MemberCount; ++i) {
        const int member = party.Members[i];
        const int lodging = Record(member).Lodging;
        if (i > 0 && (lodging == LodgingPlayerHouse || lodging == LodgingFamilyHome))
            continue;
        out.Members[out.MemberCount++] = member;
    }
}

bool CCharRoster::AreTogether(int a, int b) const
{
    const CharRecord& ra = Record(a);
    const CharRecord& rb = Record(b);
    return ra.Whereabouts == WhereaboutsTown && rb.Whereabouts == WhereaboutsTown && ra.CurrentTown == rb.CurrentTown
        && ra.Lodging == rb.Lodging;
}

bool CCharRoster::IsInSameTown(int a, int b) const
{
    return Record(a).CurrentTown != -1 && Record(a).CurrentTown == Record(b).CurrentTown;
}

void CCharRoster::SetPartyLink(int index, int link) { Record(index).PartyLink = link; }

void CCharRoster::UnlinkFromParty(int index)
{
    CharRecord& record = Record(index);
    if (record.PartyLink == kPartyLeader) {
        // A married couple among the followers stays together as a party of
        // its own; every other follower is on its own.
        for (int i = 0; i < kRosterSize; ++i) {
            if (!IsUsed(i) || Record(i).PartyLink != index)
                continue;
            const int spouse = Record(i).Spouse;
            // The spouse must still follow the leader being unlinked. Once the pair is relinked,
            // the spouse's link is i, not index, so the loop passes over the spouse when it gets
            // there.
            if (spouse != i && IsUsed(spouse) && Record(spouse).PartyLink == index) {
                Record(i).PartyLink = kPartyLeader;
                Record(spouse).PartyLink = i;
            } else {
                Record(i).PartyLink = -1;
            }
        }
    } else if (record.PartyLink >= 0 && record.PartyLink < kRosterSize) {
        const int leader = record.PartyLink;
        // Cleared before the count so that index is no longer included: if 12 was the only
        // follower of 7, the count is 1 and 7 becomes a loner too.
        record.PartyLink = -1;
        if (CountPartyMembers(leader) == 1)
            Record(leader).PartyLink = -1;
    }
    record.PartyLink = -1;
}

int CCharRoster::GetLockOpener() const { return LockOpener; }

void CCharRoster::SetLockOpener(int index) { LockOpener = index; }

void CCharRoster::SetKeySettings(int useKeys, int keysFirst)
{
    UseKeys = useKeys;
    KeysFirst = keysFirst;
}

void CCharRoster::SetFormationCell(int column, int row, int index)
{
    if (column >= 0 && column < 3 && row >= 0 && row < 3)
        Formation[row * 3 + column] = index;
}

// Fits the formation to the player's party after it changed.
void CCharRoster::RefitFormation()
{
    PartyRecord party;
    GetPlayerParty(party);
    auto isMember = [&](int index) {
        for (int i = 0; i < party.MemberCount; ++i) {
            if (party.Members[i] == index)
                return true;
        }
        return false;
    };
    // Those who left are cleared before anyone is placed, which frees their cells; members already
    // in the formation keep theirs.
    for (int32_t& cell : Formation) {
        if (cell != -1 && !isMember(cell))
            cell = -1;
    }
    for (int i = 0; i < party.MemberCount; ++i) {
        bool placed = false;
        for (int32_t cell : Formation)
            placed = placed || cell == party.Members[i];
        if (placed)
            continue;
        // A party of six leaves three cells of nine empty.
        for (;;) {
            const int row = RandomRange(0, 2);
            const int column = RandomRange(0, 2);
            if (Formation[row * 3 + column] == -1) {
                Formation[row * 3 + column] = party.Members[i];
                break;
            }
        }
    }
}

// The battle's formation of index's party: each member takes its class's
// rows in order of preference, trying three random columns in each row.
void CCharRoster::BuildBattleFormation(int32_t out[13], int index)
{
    static const int kRowPreferenceTable[4][3] = {
        {0, 1, 2},  // warrior
        {2, 1, 0},  // magic
        {1, 0, 2},  // priest
        {1, 2, 0},  // thief
    };
    static const int kAnyRow[3] = {0, 1, 2};
    // Values 1 to 3 come before the grid, whose nine cells are values 4 to 12; value 0 is not
    // written here.
    out[1] = 0xFFFF;
    out[2] = 1;
    out[3] = 0xFFFF;
    int32_t* grid = out + 4;
    for (int cell = 0; cell < 9; ++cell)
        grid[cell] = -1;
    PartyRecord party;
    GetParty(party, index);
    for (int i = 0; i < party.MemberCount; ++i) {
        const int cls = Record(party.Members[i]).FirstClass;
        // The class value is itself the row of the table, so the table must keep the order of the
        // class values. Other classes try the rows from 0 up.
        const int* rows = cls >= ClassWarrior && cls <= ClassThief ? kRowPreferenceTable[cls] : kAnyRow;
        int taken = -1;
        while (taken == -1) {
            for (int r = 0; r < 3 && taken == -1; ++r) {
                for (int attempt = 0; attempt < 3 && taken == -1; ++attempt) {
                    // A preferred row isn't certain: with one free column left, three even draws
                    // miss it 8 times in 27, and the next row is tried. If all rows fail, the
                    // outer loop starts over; a free cell always remains, because at most six
                    // members share nine.
                    const int cell = rows[r] * 3 + RandomRange(0, 2);
                    if (grid[cell] == -1)
                        taken = cell;
                }
            }
        }
        grid[taken] = party.Members[i];
    }
}

int CCharRoster::GetTotalPartyLevel(int index)
{
    PartyRecord party;
    GetParty(party, index);
    int total = 0;
    for (int i = 0; i < party.MemberCount; ++i) {
        if (IsUsed(party.Members[i]))
            total += GetLevel(party.Members[i]);
    }
    return total;
}

int CCharRoster::GetAveragePartyLevel(int index)
{
    PartyRecord party;
    GetParty(party, index);
    int total = 0;
    int count = 0;
    for (int i = 0; i < party.MemberCount; ++i) {
        if (IsUsed(party.Members[i])) {
            total += GetLevel(party.Members[i]);
            ++count;
        }
    }
    // Rounds down: levels 4, 5 and 5 give 14 / 3 = 4. With no used member the result is 0 instead
    // of a division by zero.
    return count ? total / count : 0;
}
