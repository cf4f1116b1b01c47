// Fights as the game fights them, for the balance survey and the balance
// test: new adventurers as the world makes them, the road's encounters as
// the journey's rule draws them (the branch, the point, the region's own
// monster set), and a fight fought out by the battle's own decisions on
// both sides, a lone adventurer running once worn down to a third.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/encounter_groups.h"
#include "resources/encounter_table.h"
#include "tests/battle/battle_runner.h"

namespace testing_support {

// The branches of a day's road encounter: monsters on land, people, and
// monsters at sea; Any draws the branch as the rule does.
enum class RoadBranch { Beasts, People, Sea, Any };

// One road encounter: the group, the monster set of the point's region, the
// battle ground of its terrain, and the branch it came from.
struct RoadDraw {
    EncounterGroup group;
    int monsterSet;
    int terrain;
    RoadBranch branch;
};

// A day's encounter of the branch on the roads of a world of the danger
// level, drawn from the game's generator: a road point weighted by how often
// the rule brings that branch there (the people's chance per mille, as
// `CCharRoster::GetEncounterChance` gives it, weighs the people against the
// monsters), the region's set (0-3, or any with -1) and the rule's group.
RoadDraw DrawRoadEncounter(RoadBranch branch, int worldDanger, int monsterSet, int peopleChance);

// A new adventurer in the roster slot: as the world makes one, of the class
// given (with its own starting items) or of its own with -1.
void MakeNewAdventurer(BattleRunner& run, int index, int cls);

// The average full hit points of new adventurers of the class (a sample of
// the world's own, drawn once from a seed of its own; the game's generator
// is seeded afresh by it, so ask before the fights).
int NewcomerHP(int cls);

// How fights ended and what they cost.
struct FightTally {
    int fights = 0, victories = 0, defeats = 0, flights = 0, stopped = 0;
    // The player's character out at the end, and out before its first turn
    // came (before its first command, whatever it was, could start).
    int leaderDown = 0, downBeforeTurn = 0;
    long long hpLost = 0, hpHad = 0;
    long long enemyHpLeft = 0, enemyHpHad = 0;  // the opponents' at the end and at their full
    // The hardest single blow, in percent of the full HP of a new
    // adventurer of its target's class (with `byNewcomer`), or of its
    // target's own.
    int worstBlowPercent = 0;
    bool byNewcomer = false;
    // The heaviest single blow, in hit points, whatever its target had left.
    int heaviestBlow = 0;
    int WinPercent() const { return fights ? victories * 100 / fights : 0; }
    // Fights the player's character came out of alive: won, or got away.
    int AlivePercent() const { return fights ? (fights - leaderDown - stopped) * 100 / fights : 0; }
    int HpLostPercent() const { return hpHad ? static_cast<int>(hpLost * 100 / hpHad) : 0; }
    int EnemyHpLeftPercent() const { return enemyHpHad ? static_cast<int>(enemyHpLeft * 100 / enemyHpHad) : 0; }
    void Merge(const FightTally& other);
};

// Fights the party (its first member the player) against the formation to
// the end, or until the watchdog's count of steps; `beforeStep` may give the
// player's commands. A lone player flees once below a third of its HP.
RunEnd FightOut(BattleRunner& run, const std::vector<int>& party, const int formation[9], int terrain,
                int monsterSet, int kind, int fromMode, FightTally& tally,
                const std::function<void()>& beforeStep = {});

// One road fight of new adventurers of the classes given (one alone, or a
// party; -1 a class of the adventurer's own), seeded: the draw, then the fight.
RoadDraw FightOnRoad(uint32_t seed, const std::vector<int>& classes, RoadBranch branch, int worldDanger,
                     int monsterSet, FightTally& tally);

}  // namespace testing_support
