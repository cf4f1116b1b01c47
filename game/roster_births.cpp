// Births to couples and to the player, and the growth and upkeep of the
// player's children.
#include <cstring>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// While this tracked item is held, nobody new comes into the world.
constexpr int kWorldEndingItem = 257;

// Leaders, followers of others and loners: neither the player nor in the
// player's party.
constexpr int kCoupleFilter = CharFilterLeader | CharFilterFollower | CharFilterAlone;

// Indexed by first class 0 to 3; each class gets its own offset within a group of four symbols.
const int kSymbolBaseTable[4] = {0, 2, 3, 1};

// Per first class 0-4: the weekly experience of strength, intelligence,
// agility and charisma (a draw below the value).
const int kChildExperienceTable[5][4] = {
    {15, 6, 8, 4}, {7, 15, 7, 4}, {8, 12, 3, 10}, {9, 6, 15, 2}, {7, 7, 7, 2},
};

// A class outside the tables counts as undecided.
int ClassRow(int cls) { return cls >= ClassWarrior && cls <= ClassUndecided ? cls : ClassUndecided; }

bool IsValidDate(int month, int day)
{
    // The month is tested before it indexes DaysPerMonth, so a month of -1 never reads outside the
    // table.
    return month >= 1 && month <= 12 && day >= 1 && day <= CWorld::DaysPerMonth[month - 1];
}

}  // namespace

// Per class row 0 to 4, as given by ClassRow; GetChildrenUpkeep adds up one fee for each child
// under 16.
const int SchoolFeeTable[5] = {5, 7, 6, 6, 3};

void CCharRoster::BreedCouples()
{
    for (int i = 0; i < kRosterSize; ++i) {
        const int spouse = Record(i).Spouse;
        // IsUsed(spouse) comes before the filter because Spouse can be -1, which must not go on as
        // an index.
        if (!IsUsed(i) || !IsUsed(spouse) || !MatchesFilter(i, kCoupleFilter) || !MatchesFilter(spouse, kCoupleFilter))
            continue;
        // A couple whose records name each other is met twice per pass, once from each side. A
        // child born at the first meeting stops a second, as TryForChild then finds the newborn.
        if (RandomRange(0, 3) == 0 && TryForChild(i, spouse))
            CreateChild(i, spouse, -1, -1);
    }
}

bool CCharRoster::TryForChild(int a, int b)
{
    if (!IsUsed(a) || !IsUsed(b) || (Record(a).Flags & CharFlagDead) || (Record(b).Flags & CharFlagDead)
        || !IsInSameTown(a, b))
        return false;
    // The older the couple, the smaller the chance: ages adding up to 40 succeed on draws 40 to
    // 100, 61 of 101, and a sum above 100 never does.
    return RandomRange(0, 100) >= static_cast<long long>(Record(a).Age) + Record(b).Age && !HasNewbornOf(a, b);
}

// The caller need not know which of the two is the father, so Father is compared with both. A
// living child aged 0 whom the father had with someone else counts as well.
bool CCharRoster::HasNewbornOf(int a, int b) const
{
    for (int i = 0; i < kRosterSize; ++i) {
        const CharRecord& record = Record(i);
        if (IsUsed(i) && !(record.Flags & CharFlagDead) && record.Age == 0 && (record.Father == a || record.Father == b))
            return true;
    }
    return false;
}

// Returns 1 when a child was made, and 0 while the tracked item is held, when a parent's slot is
// unused or when the roster is full. The month and day count only if parent is the player, so the
// player must be passed first.
int CCharRoster::CreateChild(int parent, int other, int month, int day)
{
    CGame& game = *GetGame();
    if (game.m_pWorld->IsTrackedItemHeld(kWorldEndingItem) || !IsUsed(parent) || !IsUsed(other))
        return 0;
    // Slots 0 to 3 are never given to a child; the search for a free one begins at 4.
    int index = 4;
    while (index < kRosterSize && IsUsed(index))
        ++index;
    if (index == kRosterSize)
        return 0;

    const CharRecord& first = Record(parent);
    const CharRecord& second = Record(other);
    ClearNewRecord(index);
    CharRecord& record = Record(index);
    record.Sex = RandomRange(0, 1);
    record.Age = 0;
    record.Lifespan = RandomRange(60, 100);
    // The first parent's nation is passed on, unless that parent has Sex 1 and nation 2 or 3; then
    // the other parent's is taken.
    record.Nation = first.Sex == 1 && (first.Nation == 2 || first.Nation == 3) ? second.Nation : first.Nation;
    std::memcpy(record.Alignment, (RandomRange(0, 1) == 0 ? first : second).Alignment, sizeof record.Alignment);
    // One draw in 257 gives preference 7; the rest are spread over 0 to 6.
    record.PartnerPreference = RandomRange(0, 256) == 0 ? 7 : RandomRange(0, 6);
    const int father = first.Sex == 0 ? parent : other;
    const int mother = father == parent ? other : parent;
    record.Father = father;
    record.Mother = mother;
    SetFatherName(index, GetName(father));
    SetMotherName(index, GetName(mother));

    const bool playersChild = parent == PlayerIndex;
    if (playersChild) {
        // Any invalid date, such as -1 and -1, is replaced by the current day.
        if (!IsValidDate(month, day)) {
            month = game.m_pWorld->GetMonth();
            day = game.m_pWorld->GetDay();
        }
        record.BirthMonth = month;
        record.BirthDay = day;
        game.m_pWorld->ShowEventPicture(5, record.Sex == 0 ? "生了男孩。" : "生了女孩。", "出生");
        SetName(index, Screen().InputText("", 12, "請輸入姓名"));
        game.AddHistoryEntry(HistoryChildBorn);
        game.SetHistoryYear(game.m_pWorld->GetYear());
        game.SetHistoryMonth(game.m_pWorld->GetMonth());
        game.SetHistoryDay(game.m_pWorld->GetDay());
        game.SetHistoryAge(first.Age);
        game.SetHistoryText1(GetName(other));
        game.SetHistoryText2(GetName(index));
        SetTitle(index, Screen().InputText("", 11, "請輸入稱號"));
        game.m_pTowns->RedrawTownView(1);
    } else {
        record.BirthMonth = RandomRange(1, 12);
        record.BirthDay = RandomRange(1, 28);
        CString name;
        MakeRandomName(name, record.Nation, record.Sex);
        CString childFamily;
        CString fatherFamily;
        GetFamilyNamePart(childFamily, name);
        GetFamilyNamePart(fatherFamily, GetName(father));
        // The father's family name replaces the random one only when both names have a family
        // part; otherwise the random name stays whole.
        if (!childFamily.IsEmpty() && !fatherFamily.IsEmpty()) {
            CString given;
            GetGivenNamePart(given, name);
            name = fatherFamily + given;
        }
        SetName(index, name);
    }

    record.Gold = 100;
    record.HomeTown = GetHouseTown(parent);
    record.FirstClass = (RandomRange(0, 1) == 0 ? first : second).FirstClass;
    record.SecondClass = (RandomRange(0, 1) == 0 ? first : second).SecondClass;
    const int symbolBase = record.FirstClass >= ClassWarrior && record.FirstClass <= ClassThief
        ? kSymbolBaseTable[record.FirstClass]
        : 0;
    // Eight symbols per nation, four per sex within them: first class 3, nation 2 and sex 1 give 1
    // + 16 + 4 = 21.
    record.Symbol = symbolBase + record.Nation * 8 + record.Sex * 4;

    GrowAbilities(index, 5);
    // Half the parents' average: charisma of 60 and 40 gives 25. This overwrites whatever
    // GrowAbilities left there, so it must follow that call.
    record.Ability[AbilityCharisma] = static_cast<int>((static_cast<long long>(first.Ability[AbilityCharisma])
                                                        + second.Ability[AbilityCharisma]) / 4);
    // One child in 21 has its charisma set to 1 instead.
    if (RandomRange(0, 20) == 0)
        record.Ability[AbilityCharisma] = 1;
    SetAptitudes(index);

    GiveStartingItems(index);
    BuyLackingItems(index);
    AutoEquip(index);
    if (record.Title[0] == 0) {
        CString title;
        MakeRandomTitle(title, index);
        SetTitle(index, title);
    }

    record.Activity = ActivityAtHome;
    record.ActivityDays = 5840;
    record.Whereabouts = WhereaboutsTown;
    record.CurrentTown = record.HomeTown;
    record.Lodging = LodgingFamilyHome;
    InitBattleTactics(index);
    // Done last because the symbol above was worked out from the inherited class; only the
    // player's own children start undecided.
    if (playersChild)
        record.FirstClass = record.SecondClass = ClassUndecided;
    return 1;
}

int CCharRoster::RaisePlayersChildren()
{
    if (PlayerIndex < 0)
        return 0;
    // FindChild is asked for child 0, 1, 2 and so on until it answers -1; those aged 16 or more
    // are passed over without ending the walk.
    for (int n = 0, child; (child = FindChild(PlayerIndex, n)) != -1; ++n) {
        if (Record(child).Age >= 16)
            continue;
        const int* experience = kChildExperienceTable[ClassRow(Record(child).FirstClass)];
        // The table value is an upper bound that is never reached: 15 gives 0 to 14. A zero in the
        // table would divide by zero.
        for (int k = 0; k < 4; ++k)
            AddExperience(child, k, NextRandom() % experience[k]);
        for (int k = 0; k < 4; ++k) {
            if (GetTrainingRoom(child, k) > 0)
                TrainAbility(child, k, 1);
        }
    }
    // Counts the grown children too, not just those raised above.
    return CountChildren(PlayerIndex);
}

// Two children under 16 in rows 1 and 4 cost 7 + 3 = 10; without a player the upkeep is 0.
int CCharRoster::GetChildrenUpkeep() const
{
    if (PlayerIndex < 0)
        return 0;
    int upkeep = 0;
    for (int n = 0, child; (child = FindChild(PlayerIndex, n)) != -1; ++n) {
        if (Record(child).Age < 16)
            upkeep += SchoolFeeTable[ClassRow(Record(child).FirstClass)];
    }
    return upkeep;
}
