/*
 * Builds a party of new adventurers on a battle runner made from the caller's seed and fights it
 * in dungeon mode. Both entry points take the same path: runner, party, then the fight, against a
 * group drawn here or one handed in. A party needs at least one member, because its first id is
 * taken as the player whose HP decides when to flee.
 */
#include "tests/battle/dungeon_fights.h"

#include <vector>

#include "base/random.h"
#include "battle/battle_types.h"
#include "battle/encounter_groups.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/road_fights.h"

namespace testing_support {

namespace {

// The population's kinds of group, one drawn per dungeon, and the place
// every dungeon's groups are picked for.
constexpr int kKindMasks[7] = {0xFFFF, 6, 10, 34, 66, 8, 24};
constexpr int kDungeonPlace = 64;

}  // namespace

EncounterGroup DrawDungeonGroup(int strength, int monsterSet)
{
    EncounterGroup group;
    // The set number becomes a one-bit mask, so set 2 is asked for as 4. The bounds 0 and 6 follow
    // the seven kind masks and must change with that table.
    PickEncounterGroup(group, kKindMasks[RandomRange(0, 6)], strength, 1 << monsterSet, kDungeonPlace);
    return group;
}

namespace {

std::vector<int> MakeNewParty(BattleRunner& run, int members)
{
    std::vector<int> party;
    for (int i = 0; i < members; ++i) {
        MakeNewAdventurer(run, 10 + i, -1);
        party.push_back(10 + i);
    }
    run.MakeParty(party);
    return party;
}

void FightParty(BattleRunner& run, const std::vector<int>& party, const EncounterGroup& group, int monsterSet,
                DungeonPlay play, FightTally& tally)
{
    // The player runs from its first turn, or once worn down to a third.
    const CharRecord& player = run.roster.Record(party[0]);
    // Checking for an empty command keeps the flight from replacing one already given. Multiplying
    // avoids a rounded division: with 100 MaxHP, 33 HP flees (99 < 100) and 34 fights on (102).
    const auto flee = [&] {
        if (run.battle->AwaitingCommand && run.battle->Command.Command == BattleCommandNone &&
            (play == DungeonPlay::Flee || player.HP * 3 < player.MaxHP))
            run.battle->Command = BattleCommand{BattleCommandFlee, -1, ActionFlee, -1};
    };
    FightOut(run, party, group.Formation, 0, monsterSet, 0, ModeDungeon, tally, flee);
}

}  // namespace

void FightInDungeon(uint32_t seed, int members, int strength, int monsterSet, DungeonPlay play, FightTally& tally)
{
    BattleRunner run(seed);
    const std::vector<int> party = MakeNewParty(run, members);
    FightParty(run, party, DrawDungeonGroup(strength, monsterSet), monsterSet, play, tally);
}

void FightGroupInDungeon(uint32_t seed, int members, const EncounterGroup& group, int monsterSet, DungeonPlay play,
                         FightTally& tally)
{
    BattleRunner run(seed);
    FightParty(run, MakeNewParty(run, members), group, monsterSet, play, tally);
}

}  // namespace testing_support
