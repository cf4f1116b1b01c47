// How feelings change with time: meetings within a party, party moods,
// family affection, the weekly drift, neighbours at home, and grown children
// leaving the family home.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/party_record.h"
#include "game/roster_ties.h"

namespace {

// Idle adults in no request, who are neither clients, nor dead, nor the
// player, nor the special slots 0-3.
constexpr int kNotNeighbourFlags = CharFilterPlayer | CharFilterBusy | CharFilterInRequest | CharFilterClient
    | CharFilterEmpty | CharFilterDead | CharFilterChild;

bool IsLiving(const CharRecord& record) { return record.Id != -1 && !(record.Flags & CharFlagDead); }

using RosterTies = std::array<CharTies, kRosterSize>;

RosterTies AllTies(const CCharRoster& roster)
{
    RosterTies ties;
    for (int index = 0; index < kRosterSize; ++index)
        ties[index] = TiesOf(roster.Record(index));
    return ties;
}

// The slots grouped by the value of one tie (spouse, father or mother).
class TieIndex {
public:
    TieIndex(const RosterTies& ties, int32_t CharTies::*tie)
    {
        for (int slot = 0; slot < kRosterSize; ++slot)
            if (ties[slot].*tie != -1)
                m_entries.push_back({ties[slot].*tie, slot});
        std::sort(m_entries.begin(), m_entries.end());
    }

    // Appends the slots whose tie is value.
    void Find(int32_t value, std::vector<int>& out) const
    {
        auto at = std::lower_bound(m_entries.begin(), m_entries.end(), std::make_pair(value, 0));
        for (; at != m_entries.end() && at->first == value; ++at)
            out.push_back(at->second);
    }

private:
    std::vector<std::pair<int32_t, int>> m_entries;
};

// The used slots that are family of index (IsFamily), in slot order: its
// spouse and parents, those whose spouse or parent it is, and those sharing
// its father or its mother.
class FamilyLinks {
public:
    explicit FamilyLinks(const RosterTies& ties)
        : m_ties(ties), m_bySpouse(ties, &CharTies::spouse), m_byFather(ties, &CharTies::father),
          m_byMother(ties, &CharTies::mother)
    {
    }

    const std::vector<int>& Of(int index)
    {
        const CharTies& own = m_ties[index];
        m_found = {own.spouse, own.father, own.mother};
        m_bySpouse.Find(index, m_found);
        m_byFather.Find(index, m_found);
        m_byMother.Find(index, m_found);
        if (own.father != -1)
            m_byFather.Find(own.father, m_found);
        if (own.mother != -1)
            m_byMother.Find(own.mother, m_found);
        const auto unwanted = [this, index](int other) {
            return other == index || other < 0 || other >= kRosterSize || !m_ties[other].used;
        };
        m_found.erase(std::remove_if(m_found.begin(), m_found.end(), unwanted), m_found.end());
        std::sort(m_found.begin(), m_found.end());
        m_found.erase(std::unique(m_found.begin(), m_found.end()), m_found.end());
        return m_found;
    }

private:
    const RosterTies& m_ties;
    TieIndex m_bySpouse;
    TieIndex m_byFather;
    TieIndex m_byMother;
    std::vector<int> m_found;
};

// Every member of the party meets every other.
void MeetEachOther(CCharRoster& roster, const PartyRecord& party)
{
    for (int a = 0; a < party.MemberCount; ++a) {
        for (int b = 0; b < party.MemberCount; ++b)
            roster.Meet(party.Members[a], party.Members[b]);
    }
}

}  // namespace

void CCharRoster::IntroduceParty(int index)
{
    PartyRecord party;
    GetParty(party, index);
    MeetEachOther(*this, party);
}

void CCharRoster::ChangeCompanionsAffinity(int index, int delta)
{
    // Meeting touches no party link, so the party is read once for both.
    PartyRecord party;
    GetParty(party, index);
    MeetEachOther(*this, party);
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

// Affinity changes touch no tie, so the ties are read once for the pass.
void CCharRoster::RunFamilyAffinity()
{
    const RosterTies ties = AllTies(*this);
    FamilyLinks family(ties);
    for (int index = 0; index < kRosterSize; ++index) {
        if (!IsLiving(Record(index)))
            continue;
        for (int other : family.Of(index))
            ChangeAffinity(other, index, 2);
    }
}

void CCharRoster::DriftAffinities()
{
    static_assert(kRosterSize % 64 == 0, "the roster's slots fill whole words of bits");
    constexpr int kWords = kRosterSize / 64;
    const RosterTies ties = AllTies(*this);
    uint64_t others[kWords] = {};  // bits of the used slots but the player's
    for (int j = 0; j < kRosterSize; ++j)
        if (ties[j].used && j != PlayerIndex)
            others[j / 64] |= uint64_t{1} << (j % 64);
    for (int i = 0; i < kRosterSize; ++i) {
        const CharTies& own = ties[i];
        if (!own.used)
            continue;
        // Most pairs never met: those who did are picked from words of bits,
        // in slot order. A change of affinity touches no other slot of row i.
        const int32_t* affinity = Record(i).Affinity;
        for (int word = 0; word < kWords; ++word) {
            uint64_t met = 0;
            for (int bit = 0; bit < 64; ++bit)
                met |= static_cast<uint64_t>(affinity[word * 64 + bit] != -1) << bit;
            met &= others[word];
            for (; met != 0; met &= met - 1) {
                const int j = word * 64 + __builtin_ctzll(met);
                if (j == i || AreSameParty(i, own, j, ties[j]) || AreFamily(i, own, j, ties[j]))
                    continue;
                const int most = RandomRange(0, 3) != 0 ? 5 : 2;
                ChangeAffinity(i, j, RandomRange(0, most));
            }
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
