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
//   battle_survey balance [worlds]   four new adventurers against road
//       groups of the lowest dangers and the groups of the easier
//       dungeons; one alone on the safest roads, fleeing when worn down to
//       a third of its hit points; four at the highest level against the
//       deeper dungeons' groups and each boss group (300 worlds unless
//       given): victories, defeats, flights and the hit points it cost
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/item_enums.h"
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

// The easiest dungeons' groups as their population places them.
constexpr int kDungeonStrength = 3;
constexpr int kDungeonPlace = 64;

// The dearest weapon, shield, helmet and armour the shops sell that the
// adventurer may wear: what a party of the highest level has bought.
void EquipBest(CCharRoster& roster, int index)
{
    static const std::vector<const resources::ItemTableRow*> wares = [] {
        std::vector<const resources::ItemTableRow*> rows;
        for (const resources::ItemTableRow& row : resources::kItemTable) {
            const bool sold = *std::min_element(row.NationLevel, row.NationLevel + 4) < 10;
            if (sold && !row.Unique && row.EquipSlot > EquipNatural && row.EquipSlot < EquipSpecial) rows.push_back(&row);
        }
        std::stable_sort(rows.begin(), rows.end(), [](auto a, auto b) { return a->Price > b->Price; });
        return rows;
    }();
    // The weapon last: a two-handed one takes the shield off.
    for (const int wanted : {int(EquipShield), int(EquipHelmet), int(EquipArmour), int(EquipOneHanded)}) {
        for (const resources::ItemTableRow* row : wares) {
            const bool weapon = row->EquipSlot == EquipOneHanded || row->EquipSlot == EquipTwoHanded;
            if (wanted == EquipOneHanded ? !weapon : row->EquipSlot != wanted) continue;
            const int slot = roster.AddItemById(index, row->Id, 0);
            if (slot < 0) break;
            if (roster.EquipItem(index, slot)) break;
            roster.RemoveItemAt(index, slot);
        }
    }
}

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
    if (top) {
        for (int k = 0; k < 3; ++k) c.Ability[k] = c.AbilityLimit[k] = 90;
        if (cls < 0) EquipBest(roster, index);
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
             Tally& tally, bool playerCommands = false)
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
        // commands only a player gives: special skills, shouted orders,
        // items and now and then a turn of the formation.
        if (playerCommands && run.battle->AwaitingCommand && run.battle->Command.Command == BattleCommandNone) {
            const int pick = Draw(choices, 12);
            int target = -1;
            for (int id : run.battle->Formation[1])
                if (id != -1 && !run.battle->TestFlags(id, kFlagOut) && target == -1) target = id;
            if (pick < 3 && target != -1)
                run.battle->Command = BattleCommand{BattleCommandSkill, target, 0, -1};
            else if (pick < 6)
                run.battle->Command = ShoutedOrder(run, choices, target);
            else if (pick < 8 && target != -1)
                run.battle->Command = BattleCommand{BattleCommandItem, target, ActionItem, -1};
            else if (pick == 8)
                run.battle->Command = BattleCommand{BattleCommandTurn, run.battle->CommandActor, ActionTurn,
                                                    Draw(choices, 2)};
            else if (pick < 11 && target != -1)
                run.battle->Command = ChosenItem(run, choices, target);
            // The target sheets mark the fighter the player points at.
            if (run.battle->Command.Target >= 0 && run.battle->Command.Target < PARTICIPANT_SCENE)
                run.battle->HighlightTarget(run.battle->Command.Target);
        }
        run.Step();
    }
    if (end == RunEnd::Watchdog && !run.battle->IsRunning) end = RunEnd::Ended;
    tally.Add(run, end, party, hp);
    return end;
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
    Tally tally;
    std::string items;
    for (const resources::ItemTableRow& row : resources::kItemTable) {
        if (row.UseAction[0] != 71 && row.UseAction[0] != 72) continue;
        items += (items.empty() ? "" : ", ") + std::to_string(row.Id);
        for (int b = 0; b < kBossGroups; ++b) {
            BattleRunner run(static_cast<uint32_t>(row.Id * 16 + b));
            run.battle->SetAnimationOn(1);
            for (int i = 0; i < 4; ++i) MakeAdventurer(run, 10 + i, i == 0 ? ClassMagic : -1, true);
            const int slot = run.roster.AddItemById(10, row.Id, 0);
            const std::vector<int> party = {10, 11, 12, 13};
            std::vector<int> hp;
            for (int id : party) hp.push_back(run.roster.Record(id).HP);
            run.MakeParty(party);
            run.battle->SetInputTime(10);
            run.keepTrace = false;
            EncounterGroup group;
            GetEncounterGroup(group, kFirstBossGroup + b);
            g_counted = &run;
            g_started = &own;
            run.Start(group.Formation, b % 11, 0, 0, BattleKindBoss);
            RunEnd end = RunEnd::Watchdog;
            for (int n = 0; n < kWatchdog; ++n) {
                if (!run.battle->IsRunning) {
                    end = RunEnd::Ended;
                    break;
                }
                if (run.battle->AwaitingCommand && run.battle->Command.Command == BattleCommandNone)
                    run.battle->Command = BattleCommand{BattleCommandMagic, run.battle->Formation[1][4], ActionSpell, slot};
                run.Step();
            }
            g_started = nullptr;
            g_counted = nullptr;
            tally.Add(run, end, party, hp);
        }
    }
    const std::string name = "the player casting each summoning (items " + items + ") against each boss group";
    tally.Print(name.c_str());
    std::printf("summonings started: type 53 %lld times, type 54 %lld times\n", own[53], own[54]);
    for (int type = 0; type < kActionTypes; ++type) started[type] += own[type];
}

void Coverage(int seeds)
{
    std::array<long long, kActionTypes> started{};
    Tally tally;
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
    std::printf("| fights | victories | defeats | fled | stopped | HP lost |\n");
    tally.Print("casters against the bosses (and ten times the sanctuary's guardian)");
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
// given strength and place, picked as the journey or the dungeon picks.
void FightPicked(uint32_t seed, int members, bool top, int kinds, int strength, int region, int place, int terrain,
                 Tally& tally, PartyValues& values)
{
    BattleRunner run(seed);
    std::vector<int> party;
    for (int i = 0; i < members; ++i) {
        MakeAdventurer(run, 10 + i, -1, top);
        party.push_back(10 + i);
    }
    values.Add(run.roster, party);
    EncounterGroup group;
    PickEncounterGroup(group, kinds, strength, region, place);
    Fight(run, party, group, terrain, 0, tally);
}

void Balance(int worlds)
{
    // Roads by the world's danger (strength masks of dangers 0, 2 and 3)
    // and dungeons by their strength masks, from the easiest on.
    struct Row {
        const char* name;
        int members;
        bool top;
        int strength;
        bool road;
        Tally tally;
    };
    Row rows[] = {
        {"four new adventurers, road of danger 0", 4, false, 1, true, {}},
        {"four new adventurers, road of danger 1", 4, false, 3, true, {}},
        {"four new adventurers, road of danger 2", 4, false, 2, true, {}},
        {"four new adventurers, road of danger 3", 4, false, 14, true, {}},
        {"four new adventurers, easiest dungeons", 4, false, kDungeonStrength, false, {}},
        {"four new adventurers, dungeons of strength 6", 4, false, 6, false, {}},
        {"four new adventurers, dungeons of strength 12", 4, false, 12, false, {}},
        {"one new adventurer alone, road of danger 0", 1, false, 1, true, {}},
        {"one new adventurer alone, road of danger 1", 1, false, 3, true, {}},
        {"four at the top level, dungeons of strength 24", 4, true, 24, false, {}},
        {"four at the top level, dungeons of strength 48", 4, true, 48, false, {}},
        {"four at the top level, dungeons of strength 96", 4, true, 96, false, {}},
    };
    PartyValues fresh, top;
    Tally bosses[kBossGroups];
    for (int world = 1; world <= worlds; ++world) {
        uint32_t seed = static_cast<uint32_t>(world);
        for (Row& row : rows) {
            const int region = 1 << (world % 4);
            if (row.road)
                FightPicked(seed, row.members, row.top, 6, row.strength, region, 1 << (world % 5), world % 5,
                            row.tally, row.top ? top : fresh);
            else
                FightPicked(seed, row.members, row.top, 0xFFFF, row.strength, region, kDungeonPlace, 0, row.tally,
                            row.top ? top : fresh);
            seed += 100000;
        }
        if (world <= worlds / 10 + 1) {
            for (int b = 0; b < kBossGroups; ++b) {
                BattleRunner run(static_cast<uint32_t>(world) * 16 + b + 300000);
                for (int i = 0; i < 4; ++i) MakeAdventurer(run, 10 + i, -1, true);
                top.Add(run.roster, {10, 11, 12, 13});
                EncounterGroup group;
                GetEncounterGroup(group, kFirstBossGroup + b);
                Fight(run, {10, 11, 12, 13}, group, 0, BattleKindBoss, bosses[b]);
            }
        }
    }
    std::printf("| fight | fights | victories | defeats | fled | stopped | HP lost |\n|---|---|---|---|---|---|---|\n");
    for (const Row& row : rows) row.tally.Print(row.name);
    for (int b = 0; b < kBossGroups; ++b) {
        const std::string name = "four at the top level, boss group " + std::to_string(kFirstBossGroup + b);
        bosses[b].Print(name.c_str());
    }
    fresh.Print("new adventurers");
    top.Print("adventurers at the top level");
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
