// Queries about requests: who is doing what to whom, which board a request
// belongs to, and what it is about.
#include <algorithm>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "platform/cstring.h"


using namespace scenario_rules;

// Answers questions about requests by scanning the record slots, which must all be allocated. The
// yes or no queries hand a test to AnyLive, which skips free slots and stops at the first match.
// Offered requests can be drawn in two ways: by a fresh scan for one town, or from a list that
// GatherOffered sorts by town once for many calls of PickOffered. That list holds slot numbers as
// they were when gathered, so it must be gathered again after records change. The type numbers are
// those of ScenarioType.
template <typename Test>
bool CScenarioManager::AnyLive(Test test) const
{
    for (const ScenarioRecord* record : Records) {
        if (IsLive(*record) && test(*record))
            return true;
    }
    return false;
}

int CScenarioManager::IsTakerOfAchieved(int ch) const
{
    return AnyLive([&](const ScenarioRecord& r) { return r.Taker == ch && r.State == ScenarioAchieved; });
}

// Only a step in action counts: once it is achieved, the item is no longer reported as wanted.
int CScenarioManager::IsRequestedItem(int ch, int item) const
{
    return AnyLive([&](const ScenarioRecord& r) {
        return r.Taker == ch && r.State == ScenarioInAction && r.Item == item;
    });
}

// A live request of one of the types between the taker and the person, in
// state 2 or, when asked, in state 3 as well.
bool CScenarioManager::HasRequestBetween(int taker, int person, int typeA, int typeB, bool achievedToo) const
{
    return AnyLive([&](const ScenarioRecord& r) {
        return (r.Type == typeA || r.Type == typeB) && r.Taker == taker && r.Target == person
            && (r.State == ScenarioInAction || (achievedToo && r.State == ScenarioAchieved));
    });
}

int CScenarioManager::IsKidnapping(int taker, int person) const { return HasRequestBetween(taker, person, 50, 51, false); }

// A query about a single type passes it twice.
int CScenarioManager::IsArresting(int taker, int person) const { return HasRequestBetween(taker, person, 110, 110, false); }

int CScenarioManager::IsSearchingFor(int taker, int person) const { return HasRequestBetween(taker, person, 81, 81, false); }

// Unlike a kidnapping or an arrest, a rescue still counts once achieved, until the step ends or
// fails.
int CScenarioManager::IsRescuing(int taker, int person) const { return HasRequestBetween(taker, person, 60, 60, true); }

int CScenarioManager::IsBreakingOut(int taker, int person) const { return HasRequestBetween(taker, person, 130, 130, true); }

// Someone other than the player (or nobody yet) is to free the person.
bool CScenarioManager::IsTargetOfOthers(int person, int type) const
{
    const int player = GetGame()->m_pRoster->PlayerIndex;
    // The range relies on the order of ScenarioState and covers offered, in action and achieved.
    // An offered step without a taker has -1 there, which differs from the player and so counts.
    return AnyLive([&](const ScenarioRecord& r) {
        return r.Type == type && r.Target == person && r.Taker != player && r.State >= ScenarioOffered
            && r.State <= ScenarioAchieved;
    });
}

int CScenarioManager::IsRescueTargetOfOthers(int person) const { return IsTargetOfOthers(person, 60); }

int CScenarioManager::IsJailbreakTargetOfOthers(int person) const { return IsTargetOfOthers(person, 130); }

// Related types can be on different boards: revenge (42) is on board 0 while the other
// assassinations are on 1, and escape 140 is on 0 while 141 is on 1. An unlisted type gives -1.
int CScenarioManager::GetBoardOfType(int type)
{
    switch (type) {
    case 0: case 10: case 30: case 42: case 60: case 70: case 71: case 80: case 81: case 90:
    case 100: case 101: case 110: case 120: case 121: case 140:
        return 0;
    case 1: case 11: case 20: case 40: case 41: case 50: case 51: case 130: case 141:
        return 1;
    default:
        return -1;
    }
}

// The slot number is not checked, so it must be 0 to 255.
int CScenarioManager::GetBoard(int i) const
{
    const ScenarioRecord& record = *Records[i];
    return IsLive(record) ? GetBoardOfType(record.Type) : -1;
}

int CScenarioManager::PickOfferedInTown(int town) const
{
    // Has room for every slot, so the count cannot run past it.
    int offered[kScenarioRecords];
    int count = 0;
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& record = *Records[i];
        if (IsLive(record) && record.State == ScenarioOffered && record.Town == town)
            offered[count++] = i;
    }
    if (count == 0)
        return -1;
    return offered[RandomRange(0, count - 1)];
}

void CScenarioManager::GatherOffered(OfferedRequests& out) const
{
    // A counting sort in two passes. With 2, 0 and 3 offers in towns 0, 1 and 2, Start begins 0,
    // 2, 2, 5: the requests of town 2 are entries 2 to 4, and town 1 has an empty range.
    int count[kTownCount] = {};
    // Both passes must use the same test, or the second would write outside the ranges counted by
    // the first. The town limits also protect the indexing of count and next.
    const auto isOffered = [](const ScenarioRecord& record) {
        return IsLive(record) && record.State == ScenarioOffered && record.Town >= 0 && record.Town < kTownCount;
    };
    for (int i = 0; i < kScenarioRecords; ++i)
        if (isOffered(*Records[i])) ++count[Records[i]->Town];
    out.Start[0] = 0;
    for (int town = 0; town < kTownCount; ++town)
        out.Start[town + 1] = out.Start[town] + count[town];
    int next[kTownCount];
    // A working copy, because the positions advance while Start has to keep the beginning of each
    // range.
    std::copy(out.Start, out.Start + kTownCount, next);
    for (int i = 0; i < kScenarioRecords; ++i)
        if (isOffered(*Records[i])) out.Records[next[Records[i]->Town]++] = i;
}

int CScenarioManager::PickOffered(const OfferedRequests& offered, int town) const
{
    // The list has no range for such a town, so the records themselves are searched.
    if (town < 0 || town >= kTownCount)
        return PickOfferedInTown(town);
    const int first = offered.Start[town];
    const int count = offered.Start[town + 1] - first;
    if (count == 0)
        return -1;
    // The entries of a town are in slot order, as in PickOfferedInTown, so with unchanged records
    // the same random draw gives the same request either way.
    return offered.Records[first + RandomRange(0, count - 1)];
}

// The name stays empty for types without a case, such as deliveries, escorts and jailbreaks, and
// when the item, person or dungeon is missing.
CString CScenarioManager::GetTargetName(int i) const
{
    const CGame& game = *GetGame();
    const ScenarioRecord& record = *Records[i];
    CString name;
    switch (record.Type) {
    case 10: case 11: case 20: case 80:
        if (record.Item != -1)
            game.m_pItems->GetItemName(name, record.Item);
        break;
    case 40: case 41: case 42: case 50: case 51: case 60: case 81: case 110: case 120: case 121:
        if (IsCharacter(record.Target))
            name = game.m_pRoster->GetName(record.Target);
        break;
    case 70: case 71: case 100: case 101:
        // Destination can also be a plain town, which has no dungeon name to show.
        if (DungeonOf(record.Destination) != -1)
            name = CDungeon::GetDungeonName(DungeonOf(record.Destination));
        break;
    default:
        break;
    }
    return name;
}

// A jailbreak is about the prisoner: it reports a person.
int CScenarioManager::GetTargetKind(int i) const
{
    // 1 is a person, 2 a dungeon and 0 anything else, items included. Kind 1 does not promise a
    // name: types 30, 130, 140 and 141 get none from GetTargetName.
    switch (Records[i]->Type) {
    case 30: case 40: case 41: case 42: case 50: case 51: case 60: case 81: case 110: case 120: case 121:
    case 130: case 140: case 141:
        return 1;
    case 70: case 71: case 100: case 101:
        return 2;
    default:
        return 0;
    }
}

int CScenarioManager::GetTarget(int i) const
{
    // The test for a live record is needed because FreeRecord leaves the old Target in the slot.
    if (i < 0 || i >= kScenarioRecords || !IsLive(*Records[i]))
        return -1;
    return Records[i]->Target;
}
