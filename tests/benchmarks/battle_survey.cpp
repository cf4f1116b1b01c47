// Seeded battles fought out headless by the battle's own decisions on both
// sides, run by hand (far too long for a test): how they end, and which
// action types they reach.
//
//   battle_survey coverage [seeds]   a party of six, four of them casters,
//       at the highest level against the
//       boss groups in turn (1,000 seeds unless given), the player now and
//       then giving a special skill or a shouted order: battles that end
//       and battles the watchdog stops, and every action type queued or
//       decided, counted
//   battle_survey balance [worlds]   four new adventurers against road
//       groups and the easiest dungeon groups; one alone on the road,
//       fleeing when worn down to a third of its hit points; four
//       at the highest level against each boss group (300 worlds unless
//       given): victories, defeats and flights
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "base/random.h"
#include "game/char_enums.h"
#include "resources/item_table.h"
#include "resources/vg95_strings.h"
#include "tests/battle/battle_runner.h"

namespace {

using testing_support::BattleRunner;
using testing_support::RunEnd;

constexpr int kWatchdog = 30000;
constexpr int kFirstBossGroup = 187;
constexpr int kBossGroups = 11;
constexpr int kActionTypes = 106;

// Road picks as the journey makes them on the safest roads; the easiest
// dungeons' groups as their population places them.
constexpr int kRoadStrength = 1;
constexpr int kDungeonStrength = 3;
constexpr int kDungeonPlace = 64;

// An adventurer as the world makes one, in the roster slot; with a class
// given, of that class with the class's own starting items; at the top
// level, with every ability at its limit.
void MakeAdventurer(BattleRunner& run, int index, int cls, bool top)
{
    CCharRoster& roster = run.roster;
    roster.CreateCharacter(index);
    CharRecord& c = roster.Record(index);
    c.Flags = CharFlagAlive;
    c.PartyLink = -1;
    if (cls >= 0) {
        c.FirstClass = c.SecondClass = cls;
        roster.ClearInventory(index);
        roster.GiveStartingItems(index);
        roster.AutoEquip(index);
    }
    if (cls >= 0 && top) {
        // A few of the items that act in battle, drawn by the seed: special
        // weapons, orbs, bombs, holy items, potions, spell media.
        static const std::vector<int> usable = [] {
            std::vector<int> ids;
            for (const resources::ItemTableRow& row : resources::kItemTable)
                if (row.UseAction[0] >= 0 && !row.Unique) ids.push_back(row.Id);
            return ids;
        }();
        std::minstd_rand draw(static_cast<uint32_t>(index * 7919 + run.battle->ElapsedTicks + c.Ability[0]));
        for (int k = 0; k < 8; ++k) roster.AddItemById(index, usable[draw() % usable.size()], 0);
    }
    if (top) {
        for (int k = 0; k < 3; ++k) c.Ability[k] = c.AbilityLimit[k] = 90;
        roster.RecalcMaxHPMP(index);
        c.HP = c.MaxHP;
        c.MP = c.MaxMP;
    }
}

struct Tally {
    int fights = 0, victories = 0, defeats = 0, flights = 0, stopped = 0;
    long long hpLost = 0, hpHad = 0;
    void Add(BattleRunner& run, RunEnd end, const std::vector<int>& party, const std::vector<int>& hpBefore)
    {
        ++fights;
        if (end == RunEnd::Watchdog) {
            ++stopped;
            return;
        }
        const int result = run.world.LastBattleResult;
        if (result == BattleResultDefeatSomeFled)
            ++flights;  // the player got away
        else if (result >= BattleResultDefeat)
            ++defeats;
        else if (result != BattleResultNone)
            ++victories;
        for (size_t i = 0; i < party.size(); ++i) {
            hpHad += hpBefore[i];
            hpLost += hpBefore[i] - std::max(0, static_cast<int>(run.roster.Record(party[i]).HP));
        }
    }
    void Print(const char* name) const
    {
        std::printf("| %s | %d | %d | %d | %d | %d | %lld %% |\n", name, fights, victories, defeats, flights, stopped,
                    hpHad ? hpLost * 100 / hpHad : 0);
    }
};

// One fight of the party against the group to its end.
RunEnd Fight(BattleRunner& run, const std::vector<int>& party, const EncounterGroup& group, int terrain, int kind,
             Tally& tally, std::array<long long, kActionTypes>* seen = nullptr)
{
    run.MakeParty(party);
    run.battle->SetInputTime(10);
    run.keepTrace = false;
    std::vector<int> hp;
    for (int id : party) hp.push_back(run.roster.Record(id).HP);
    run.Start(group.Formation, terrain, 0, 0, kind);
    RunEnd end = RunEnd::Watchdog;
    std::minstd_rand choices(static_cast<uint32_t>(run.battle->DecisionSerial + 17 + party[0]));
    for (int n = 0; n < kWatchdog; ++n) {
        if (!run.battle->IsRunning) {
            end = RunEnd::Ended;
            break;
        }
        // Alone, the player runs once worn down to a third.
        const CharRecord& player = run.roster.Record(party[0]);
        if (party.size() == 1 && run.battle->AwaitingCommand && run.battle->Command.Command == BattleCommandNone &&
            player.HP * 3 < player.MaxHP)
            run.battle->Command = BattleCommand{BattleCommandFlee, -1, ActionFlee, -1};
        // In the survey of the action types the player also gives the
        // commands only a player gives: special skills and shouted orders.
        if (seen && run.battle->AwaitingCommand && run.battle->Command.Command == BattleCommandNone) {
            const int pick = static_cast<int>(choices() % 4);
            int target = -1;
            for (int id : run.battle->Formation[1])
                if (id != -1 && !run.battle->TestFlags(id, kFlagOut) && target == -1) target = id;
            if (pick == 1 && target != -1)
                run.battle->Command = BattleCommand{BattleCommandSkill, target, 0, -1};
            else if (pick == 2)
                run.battle->Command = BattleCommand{BattleCommandOrder, -1, 78 + static_cast<int>(choices() % 7), -1};
        }
        run.Step();
        if (!seen) continue;
        // Every action queued after the step, and every fighter's decided
        // action (one that starts and ends within a step shows there).
        auto mark = [&](int type) {
            if (type > 0 && type < kActionTypes) ++(*seen)[type];
        };
        auto count = [&](int id) {
            for (int position = 0; const BattleQueueEntry* a = run.battle->GetActionEntry(id, position); ++position)
                mark(a->Type);
        };
        for (const auto& side : run.battle->Formation)
            for (int id : side)
                if (id != -1) {
                    count(id);
                    if (const FighterState* state = run.battle->StateOf(id)) mark(state->ActionType);
                }
        count(PARTICIPANT_GROUP_UNDER);
        count(PARTICIPANT_GROUP_OVER);
    }
    if (end == RunEnd::Watchdog && !run.battle->IsRunning) end = RunEnd::Ended;
    tally.Add(run, end, party, hp);
    return end;
}

void Coverage(int seeds)
{
    std::array<long long, kActionTypes> seen{};
    Tally tally;
    const int classes[6] = {ClassMagic, ClassPriest, ClassMagic, ClassPriest, ClassWarrior, ClassThief};
    for (int seed = 1; seed <= seeds; ++seed) {
        BattleRunner run(static_cast<uint32_t>(seed));
        run.battle->SetAnimationOn(1);
        // The player's class turns with the seed (its skills go by class).
        for (int i = 0; i < 6; ++i) MakeAdventurer(run, 10 + i, classes[(i + seed) % 6], true);
        EncounterGroup group;
        GetEncounterGroup(group, kFirstBossGroup + seed % kBossGroups);
        if (Fight(run, {10, 11, 12, 13, 14, 15}, group, seed % 11, BattleKindBoss, tally, &seen) == RunEnd::Watchdog)
            std::printf("seed %d: stopped by the watchdog against group %d\n", seed, kFirstBossGroup + seed % kBossGroups);
    }
    std::printf("| fights | victories | defeats | fled | stopped | HP lost |\n");
    tally.Print("casters against the bosses");
    int reached = 0;
    std::string missing;
    for (int type = 1; type < kActionTypes; ++type) {
        if (seen[type]) {
            ++reached;
            std::printf("type %3d: %lld steps\n", type, seen[type]);
        } else {
            missing += " " + std::to_string(type);
        }
    }
    std::printf("action types reached: %d of %d; never:%s\n", reached, kActionTypes - 1, missing.c_str());
}

void Balance(int worlds)
{
    Tally road, dungeon, alone, bosses[kBossGroups];
    for (int world = 1; world <= worlds; ++world) {
        {
            BattleRunner run(static_cast<uint32_t>(world));
            for (int i = 0; i < 4; ++i) MakeAdventurer(run, 10 + i, -1, false);
            EncounterGroup group;
            PickEncounterGroup(group, 6, kRoadStrength, 1 << (world % 4), 1 << (world % 5));
            Fight(run, {10, 11, 12, 13}, group, world % 5, 0, road);
        }
        {
            BattleRunner run(static_cast<uint32_t>(world) + 100000);
            for (int i = 0; i < 4; ++i) MakeAdventurer(run, 10 + i, -1, false);
            EncounterGroup group;
            PickEncounterGroup(group, 0xFFFF, kDungeonStrength, 1 << (world % 4), kDungeonPlace);
            Fight(run, {10, 11, 12, 13}, group, 0, 0, dungeon);
        }
        {
            BattleRunner run(static_cast<uint32_t>(world) + 200000);
            MakeAdventurer(run, 10, -1, false);
            EncounterGroup group;
            PickEncounterGroup(group, 6, kRoadStrength, 1 << (world % 4), 1 << (world % 5));
            Fight(run, {10}, group, world % 5, 0, alone);
        }
        if (world <= worlds / 10 + 1) {
            for (int b = 0; b < kBossGroups; ++b) {
                BattleRunner run(static_cast<uint32_t>(world) * 16 + b + 300000);
                for (int i = 0; i < 4; ++i) MakeAdventurer(run, 10 + i, -1, true);
                EncounterGroup group;
                GetEncounterGroup(group, kFirstBossGroup + b);
                Fight(run, {10, 11, 12, 13}, group, 0, BattleKindBoss, bosses[b]);
            }
        }
    }
    std::printf("| fight | fights | victories | defeats | fled | stopped | HP lost |\n|---|---|---|---|---|---|---|\n");
    road.Print("four new adventurers, road");
    dungeon.Print("four new adventurers, easiest dungeons");
    alone.Print("one new adventurer alone, road");
    for (int b = 0; b < kBossGroups; ++b) {
        const std::string name = "four at the top level, boss group " + std::to_string(kFirstBossGroup + b);
        bosses[b].Print(name.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || (std::strcmp(argv[1], "coverage") != 0 && std::strcmp(argv[1], "balance") != 0)) {
        std::fprintf(stderr, "usage: battle_survey coverage|balance [count]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    resources::InstallVg95StringTable();
    const bool coverage = std::strcmp(argv[1], "coverage") == 0;
    const int count = argc > 2 ? std::atoi(argv[2]) : coverage ? 1000 : 300;
    if (coverage)
        Coverage(count);
    else
        Balance(count);
    return 0;
}
