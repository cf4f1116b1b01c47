// The pickers of a new step's destination, place and opponent. Choosing a
// dungeon may stock it: a captive or an item locked into a box, monsters to
// drive out, a boss to subjugate, a prison's guards.
#include <cstdint>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_picking.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_tables.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"

namespace {

// Chooses where a new step leads, which facility it uses and whom it is against. Each picker takes
// a code that is either the value itself or stands for a scenario variable; only a value of -1
// makes it choose, and the choice is written back to the variable. PickDestination has to run
// first, since the other two read r.Destination, where 1000 + d means dungeon d and smaller values
// are towns. A picker that finds nothing suitable sets CreationFailed, and pickers called after
// that return 0 without touching the world.
constexpr int kDungeonTries = 5;
constexpr int kAnyKind = -1;  // every kind bit
constexpr int kPrisonGuard = 49;

// The strength of a group of the monster index.
int StrengthOf(int monster) { return monster < 39 ? 30 : 64; }

int RandomTown() { return RandomRange(0, 15); }

// A dungeon near the town that carries no request; -1 none.
int FreeDungeonNear(int town)
{
    CGame& game = *GetGame();
    const int d = game.m_pTowns->PickTownDungeon(town);
    return d >= 0 && !game.m_pDungeon->HasMissionTarget(d) ? d : -1;
}

// Ties dungeon d to record i, so that the HasMissionTarget tests turn other requests away from it.
void Reserve(int d, int i, const ScenarioRecord& r) { GetGame()->m_pDungeon->SetMissionTarget(d, i, r.OfferDays + 1, -1); }

// Removes whatever the dungeon holds, so callers first make sure that no other request uses it;
// its captive or monsters would be lost.
void ClearDungeon(int d)
{
    CDungeon& dungeon = *GetGame()->m_pDungeon;
    dungeon.ClearGroups(d, 1);
    dungeon.ClearBoxes(d, 1);
    dungeon.ClearTraps(d);
}

// The shop that sells items of the category.
int ShopForCategory(int category)
{
    // Category 2 leads to the weapon shop and 45 to the temple; 15 is in neither list and falls
    // through to the item shop.
    if ((category >= 0 && category <= 3) || category == 10 || category == 20 || category == 30)
        return FACILITY_WEAPON_SHOP;
    if ((category >= 40 && category <= 46) || category == 50 || category == 120) return FACILITY_TEMPLE;
    return FACILITY_ITEM_SHOP;
}

bool HasAnyShop(int town)
{
    const CTownManager& towns = *GetGame()->m_pTowns;
    return towns.HasFacility(town, FACILITY_WEAPON_SHOP) || towns.HasFacility(town, FACILITY_ITEM_SHOP)
        || towns.HasFacility(town, FACILITY_TEMPLE);
}

int ChooseDestination(int i, ScenarioRecord& r, bool& listed)
{
    CGame& game = *GetGame();
    CTownManager& towns = *game.m_pTowns;
    CDungeon& dungeons = *game.m_pDungeon;
    CCharRoster& roster = *game.m_pRoster;
    listed = true;
    switch (r.Type) {
    case ScenarioDelivery:
    case ScenarioSmuggling:
        return towns.PickRandomRoute(r.Town).Destination;
    case ScenarioPurchase:
    case ScenarioSmuggledPurchase: {
        int t = RandomTown();
        // Up to 99 redraws look for another town that has a shop but doesn't sell the item yet;
        // PickPlace puts it on sale there later.
        for (int draws = 1; draws < 100 && (towns.IsItemInTownShops(t, r.Item) || !HasAnyShop(t) || t == r.Town);
             ++draws)
            t = RandomTown();
        // The loop may also stop because its draws ran out, so the last town has to pass the same
        // conditions again.
        if (t == r.Town || towns.IsItemInTownShops(t, r.Item) || !HasAnyShop(t)) return -1;
        return t;
    }
    case ScenarioRobbery:
    case ScenarioAssassination:
    case ScenarioAssassinationForHire:
    case ScenarioRevenge:
    case ScenarioKidnapping:
    case ScenarioKidnappingForHire:
    case ScenarioArrest:
        return IsRequestCharacter(r.Target) ? roster.Record(r.Target).CurrentTown : -1;
    case ScenarioEscort:
    case ScenarioEscape:
    case ScenarioEscapeDarkGuild: {
        if (!IsRequestCharacter(r.Target)) return -1;
        const CharRecord& target = roster.Record(r.Target);
        int t = target.HomeTown;
        // The home town is kept unless the target is already there: home 3 and current 5 give 3,
        // while home 3 and current 3 draw until the town differs.
        while (t == target.CurrentTown)
            t = RandomTown();
        return t;
    }
    case ScenarioRescue:
        for (int tries = 0; tries < kDungeonTries && IsRequestCharacter(r.Target); ++tries) {
            const int d = FreeDungeonNear(RandomTown());
            // The captive is placed before the flag and the reservation are set, so a failed
            // placement leaves the target unflagged and the next try can use another dungeon.
            if (d != -1 && dungeons.PlaceInTreasureBox(d, r.Target, -1)) {
                roster.SetFlags(r.Target, CharFlagToRescue);
                Reserve(d, i, r);
                return 1000 + d;
            }
        }
        return -1;
    case ScenarioExpulsion:
    case ScenarioExpulsion2:
    case ScenarioSubjugation:
    case ScenarioSubjugation2:
        for (int tries = 0; tries < kDungeonTries; ++tries) {
            const int d = FreeDungeonNear(r.Town);
            // The dungeon isn't reserved yet: StockExpulsion or StockSubjugation does that after
            // stocking it, and both refuse a dungeon that already has a mission.
            if (d != -1) return 1000 + d;
        }
        return -1;
    case ScenarioItemSearch:
        for (int tries = 0; tries < kDungeonTries; ++tries) {
            const int d = FreeDungeonNear(RandomTown());
            if (d != -1 && dungeons.PlaceInTreasureBox(d, r.Item, 0)) {
                Reserve(d, i, r);
                return 1000 + d;
            }
        }
        return -1;
    case ScenarioPersonSearch:
        for (int tries = 0; tries < kDungeonTries && IsRequestCharacter(r.Target); ++tries) {
            const int d = FreeDungeonNear(RandomTown());
            if (d != -1 && dungeons.PlaceAdventurerGroup(d, r.Target)) {
                roster.SetFlags(r.Target, CharFlagMissing);
                Reserve(d, i, r);
                return 1000 + d;
            }
        }
        return -1;
    case ScenarioJailbreak:
        // Only dungeons 66 to 69 serve as prisons, and the lowest one without a mission is taken.
        // StockPrison reserves it later.
        for (int d = 66; d <= 69; ++d) {
            if (!dungeons.HasMissionTarget(d)) return 1000 + d;
        }
        return -1;
    default:
        // For other types -1 is a valid answer, meaning no destination; clearing the flag keeps
        // PickDestination from failing the creation.
        listed = false;
        return -1;
    }
}

bool TakesDungeonTown(int type)
{
    return type == ScenarioExpulsion || type == ScenarioExpulsion2 || type == ScenarioSubjugation
        || type == ScenarioSubjugation2 || type == ScenarioJailbreak;
}

// Monsters to drive out; the monster index, -1 when the dungeon is taken.
int StockExpulsion(int d, int i, const ScenarioRecord& r)
{
    CDungeon& dungeons = *GetGame()->m_pDungeon;
    if (dungeons.HasMissionTarget(d)) return -1;
    ScenarioMonsterEntry entry = ExpulsionMonsterTable[RandomRange(0, 27)];
    // One time in four, an entry of the dungeon's own nation replaces the general one, unless the
    // drawn entry is empty.
    if (RandomRange(0, 3) == 0) {
        const int nation = dungeons.GetNationOfDungeon(d);
        // A nation outside 0 to 3 uses row 0, which keeps the index inside the table.
        const ScenarioMonsterEntry& local = ExpulsionNationMonsterTable[nation >= 0 && nation < 4 ? nation : 0]
                                                                      [RandomRange(0, 2)];
        if (local.Monster != -1) entry = local;
    }
    const int m = entry.Monster;
    ClearDungeon(d);
    // Monsters from 39 up get strength 64 instead of 30 from StrengthOf, so they come in far fewer
    // groups.
    const int groups = m >= 39 ? RandomRange(3, 4) : RandomRange(10, 28);
    for (int g = 0; g < groups; ++g)
        dungeons.PlaceWanderingGroup(d, StrengthOf(m), entry.Group, 1000 + m);
    const int boxes = RandomRange(0, 3);
    for (int b = 0; b < boxes; ++b)
        dungeons.PlaceGoldBox(d, -RandomRange(250, 1000));
    Reserve(d, i, r);
    return m;
}

// A boss to subjugate and its followers; the boss's monster index, -1 when
// the dungeon is taken or its nation has no boss.
int StockSubjugation(int d, int i, const ScenarioRecord& r)
{
    CDungeon& dungeons = *GetGame()->m_pDungeon;
    if (dungeons.HasMissionTarget(d)) return -1;
    const int nation = dungeons.GetNationOfDungeon(d);
    if (nation < 0 || nation > 3) return -1;
    const ScenarioMonsterEntry* row = nullptr;
    // The same row can be drawn twice, and an empty one uses up a draw. This happens before
    // ClearDungeon, so giving up leaves the dungeon as it was.
    for (int draw = 0; draw < 4 && !row; ++draw) {
        const ScenarioMonsterEntry* candidate = SubjugationTable[nation][RandomRange(0, 3)];
        if (candidate[0].Monster != -1) row = candidate;
    }
    if (!row) return -1;
    const int boss = row[0].Monster;
    ClearDungeon(d);
    dungeons.PlaceBossGroup(d, StrengthOf(boss), row[0].Group, 1000 + boss);
    const int groups = RandomRange(10, 18);
    for (int g = 0; g < groups; ++g) {
        // The first follower entry selects the method: below 1001 the followers come from the
        // row's entries, otherwise the value less 1000 is the strength of groups of any kind, so
        // 1040 gives strength 40.
        if (row[1].Monster < 1001) {
            int choices[5];
            int n = 0;
            for (int k = 1; k <= 5; ++k) {
                // Collecting the filled entries keeps gaps out of the draw: with entries 1, 2 and
                // 4 filled, n is 3 and each has an equal chance.
                if (row[k].Monster != -1) choices[n++] = k;
            }
            const ScenarioMonsterEntry& e = row[choices[RandomRange(0, n - 1)]];
            dungeons.PlaceWanderingGroup(d, StrengthOf(e.Monster), e.Group, 1000 + e.Monster);
        } else {
            dungeons.PlaceWanderingGroup(d, row[1].Monster - 1000, kAnyKind, -1);
        }
    }
    const int boxes = RandomRange(0, 4);
    for (int b = 0; b < boxes; ++b)
        dungeons.PlaceGoldBox(d, -RandomRange(822, 1450));
    Reserve(d, i, r);
    return boss;
}

// The prison's guards and the prisoner in its box; false when no box took
// the prisoner.
bool StockPrison(int d, int i, const ScenarioRecord& r)
{
    CGame& game = *GetGame();
    CDungeon& dungeons = *game.m_pDungeon;
    // A prison that already has a mission stays as it is and counts as success, unlike in the
    // other two stocking functions.
    if (dungeons.HasMissionTarget(d)) return true;
    ClearDungeon(d);
    int level = RandomRange(0, 5);
    if (IsRequestCharacter(r.Target)) {
        // Without a box for the prisoner the function stops before any flag, guard or reservation
        // is set, and PickOpponent fails the creation.
        if (!dungeons.PlaceInTreasureBox(d, r.Target, -1)) return false;
        game.m_pRoster->SetFlags(r.Target, CharFlagJailbreak);
        level = game.m_pRoster->GetLevel(r.Target);
    }
    dungeons.PlaceBossGroup(d, 64, 1, 1000 + kPrisonGuard);
    // The prisoner's level, or a random 0 to 5 without one, sets both the number and the strength
    // of the guards: level 8 gives 18 to 21 groups of strength 8.
    const int groups = RandomRange(10, 13) + level;
    for (int g = 0; g < groups; ++g)
        dungeons.PlaceWanderingGroup(d, level, 1, 1000 + kPrisonGuard);
    Reserve(d, i, r);
    return true;
}

}  // namespace

int CScenarioManager::PickDestination(int code, int i)
{
    if (CreationFailed) return 0;
    ScenarioRecord& r = *Records[i];
    int32_t* variable = ScenarioVariableOf(r, code);
    int value = variable ? *variable : code;
    if (value == -1) {
        bool listed = true;
        value = ChooseDestination(i, r, listed);
        if (variable) *variable = value;
        if (value == -1) {
            if (listed) CreationFailed = 1;
            return value;
        }
    }
    // This also applies to a destination taken from a variable or given directly. The request
    // moves to the dungeon's town, which is the town FindJailbreakTown compares.
    if (TakesDungeonTown(r.Type) && value >= 1000) r.Town = CDungeon::GetTownOfDungeon(value - 1000);
    return value;
}

int CScenarioManager::PickPlace(int code, int i)
{
    if (CreationFailed) return 0;
    ScenarioRecord& r = *Records[i];
    int32_t* variable = ScenarioVariableOf(r, code);
    int value = variable ? *variable : code;
    if (value != -1) return value;
    CTownManager& towns = *GetGame()->m_pTowns;
    static const int kDeliveryPlaces[5] = {FACILITY_INN, FACILITY_WEAPON_SHOP, FACILITY_ITEM_SHOP, FACILITY_TEMPLE,
                                           FACILITY_INFORMATION_BROKER};
    switch (r.Type) {
    case ScenarioDelivery:
    case ScenarioSmuggling:
        // Every town has an inn.
        do
            value = kDeliveryPlaces[RandomRange(0, 4)];
        while (!towns.HasFacility(r.Destination, value));
        break;
    case ScenarioPurchase:
    case ScenarioSmuggledPurchase: {
        // The redraw loop below ends only at a shop the town has, so a town without any must be
        // turned away first.
        if (!HasAnyShop(r.Destination)) {
            CreationFailed = 1;
            return -1;
        }
        ItemRecord item;
        GetGame()->m_pItems->GetItemRecord(item, r.Item);
        // The shop that fits the item's category is preferred; another one is drawn only when the
        // town lacks it.
        value = ShopForCategory(item.Category);
        while (!towns.HasFacility(r.Destination, value))
            value = RandomRange(FACILITY_WEAPON_SHOP, FACILITY_TEMPLE);
        // ChooseDestination picks a town that doesn't sell the item, so it has to be put on sale
        // here for the taker to find it.
        towns.AddShopItem(r.Destination, value, r.Item);
        break;
    }
    default:
        break;
    }
    if (variable) *variable = value;
    return value;
}

int CScenarioManager::PickOpponent(int code, int i)
{
    if (CreationFailed) return 0;
    ScenarioRecord& r = *Records[i];
    int32_t* variable = ScenarioVariableOf(r, code);
    int value = variable ? *variable : code;
    if (value != -1) return value;
    const int d = r.Destination - 1000;
    // Destination 1012 gives dungeon 12, while town 5 gives -995 and is recognised as no dungeon.
    const bool inDungeon = d >= 0 && d < 70;
    switch (r.Type) {
    case ScenarioRescue:
        value = GetGame()->m_pRoster->PickEvilChaoticAdventurerOfAnyKind();
        if (IsDeadCharacter(value)) value = -1;
        // The opponent is placed only when both he and the dungeon are usable, so a failed pick
        // adds no group.
        if (value == -1 || !inDungeon)
            CreationFailed = 1;
        else
            GetGame()->m_pDungeon->PlacePersonGroup(d, value);
        break;
    case ScenarioExpulsion:
    case ScenarioExpulsion2:
        // Choosing the monster and filling the dungeon are one step, so a monster already held in
        // the variable returns above and nothing is stocked again.
        value = inDungeon ? StockExpulsion(d, i, r) : -1;
        if (value == -1) CreationFailed = 1;
        break;
    case ScenarioSubjugation:
    case ScenarioSubjugation2:
        value = inDungeon ? StockSubjugation(d, i, r) : -1;
        if (value == -1) CreationFailed = 1;
        break;
    case ScenarioJailbreak:
        value = kPrisonGuard;
        if (!inDungeon || !StockPrison(d, i, r)) CreationFailed = 1;
        break;
    default:
        break;
    }
    if (variable) *variable = value;
    return value;
}
