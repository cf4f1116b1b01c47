// Seeded battles fought out headless by the battle's own decisions on both
// sides, run by hand (far too long for a test): how they end, and which
// action types they reach.
//
//   battle_survey coverage [seeds]   a party of six, four of them casters,
//       at the highest level against the
//       boss groups in turn (1,000 seeds unless given), the player now and
//       then giving a special skill, a shouted order, an item or a turn of
//       the formation, the members carrying every item that acts in battle
//       in turn: battles that end and battles the watchdog stops, and how
//       often each action type started; then each summoning cast by the
//       player against each boss group
//   battle_survey roads [fights]   the road as the journey meets it
//       (300 fights a row unless given): a lone new adventurer of each
//       class at the world's dangers 0 and 1, by the encounter rule's
//       branches (beasts, people, sea, and all three as the rule draws
//       them), fleeing when worn down to a third of its hit points; a lone
//       newcomer and four new adventurers by the region's monster set; four
//       new adventurers by danger and branch; a lone new adventurer of each
//       class against the pack of nine slimes in each region's set
//   battle_survey dungeons [fights]   new parties of three and four
//       against the groups of dungeons of strength 6, 12 and 24 as the
//       population places them, in the region's own monster set (300 fights
//       a row unless given): fought out, and fled (the player flees from
//       its first turn, its companions decide for themselves); with two more
//       columns, the fights whose player fell before its first turn came
//       and those it came out of alive (won or got away)
//   battle_survey balance [worlds]   four new adventurers in the easier
//       dungeons, four at the highest level in the deeper ones and against
//       each boss group and the god's true form (300 worlds unless given),
//       each world a region's own monster set
//   Each row: victories, defeats, flights, the hit points it cost, the
//   hardest single blow in percent of its target's full hit points (of a
//   new adventurer of its class on the roads), and the share of the
//   opponents' hit points left at the end.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "battle/encounter_groups.h"
#include "game/battle_queue_entry.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "platform/window_system_end.h"
#include "game/char_enums.h"
#include "game/item_enums.h"
#include "resources/encounter_table.h"
#include "resources/item_table.h"
#include "resources/road_tables.h"
#include "resources/vg95_strings.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/dungeon_fights.h"
#include "tests/battle/road_fights.h"
#include "tests/battle/top_level_fights.h"

namespace {

using testing_support::BattleRunner;
using testing_support::DungeonPlay;
using testing_support::FightBoss;
using testing_support::FightDungeonGroup;
using testing_support::FightOnRoad;
using testing_support::FightOut;
using testing_support::FightTally;
using testing_support::kBossGroups;
using testing_support::kFirstBossGroup;
using testing_support::MakeAdventurer;
using testing_support::MakeNewAdventurer;
using testing_support::NewcomerHP;
using testing_support::PartyOfFour;
using testing_support::RoadBranch;
using testing_support::RunEnd;

constexpr int kActionTypes = 106;

// The easiest dungeons' groups as their population places them.
constexpr int kDungeonStrength = 3;

// The road's pack of nine slimes and the terrain kind of the points it
// comes on.
constexpr int kSlimes = 3;
constexpr int kSlimesTerrain = 3;

// A row of the table: fights, victories, defeats, flights, stopped, the
// share of hit points lost, the hardest single blow and the share of the
// opponents' hit points left at the end.
void Print(const char* name, const FightTally& t)
{
    std::printf("| %s | %d | %d | %d | %d | %d | %d %% | %d %% | %d %% |\n", name, t.fights, t.victories, t.defeats,
                t.flights, t.stopped, t.HpLostPercent(), t.worstBlowPercent, t.EnemyHpLeftPercent());
}

// A draw from 0 to n - 1 of the player's own choices.
int Draw(std::minstd_rand& choices, int n) { return std::uniform_int_distribution<int>(0, n - 1)(choices); }

// An order shouted as the order sheet shouts it: to everyone or to one
// member, with the enemy to strike for the orders that name one; fleeing
// is 83 for everyone and 84 for one.
BattleCommand ShoutedOrder(BattleRunner& run, std::minstd_rand& choices, int enemy)
{
    std::vector<int> members;
    for (int id : run.battle->Formation[0])
        if (id != -1 && id != run.battle->CommandActor && !run.battle->TestFlags(id, kFlagOut)) members.push_back(id);
    const int ordered =
        members.empty() || Draw(choices, 2) ? PARTICIPANT_SCENE : members[Draw(choices, static_cast<int>(members.size()))];
    int order = 78 + Draw(choices, 6);
    if (order == 83 && ordered != PARTICIPANT_SCENE) order = 84;
    return BattleCommand{BattleCommandOrder, ordered, order, order == 80 || order == 81 ? enemy : -1};
}

// The player picks one carried item that acts in battle, a spell medium
// from the magic sheet and any other from the item sheet, aimed at the
// enemy or at the one who uses it.
BattleCommand ChosenItem(BattleRunner& run, std::minstd_rand& choices, int enemy)
{
    const int actor = run.battle->CommandActor;
    if (actor < 0 || actor >= kRosterSize) return {};
    std::vector<int> slots;
    const CharRecord& c = run.roster.Record(actor);
    for (int slot = 0; slot < kCarriedSlots; ++slot)
        if (c.Items[slot].Id != -1 && c.Items[slot].UseAction[0] >= 0) slots.push_back(slot);
    if (slots.empty()) return {};
    const int slot = slots[Draw(choices, static_cast<int>(slots.size()))];
    const int target = Draw(choices, 2) ? enemy : actor;
    if (c.Items[slot].Category == CategoryMagicMedium) return BattleCommand{BattleCommandMagic, target, ActionSpell, slot};
    return BattleCommand{BattleCommandItem, target, ActionItem, slot};
}

// One fight of the party against the group to its end.
RunEnd Fight(BattleRunner& run, const std::vector<int>& party, const EncounterGroup& group, int terrain, int kind,
             FightTally& tally, bool playerCommands = false)
{
    std::optional<std::minstd_rand> choices;
    // In the survey of the action types the player also gives the commands
    // only a player gives: special skills, shouted orders, items and now and
    // then a turn of the formation.
    const auto command = [&] {
        // The player's own draws start with the battle.
        if (!choices) choices.emplace(static_cast<uint32_t>(run.battle->DecisionSerial + 17 + party[0]));
        if (!run.battle->AwaitingCommand || run.battle->Command.Command != BattleCommandNone) return;
        const int pick = Draw(*choices, 12);
        int target = -1;
        for (int id : run.battle->Formation[1])
            if (id != -1 && !run.battle->TestFlags(id, kFlagOut) && target == -1) target = id;
        if (pick < 3 && target != -1)
            run.battle->Command = BattleCommand{BattleCommandSkill, target, 0, -1};
        else if (pick < 6)
            run.battle->Command = ShoutedOrder(run, *choices, target);
        else if (pick < 8 && target != -1)
            run.battle->Command = BattleCommand{BattleCommandItem, target, ActionItem, -1};
        else if (pick == 8)
            run.battle->Command =
                BattleCommand{BattleCommandTurn, run.battle->CommandActor, ActionTurn, Draw(*choices, 2)};
        else if (pick < 11 && target != -1)
            run.battle->Command = ChosenItem(run, *choices, target);
        // The target sheets mark the fighter the player points at.
        if (run.battle->Command.Target >= 0 && run.battle->Command.Target < PARTICIPANT_SCENE)
            run.battle->HighlightTarget(run.battle->Command.Target);
    };
    return FightOut(run, party, group.Formation, terrain, 0, kind, ModeDungeon, tally,
                    playerCommands ? std::function<void()>(command) : std::function<void()>());
}

// Every action that starts is appended to an action queue: the program is
// linked with the append wrapped (see CMakeLists.txt), and while a survey
// counts, each append to an action queue of its battle counts its type.
BattleRunner* g_counted = nullptr;
std::array<long long, kActionTypes>* g_started = nullptr;

bool IsActionQueue(const BattleRunner& run, const BattleQueueEntry* queue)
{
    for (const GroupParticipant& group : run.battle->Groups)
        if (queue == group.ActionQueue) return true;
    for (int id = 2000; id < 2009; ++id)
        if (const MonsterSlot* slot = run.battle->Monsters.Slot(id); slot && queue == slot->ActionQueue) return true;
    for (int id = 0; id < kRosterSize; ++id)
        if (queue == run.roster.Record(id).ActionQueue) return true;
    return false;
}

}  // namespace

extern "C" int __real__Z16AppendQueueEntryP16BattleQueueEntryiRKS_(BattleQueueEntry* queue, int size,
                                                                      const BattleQueueEntry& entry);
extern "C" int __wrap__Z16AppendQueueEntryP16BattleQueueEntryiRKS_(BattleQueueEntry* queue, int size,
                                                                      const BattleQueueEntry& entry)
{
    const int appended = __real__Z16AppendQueueEntryP16BattleQueueEntryiRKS_(queue, size, entry);
    if (appended && g_started && entry.Type > 0 && entry.Type < kActionTypes && IsActionQueue(*g_counted, queue))
        ++(*g_started)[entry.Type];
    return appended;
}

namespace {

// The summonings: the spells whose power fills the whole scene (use-action
// 71, the fire sea's phoenix, action type 53; 72, hell's fire dragon, 54).
// The casters rarely choose them, so each item that carries one is cast by
// the player's character, a mage at the highest level, at every command
// against each boss group in turn. Their starts count with the rest.
void CastSummonings(std::array<long long, kActionTypes>& started)
{
    std::array<long long, kActionTypes> own{};
    FightTally tally;
    std::string items;
    for (const resources::ItemTableRow& row : resources::kItemTable) {
        if (row.UseAction[0] != 71 && row.UseAction[0] != 72) continue;
        items += (items.empty() ? "" : ", ") + std::to_string(row.Id);
        for (int b = 0; b < kBossGroups; ++b) {
            BattleRunner run(static_cast<uint32_t>(row.Id * 16 + b));
            run.battle->SetAnimationOn(1);
            for (int i = 0; i < 4; ++i) MakeAdventurer(run, 10 + i, i == 0 ? ClassMagic : -1, true);
            const int slot = run.roster.AddItemById(10, row.Id, 0);
            EncounterGroup group;
            GetEncounterGroup(group, kFirstBossGroup + b);
            g_counted = &run;
            g_started = &own;
            FightOut(run, {10, 11, 12, 13}, group.Formation, b % 11, 0, BattleKindBoss, ModeDungeon, tally, [&] {
                if (run.battle->AwaitingCommand && run.battle->Command.Command == BattleCommandNone)
                    run.battle->Command = BattleCommand{BattleCommandMagic, run.battle->Formation[1][4], ActionSpell, slot};
            });
            g_started = nullptr;
            g_counted = nullptr;
        }
    }
    const std::string name = "the player casting each summoning (items " + items + ") against each boss group";
    Print(name.c_str(), tally);
    std::printf("summonings started: type 53 %lld times, type 54 %lld times\n", own[53], own[54]);
    for (int type = 0; type < kActionTypes; ++type) started[type] += own[type];
}

void Coverage(int seeds)
{
    std::array<long long, kActionTypes> started{};
    FightTally tally;
    const int classes[6] = {ClassMagic, ClassPriest, ClassMagic, ClassPriest, ClassWarrior, ClassThief};
    // Every item that acts in battle, the special weapons, orbs and other
    // unique ones too, handed round eight to a member and seed by seed.
    std::vector<int> usable;
    for (const resources::ItemTableRow& row : resources::kItemTable)
        if (row.UseAction[0] >= 0 || row.Category == CategorySpecialThing) usable.push_back(row.Id);
    size_t next = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        BattleRunner run(static_cast<uint32_t>(seed));
        run.battle->SetAnimationOn(1);
        // The player's class turns with the seed (its skills go by class).
        for (int i = 0; i < 6; ++i) {
            MakeAdventurer(run, 10 + i, classes[(i + seed) % 6], true);
            // Up to eight, as many as the bag still holds.
            for (int k = 0; k < 8 && run.roster.FindFreeItemSlot(10 + i) >= 0; ++k)
                run.roster.AddItemById(10 + i, usable[next++ % usable.size()], 0);
        }
        EncounterGroup group;
        GetEncounterGroup(group, kFirstBossGroup + seed % kBossGroups);
        // Now and then the sanctuary's guardian, whose group is no boss
        // group: it makes its entrance.
        if (seed % 100 == 50) group = EncounterGroup{0xFFFF, 128, 0x100, 0, {-1, -1, -1, -1, 1110, -1, -1, -1, -1}};
        g_counted = &run;
        g_started = &started;
        const RunEnd end = Fight(run, {10, 11, 12, 13, 14, 15}, group, seed % 11, BattleKindBoss, tally, true);
        g_started = nullptr;
        g_counted = nullptr;
        if (end == RunEnd::Watchdog)
            std::printf("seed %d: stopped by the watchdog against the centre's %d\n", seed, group.Formation[4]);
    }
    std::printf("| fights | victories | defeats | fled | stopped | HP lost | hardest blow | enemy HP left |\n");
    Print("casters against the bosses (and ten times the sanctuary's guardian)", tally);
    CastSummonings(started);
    int reached = 0;
    std::string missing;
    for (int type = 1; type < kActionTypes; ++type) {
        if (started[type]) {
            ++reached;
            std::printf("type %3d: %lld starts\n", type, started[type]);
        } else {
            missing += " " + std::to_string(type);
        }
    }
    std::printf("action types reached: %d of %d; never:%s\n", reached, kActionTypes - 1, missing.c_str());
}

// The party's hit points, attack and defence at the start of its fights.
struct PartyValues {
    long long hp = 0, attack = 0, defence = 0, members = 0;
    void Add(const CCharRoster& roster, const std::vector<int>& party)
    {
        for (int id : party) {
            hp += roster.Record(id).MaxHP;
            attack += roster.GetAttackPower(id);
            defence += roster.GetDefencePower(id);
            ++members;
        }
    }
    void Print(const char* name) const
    {
        if (members)
            std::printf("%s: HP %lld, attack %lld, defence %lld on average\n", name, hp / members, attack / members,
                        defence / members);
    }
};

// Four adventurers (new, or at the top level) against one group of the
// given strength, picked as the dungeon picks in the region of the monster
// set.
void FightInDungeon(uint32_t seed, bool top, int strength, int monsterSet, FightTally& tally, PartyValues& values)
{
    BattleRunner run(seed);
    const std::vector<int>& party = PartyOfFour();
    for (int id : party) MakeAdventurer(run, id, -1, top);
    values.Add(run.roster, party);
    FightDungeonGroup(run, party, strength, monsterSet, tally);
}

const char* const kBranchNames[] = {"beasts", "people", "sea", "as the rule draws them"};
const char* const kClassNames[] = {"fighter", "caster", "priest", "thief"};
constexpr int kClasses[] = {ClassWarrior, ClassMagic, ClassPriest, ClassThief};

// The road as the journey meets it: the lone newcomer of each class and a
// party of four by the world's danger, the branch and the region's set.
void Roads(int fights)
{
    struct Row {
        std::string name;
        int members, cls, danger, set;
        RoadBranch branch;
        FightTally tally;
    };
    std::vector<Row> rows;
    for (int c = 0; c < 4; ++c)
        for (int danger = 0; danger < 2; ++danger)
            for (int b = 0; b < 4; ++b)
                rows.push_back({std::string("a lone new ") + kClassNames[c] + ", danger " + std::to_string(danger) + ", " +
                                    kBranchNames[b],
                                1, kClasses[c], danger, -1, RoadBranch(b), {}});
    for (int set = 0; set < 4; ++set)
        rows.push_back({"a lone newcomer (each class in turn), danger 1, monster set " + std::to_string(set), 1, -2, 1,
                        set, RoadBranch::Any, {}});
    for (int danger = 0; danger < 4; ++danger)
        rows.push_back({"four new adventurers, danger " + std::to_string(danger) + ", as the rule draws them", 4, -1,
                        danger, -1, RoadBranch::Any, {}});
    for (int b = 0; b < 3; ++b)
        rows.push_back({std::string("four new adventurers, danger 1, ") + kBranchNames[b], 4, -1, 1, -1, RoadBranch(b), {}});
    for (int set = 0; set < 4; ++set)
        rows.push_back({"four new adventurers, danger 1, monster set " + std::to_string(set), 4, -1, 1, set,
                        RoadBranch::Any, {}});
    PartyValues byClass[4];
    for (int cls : kClasses) NewcomerHP(cls);
    for (size_t r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        row.tally.byNewcomer = true;
        for (int n = 0; n < fights; ++n) {
            const uint32_t seed = static_cast<uint32_t>(r * 100000 + n + 1);
            const int cls = row.cls == -2 ? kClasses[n % 4] : row.cls;
            const std::vector<int> classes(static_cast<size_t>(row.members), cls);
            FightOnRoad(seed, classes, row.branch, row.danger, row.set, row.tally);
        }
    }
    for (int c = 0; c < 4; ++c) {
        for (int n = 0; n < 50; ++n) {
            BattleRunner run(static_cast<uint32_t>(n + 1));
            MakeNewAdventurer(run, 10, kClasses[c]);
            byClass[c].Add(run.roster, {10});
        }
    }
    std::printf("| fight | fights | victories | defeats | fled | stopped | HP lost | hardest blow | enemy HP left |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows) Print(row.name.c_str(), row.tally);
    // The pack of nine slimes the road points of terrain kind 3 bring near
    // home, by class and region.
    EncounterGroup slimes;
    GetEncounterGroup(slimes, kSlimes);
    for (int c = 0; c < 4; ++c) {
        for (int set = 0; set < 4; ++set) {
            FightTally tally;
            tally.byNewcomer = true;
            for (int n = 0; n < fights; ++n) {
                BattleRunner run(static_cast<uint32_t>(900000 + c * 10000 + set * 1000 + n + 1));
                MakeNewAdventurer(run, 10, kClasses[c]);
                FightOut(run, {10}, slimes.Formation, resources::RoadTerrainTable[kSlimesTerrain], set, 0,
                         ModeTravelling, tally);
            }
            const std::string name = std::string("a lone new ") + kClassNames[c] + ", the nine slimes, monster set " +
                                     std::to_string(set);
            Print(name.c_str(), tally);
        }
    }
    for (int c = 0; c < 4; ++c) byClass[c].Print((std::string("a new ") + kClassNames[c]).c_str());
}

// Each group the roads hold at the world's dangers 0 and 1, one by one:
// how a lone newcomer of each class fares against it in each region's set
// (won in percent, the hardest blow in percent of full HP).
void RoadGroups(int fights)
{
    for (int cls : kClasses) NewcomerHP(cls);
    constexpr int kLand = 0x3C, kSea = 0x02;  // the terrain kinds the roads cross
    for (int g = 0; g < resources::kEncounterGroupCount; ++g) {
        EncounterGroup group;
        GetEncounterGroup(group, g);
        const bool met = (group.Mask1 & 3) && (((group.Mask2 & 7) && (group.Mask3 & kLand)) || (group.Mask3 & kSea));
        if (!met) continue;
        std::printf("group %3d (strength %d, kinds %#x, places %#x, regions %#x):", g, group.Mask1, group.Mask2,
                    group.Mask3, group.Mask0);
        for (int set = 0; set < 4; ++set) {
            if (!(group.Mask0 & (1 << set))) continue;
            FightTally all;
            all.byNewcomer = true;
            for (int n = 0; n < fights; ++n) {
                BattleRunner run(static_cast<uint32_t>(g * 1000 + set * 100 + n));
                MakeNewAdventurer(run, 10, kClasses[n % 4]);
                FightOut(run, {10}, group.Formation, 9, set, 0, ModeTravelling, all);
            }
            std::printf("  set %d: %d %% won, %d %% lost HP, blow %d %%", set, all.WinPercent(), all.HpLostPercent(),
                        all.worstBlowPercent);
        }
        std::printf("\n");
    }
}

// New parties in the dungeons as they are entered: three and four new
// adventurers against the groups of strength 6, 12 and 24, fought out or
// fled from the first turn, the regions' sets in turn.
void Dungeons(int fights)
{
    struct Row {
        std::string name;
        int members, strength;
        DungeonPlay play;
        FightTally tally;
    };
    std::vector<Row> rows;
    for (int members = 3; members <= 4; ++members) {
        for (int strength : {6, 12, 24}) {
            const std::string party = (members == 3 ? "three" : "four") + std::string(" new adventurers, strength ") +
                                      std::to_string(strength);
            rows.push_back({party, members, strength, DungeonPlay::Fight, {}});
            rows.push_back({party + ", fleeing from the first turn", members, strength, DungeonPlay::Flee, {}});
        }
    }
    for (size_t r = 0; r < rows.size(); ++r)
        for (int n = 0; n < fights; ++n)
            testing_support::FightInDungeon(static_cast<uint32_t>(r * 100000 + n + 1), rows[r].members, rows[r].strength, n % 4,
                           rows[r].play, rows[r].tally);
    std::printf("| fight | fights | victories | defeats | fled | stopped | HP lost | hardest blow | enemy HP left | "
                "player down before its first turn | player alive (won or got away) |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        const FightTally& t = row.tally;
        std::printf("| %s | %d | %d | %d | %d | %d | %d %% | %d %% | %d %% | %d | %d %% |\n", row.name.c_str(), t.fights,
                    t.victories, t.defeats, t.flights, t.stopped, t.HpLostPercent(), t.worstBlowPercent,
                    t.EnemyHpLeftPercent(), t.downBeforeTurn, t.AlivePercent());
    }
}

// The dungeons and the guardians: four new adventurers in the easier
// dungeons, four at the highest level in the deeper ones and against each
// boss group and the god's true form, the regions' sets in turn.
void Balance(int worlds)
{
    struct Row {
        const char* name;
        bool top;
        int strength;
        FightTally tally;
    };
    Row rows[] = {
        {"four new adventurers, easiest dungeons", false, kDungeonStrength, {}},
        {"four new adventurers, dungeons of strength 6", false, 6, {}},
        {"four new adventurers, dungeons of strength 12", false, 12, {}},
        {"four at the top level, dungeons of strength 24", true, 24, {}},
        {"four at the top level, dungeons of strength 48", true, 48, {}},
        {"four at the top level, dungeons of strength 96", true, 96, {}},
    };
    PartyValues fresh, top;
    FightTally bosses[kBossGroups + 1];
    for (int world = 1; world <= worlds; ++world) {
        uint32_t seed = static_cast<uint32_t>(world);
        for (Row& row : rows) {
            FightInDungeon(seed, row.top, row.strength, world % 4, row.tally, row.top ? top : fresh);
            seed += 100000;
        }
        if (world <= worlds / 10 + 1) {
            // The boss groups, then the god's true form alone.
            for (int b = 0; b <= kBossGroups; ++b) {
                BattleRunner run(static_cast<uint32_t>(world) * 16 + b + 300000);
                for (int id : PartyOfFour()) MakeAdventurer(run, id, -1, true);
                top.Add(run.roster, PartyOfFour());
                FightBoss(run, PartyOfFour(), b, bosses[b]);
            }
        }
    }
    std::printf("| fight | fights | victories | defeats | fled | stopped | HP lost | hardest blow | enemy HP left |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows) Print(row.name, row.tally);
    for (int b = 0; b < kBossGroups; ++b) {
        const std::string name = "four at the top level, boss group " + std::to_string(kFirstBossGroup + b);
        Print(name.c_str(), bosses[b]);
    }
    Print("four at the top level, the god's true form (1112)", bosses[kBossGroups]);
    fresh.Print("new adventurers");
    top.Print("adventurers at the top level");
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "coverage" && mode != "balance" && mode != "roads" && mode != "groups" && mode != "dungeons") {
        std::fprintf(stderr, "usage: battle_survey coverage|balance|roads|groups|dungeons [count]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    resources::InstallVg95StringTable();
    const int count = argc > 2 ? std::atoi(argv[2]) : mode == "coverage" ? 1000 : 300;
    if (mode == "coverage")
        Coverage(count);
    else if (mode == "roads")
        Roads(count);
    else if (mode == "groups")
        RoadGroups(count);
    else if (mode == "dungeons")
        Dungeons(count);
    else
        Balance(count);
    platform::EndWindowSystem();
    return 0;
}
