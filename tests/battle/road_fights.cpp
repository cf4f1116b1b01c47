/*
 * Fights seeded road encounters between a party of fresh adventurers and monsters or people, and
 * adds the outcomes to a tally that tests can check. A fight starts in FightOnRoad, which seeds a
 * runner, rolls the party, draws a road point in proportion to how likely an encounter is there,
 * and hands the group to FightOut. That steps the battle to its end or to a step limit, watching
 * hit points after each step. Newcomer averages are cached for the whole process and are worked
 * out before the fight's runner is made, so that filling the cache does not disturb a seeded
 * fight.
 */
#include "tests/battle/road_fights.h"

#include <algorithm>
#include <cstddef>

#include "base/random.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "battle/encounter_groups.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "resources/road_paths.h"
#include "resources/road_tables.h"

namespace testing_support {

namespace {

// Steps a battle may take before FightOut gives it up as stopped, so a fight that never ends
// cannot hang the tests.
constexpr int kWatchdog = 30000;
constexpr int kDraws = 1001;  // the rule's draws run from 0 to 1000
constexpr int kClassTries = 200;

struct WeightedPoint {
    int road, point;
    RoadBranch branch;
    long long weight;
};

// Every road point with the weight of the branch there (in 1 / 1001 of a
// 1001st of the days), as the rule's two draws give it.
std::vector<WeightedPoint> Weights(RoadBranch branch, int peopleChance)
{
    std::vector<WeightedPoint> points;
    for (int road = 0; road < resources::kRoadCount; ++road) {
        const resources::RoadPath& path = resources::RoadPathTable[road];
        for (int i = 0; i < resources::RoadPathLength(path); ++i) {
            const int kind = path.Terrain[i];
            const bool sea = kind == resources::PATH_SEA;
            const int monsters = std::clamp(RoadMonsterChance(resources::RoadDangerTable[road], kind), 0, kDraws);
            const auto add = [&](RoadBranch b, long long weight) {
                if ((branch == b || branch == RoadBranch::Any) && weight > 0) points.push_back({road, i, b, weight});
            };
            // People are met only when the monster draw fails, hence the product of the two
            // chances. With monsters at 300 and peopleChance at 10, a land point weighs 300 * 1001
            // = 300300 for beasts and 701 * 10 = 7010 for people. Sea points have no people entry.
            add(sea ? RoadBranch::Sea : RoadBranch::Beasts, static_cast<long long>(monsters) * kDraws);
            if (!sea) add(RoadBranch::People, static_cast<long long>(kDraws - monsters) * std::clamp(peopleChance, 0, kDraws));
        }
    }
    return points;
}

}  // namespace

RoadDraw DrawRoadEncounter(RoadBranch branch, int worldDanger, int monsterSet, int peopleChance)
{
    const std::vector<WeightedPoint> points = Weights(branch, peopleChance);
    long long total = 0;
    for (const WeightedPoint& p : points) total += p.weight;
    // Returned as it stands when no point has weight, for instance when only people are asked for
    // and their chance is 0; no group is picked then.
    RoadDraw draw{};
    if (total == 0) return draw;
    // The generator gives 15 bits a draw; the weights need two draws.
    long long at = (static_cast<long long>(RandomRange(0, 0x7FFF)) << 15 | RandomRange(0, 0x7FFF)) % total;
    // Walks the weights until the remainder falls inside one. With weights 5 and 3, an `at` of 6
    // passes the first, leaves 1 and stops at the second. Since `at` is below the total, the walk
    // ends within the list.
    size_t n = 0;
    while (at >= points[n].weight) at -= points[n++].weight;
    const WeightedPoint& p = points[n];
    const int kind = resources::RoadPathTable[p.road].Terrain[p.point];
    draw.branch = p.branch;
    // A negative set asks for a random one, which takes one more draw from the generator.
    draw.monsterSet = monsterSet >= 0 ? monsterSet : RandomRange(0, 3);
    draw.terrain = resources::RoadTerrainTable[std::clamp(kind, 0, 5)];
    PickRoadEncounterGroup(draw.group, p.branch == RoadBranch::People, p.branch == RoadBranch::Sea, worldDanger,
                           draw.monsterSet, kind);
    return draw;
}

// Rerolls the character at this index until its first class matches, up to kClassTries times; a
// negative class accepts the first roll.
void MakeNewAdventurer(BattleRunner& run, int index, int cls)
{
    CCharRoster& roster = run.roster;
    for (int tries = 0; tries < kClassTries; ++tries) {
        roster.CreateCharacter(index);
        if (cls < 0 || roster.Record(index).FirstClass == cls) break;
    }
    CharRecord& c = roster.Record(index);
    c.Flags = CharFlagAlive;
    c.PartyLink = -1;
    // No roll gave the class, so it is written in by force. The items came with the rolled class,
    // so they are cleared before the new class's are given, and equipping comes last.
    if (cls >= 0 && c.FirstClass != cls) {
        c.FirstClass = c.SecondClass = cls;
        roster.ClearInventory(index);
        roster.GiveStartingItems(index);
        roster.AutoEquip(index);
    }
}

// Average MaxHP of 100 newcomers of a class, rolled once and cached, with 0 marking a class not
// yet sampled. A class outside 0 to 3 gives 0, which FightOut takes as no base for a percentage.
int NewcomerHP(int cls)
{
    constexpr int kSample = 100;
    static int average[4] = {};
    if (cls < 0 || cls > 3) return 0;
    if (!average[cls]) {
        BattleRunner run(9001);
        long long sum = 0;
        for (int n = 0; n < kSample; ++n) {
            MakeNewAdventurer(run, 10, cls);
            sum += run.roster.Record(10).MaxHP;
        }
        average[cls] = static_cast<int>(sum / kSample);
    }
    return average[cls];
}

void FightTally::Merge(const FightTally& other)
{
    fights += other.fights;
    victories += other.victories;
    defeats += other.defeats;
    flights += other.flights;
    stopped += other.stopped;
    leaderDown += other.leaderDown;
    downBeforeTurn += other.downBeforeTurn;
    hpLost += other.hpLost;
    hpHad += other.hpHad;
    enemyHpLeft += other.enemyHpLeft;
    enemyHpHad += other.enemyHpHad;
    // Worst blows are maxima, so merging keeps the larger instead of adding.
    worstBlowPercent = std::max(worstBlowPercent, other.worstBlowPercent);
    heaviestBlow = std::max(heaviestBlow, other.heaviestBlow);
}

// Adds one fight to the tally. The party must not be empty: its first member is taken as the
// player, whose flight, first turn and fall are tracked.
RunEnd FightOut(BattleRunner& run, const std::vector<int>& party, const int formation[9], int terrain,
                int monsterSet, int kind, int fromMode, FightTally& tally, const std::function<void()>& beforeStep)
{
    run.MakeParty(party);
    run.battle->SetInputTime(10);
    run.keepTrace = false;
    std::vector<int> hp;
    for (int id : party) hp.push_back(run.roster.Record(id).HP);
    run.Start(formation, terrain, 0, monsterSet, kind, fromMode);
    ++tally.fights;
    std::vector<int> before = hp;
    bool turnCame = false;
    for (int n = 0; n < kWatchdog && run.battle->IsRunning; ++n) {
        // Alone, the player runs once worn down to a third.
        const CharRecord& player = run.roster.Record(party[0]);
        // With 30 MaxHP the player flees at 9 hit points (27 < 30) but not at 10. A command
        // already set is left alone.
        if (party.size() == 1 && run.battle->AwaitingCommand && run.battle->Command.Command == BattleCommandNone &&
            player.HP * 3 < player.MaxHP)
            run.battle->Command = BattleCommand{BattleCommandFlee, -1, ActionFlee, -1};
        if (beforeStep) beforeStep();
        run.Step();
        // A fighter's countdown stands at 0 from the tick its turn comes
        // until its action has run.
        if (const FighterState* state = run.battle->StateOf(party[0]); state && state->WaitTicks == 0) turnCame = true;
        // Setting turnCame here keeps a fallen leader from being counted again on later steps.
        if (!turnCame && run.roster.Record(party[0]).HP <= 0) {
            ++tally.downBeforeTurn;
            turnCame = true;
        }
        // A member who lost hit points in this step took the blow it shows.
        for (size_t i = 0; i < party.size(); ++i) {
            const CharRecord& c = run.roster.Record(party[i]);
            const int now = std::max(0, static_cast<int>(c.HP));
            const int blow = run.battle->GetLastDamage(party[i]);
            // The percentage uses hit points really lost: a blow of 18 on a member with 12 left,
            // against a full 40, counts as 12 * 100 / 40 = 30. heaviestBlow keeps the whole 18.
            const int full = tally.byNewcomer ? NewcomerHP(c.FirstClass) : c.MaxHP;
            if (now < before[i] && blow > 0 && full > 0)
                tally.worstBlowPercent = std::max(tally.worstBlowPercent, std::min(blow, before[i] - now) * 100 / full);
            if (now < before[i]) tally.heaviestBlow = std::max(tally.heaviestBlow, blow);
            before[i] = now;
        }
    }
    // A stopped fight counts in fights and stopped, but leaves the result and the hit point totals
    // untouched.
    if (run.battle->IsRunning) {
        ++tally.stopped;
        return RunEnd::Watchdog;
    }
    if (run.roster.Record(party[0]).HP <= 0) ++tally.leaderDown;
    const int result = run.world.LastBattleResult;
    if (result == BattleResultDefeatSomeFled)
        ++tally.flights;  // the player got away
    else if (result >= BattleResultDefeat)
        ++tally.defeats;
    else if (result != BattleResultNone)
        ++tally.victories;
    for (size_t i = 0; i < party.size(); ++i) {
        tally.hpHad += hp[i];
        tally.hpLost += hp[i] - std::max(0, static_cast<int>(run.roster.Record(party[i]).HP));
    }
    // Only side 1 counts as the enemy; empty slots and monsters on another side are passed over.
    for (int slot = 0; slot < run.battle->Monsters.GetCount(); ++slot) {
        const MonsterSlot* monster = run.battle->Monsters.Slot(PARTICIPANT_MONSTER_FIRST + slot);
        if (!monster || monster->Side != 1) continue;
        tally.enemyHpHad += monster->MaxHP;
        tally.enemyHpLeft += std::max(0, static_cast<int>(monster->HP));
    }
    return RunEnd::Ended;
}

RoadDraw FightOnRoad(uint32_t seed, const std::vector<int>& classes, RoadBranch branch, int worldDanger,
                     int monsterSet, FightTally& tally)
{
    // The newcomers' hit points are known before this fight's generator starts.
    for (int cls = 0; cls < 4; ++cls) NewcomerHP(cls);
    BattleRunner run(seed);
    std::vector<int> party;
    for (size_t i = 0; i < classes.size(); ++i) {
        MakeNewAdventurer(run, 10 + static_cast<int>(i), classes[i]);
        party.push_back(10 + static_cast<int>(i));
    }
    // The party is in place before the roster is asked for its encounter chance.
    run.MakeParty(party);
    const RoadDraw draw = DrawRoadEncounter(branch, worldDanger, monsterSet, run.roster.GetEncounterChance());
    FightOut(run, party, draw.group.Formation, draw.terrain, draw.monsterSet, 0, ModeTravelling, tally);
    return draw;
}

}  // namespace testing_support
