// A new party's fights in a dungeon, for the balance survey and the balance
// test: the group a dungeon's population places (the kind drawn as the
// population draws it, the strength of the dungeon, the region's own monster
// set), fought out by the battle's own decisions, or by a party whose player
// flees from its first turn (its companions deciding for themselves).
#pragma once

#include <cstdint>

#include "battle/encounter_groups.h"
#include "resources/encounter_table.h"
#include "tests/battle/road_fights.h"

namespace testing_support {

enum class DungeonPlay { Fight, Flee };

// A wandering group of a dungeon of the strength mask (3, 6, 12, 24, 48 or
// 96) in the region of the monster set, drawn from the game's generator.
EncounterGroup DrawDungeonGroup(int strength, int monsterSet);

// One seeded fight of a party of new adventurers (each of its own class)
// against a group drawn as above, or against the group given. The player
// flees from its first turn (Flee) or once worn down to a third (Fight).
void FightInDungeon(uint32_t seed, int members, int strength, int monsterSet, DungeonPlay play, FightTally& tally);
void FightGroupInDungeon(uint32_t seed, int members, const EncounterGroup& group, int monsterSet, DungeonPlay play,
                         FightTally& tally);

}  // namespace testing_support
