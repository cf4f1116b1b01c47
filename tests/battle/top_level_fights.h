// Parties of four in the deeper dungeons and against the guardians, for the
// balance survey and the balance test: adventurers as the world makes them,
// new or at the highest level (every ability 90, in the dearest weapon,
// shield, helmet and armour the shops sell that they may wear), fought out
// by the battle's own decisions on both sides.
#pragma once

#include <vector>

#include "tests/battle/battle_runner.h"
#include "tests/battle/road_fights.h"

namespace testing_support {

// The boss groups: 187 and the ten after it.
constexpr int kFirstBossGroup = 187;
constexpr int kBossGroups = 11;

// The party's roster slots, the player first.
const std::vector<int>& PartyOfFour();

// An adventurer as the world makes one, in the roster slot; with a class
// given, of that class with the class's own starting items; at the top
// level, with every ability at its limit and, of its own class, the best
// the shops sell.
void MakeAdventurer(BattleRunner& run, int index, int cls, bool top);

// The party against one group of the strength mask (3 to 96), picked as a
// dungeon picks it in the region of the monster set.
void FightDungeonGroup(BattleRunner& run, const std::vector<int>& party, int strength, int monsterSet,
                       FightTally& tally);

// The party against a boss group (0 to kBossGroups - 1 from the first), or
// with kBossGroups the god's true form (1112) alone, in a boss battle.
void FightBoss(BattleRunner& run, const std::vector<int>& party, int boss, FightTally& tally);

}  // namespace testing_support
