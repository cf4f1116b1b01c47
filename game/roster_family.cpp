// Family links: children, relationships, marriage links and the house a
// character lives in.
#include <cstring>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"

// Answers family questions from the Father, Mother and Spouse links, which are roster indices with
// -1 for none. Parents hold no list of children, so these are found by scanning the roster for
// records that name the parent. Marriage is stored separately on each side, so a couple needs
// SetSpouse for both partners.
int CCharRoster::FindChild(int parent, int n) const
{
    if (parent == -1)
        return -1;
    for (int i = 0; i < kRosterSize; ++i) {
        // n counts down only on a matching child, because && stops before it otherwise; n = 1
        // passes over the first child and returns the second.
        if (IsUsed(i) && (Record(i).Father == parent || Record(i).Mother == parent) && n-- == 0)
            return i;
    }
    return -1;
}

int CCharRoster::CountChildren(int parent) const
{
    // Without this test -1 would match everyone whose father or mother is unset.
    if (parent == -1)
        return 0;
    int count = 0;
    for (int i = 0; i < kRosterSize; ++i) {
        if (IsUsed(i) && (Record(i).Father == parent || Record(i).Mother == parent))
            ++count;
    }
    return count;
}

// What other is to index (Relationship).
int CCharRoster::GetRelationship(int index, int other) const
{
    const CharRecord& a = Record(index);
    const CharRecord& b = Record(other);
    if (a.Father == other)
        return RelationFather;
    if (a.Mother == other)
        return RelationMother;
    if (a.Spouse == other)
        return b.Sex == 0 ? RelationHusband : RelationWife;
    if (b.Father == index || b.Mother == index)
        return RelationChild;
    // One shared parent is enough. The -1 tests keep two characters without known parents from
    // counting as siblings.
    if ((a.Father != -1 && a.Father == b.Father) || (a.Mother != -1 && a.Mother == b.Mother))
        return RelationSibling;
    return RelationNone;
}

// Writes the link on index's record only; ClearSpouse likewise leaves the partner's link standing.
void CCharRoster::SetSpouse(int index, int spouse)
{
    Record(index).Spouse = spouse;
    if (IsUsed(spouse))
        ChangeAffinity(spouse, index, 50);
}

void CCharRoster::ClearSpouse(int index) { Record(index).Spouse = -1; }

void CCharRoster::UnlinkFamily(int a, int b, int clearNames)
{
    // Applied in both directions below, since either of the two may be the parent. With clearNames
    // 0 the parent's name stays on record after the link is gone.
    auto unlink = [&](CharRecord& record, int other) {
        if (record.Spouse == other)
            record.Spouse = -1;
        if (record.Father == other) {
            record.Father = -1;
            if (clearNames)
                std::memset(record.FatherName, 0, sizeof record.FatherName);
        }
        if (record.Mother == other) {
            record.Mother = -1;
            if (clearNames)
                std::memset(record.MotherName, 0, sizeof record.MotherName);
        }
    };
    unlink(Record(a), b);
    unlink(Record(b), a);
}

bool CCharRoster::HasHouse(int index) const { return Record(index).House.State != -1; }

int CCharRoster::GetHouseSize(int index) const { return HasHouse(index) ? Record(index).House.Size : -1; }

int CCharRoster::GetHouseNation(int index) const { return Record(index).House.Nation; }

// Its own house's town, else its spouse's.
int CCharRoster::GetHouseTown(int index) const
{
    if (HasHouse(index))
        return Record(index).House.Town;
    // Only the town falls back to the spouse; HasHouse, GetHouseSize and GetHouseNation look at
    // the character's own record alone.
    const int spouse = Record(index).Spouse;
    if (IsUsed(spouse) && HasHouse(spouse))
        return Record(spouse).House.Town;
    return -1;
}
