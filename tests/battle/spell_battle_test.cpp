// A seeded battle fought through the battle's own loop: a mage (the player,
// casting as told) and a priest deciding for herself, beside a wounded
// warrior, against a group. Fire burns the whole group, the priest heals the
// warrior, the mage floats, and the mage's fire goes on until victory.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/battle/battle_runner.h"

namespace {

using testing_support::BattleRunner;

constexpr int kFire = 70;  // the flames along the target's side
constexpr int kFloat = 61;
constexpr int kHeal = 75;
constexpr int kRat = 1001;  // a giant rat, the group met

void GiveMedium(CharRecord& c, int slot, int useAction)
{
    ItemRecord& item = c.Items[slot];
    item = ItemRecord{};
    item.Id = 250;
    item.Category = CategoryMagicMedium;
    for (int32_t& use : item.UseAction) use = -1;
    item.UseAction[0] = useAction;
}

// What a fighter shows, by the reaction queued on it.
const char* Reaction(int type)
{
    switch (type) {
    case 52: return "burns";
    case 55: return "is healed";
    case 43: return "floats";
    default: return nullptr;
    }
}

const char* SpellName(int useAction)
{
    switch (useAction) {
    case kFire: return "fire";
    case kFloat: return "float";
    case kHeal: return "heal";
    default: return "?";
    }
}

int GroupHP(const CBattle& battle)
{
    int hp = 0;
    for (int id : battle.Formation[1])
        if (id != -1) hp += battle.Monsters.Slot(id)->HP;
    return hp;
}

}  // namespace

TEST(SpellBattleTest, AMageAndAPriestCastFireAHealAndAFloatUntilVictory)
{
    BattleRunner run(11);
    CharRecord& mage = run.AddCharacter(0, ClassMagic, 0, 80);
    CharRecord& priest = run.AddCharacter(1, ClassPriest, 1, 80);
    CharRecord& warrior = run.AddCharacter(2, ClassWarrior, 0, 100);
    for (CharRecord* c : {&mage, &priest}) c->MP = c->MaxMP = 200;
    GiveMedium(mage, 0, kFire);
    GiveMedium(mage, 1, kFloat);
    GiveMedium(priest, 0, kHeal);
    warrior.HP = 30;
    run.MakeParty({0, 1, 2}, {3, 5, 1});
    run.battle->SetInputTime(10);
    run.keepTrace = false;
    CBattle& battle = *run.battle;
    // The mage burns the group, floats, and burns it again until it falls.
    const int magic = BattleCommandMagic;
    run.commands.push_back({0, BattleCommand{magic, kRat, ActionSpell, 0}});
    run.commands.push_back({0, BattleCommand{magic, 0, ActionSpell, 1}});
    for (int n = 0; n < 8; ++n) run.commands.push_back({0, BattleCommand{magic, kRat, ActionSpell, 0}});
    run.StartEncounter(18);
    // Sturdy enough to stand through the first fire, and biting hard enough
    // (15, whatever the tables give them) that the warrior needs a second heal.
    for (int id : battle.Formation[1]) {
        if (id == -1) continue;
        battle.Monsters.Slot(id)->HP = battle.Monsters.Slot(id)->MaxHP *= 4;
        battle.Monsters.Slot(id)->AttackPower += 15 - battle.Monsters.GetAttackPower(id);
    }

    std::vector<std::string> log;
    std::map<int, std::set<int>> shown;      // the casts and reactions each fighter shows
    std::vector<std::pair<int, int>> heals;  // the warrior's HP before and after
    std::vector<std::pair<int, int>> fires;  // the group's HP before and after
    int floats = 0;
    bool fireDue = false;  // a fire is cast and has not reached the group yet
    for (int tick = 0; battle.IsRunning && tick < 6000; ++tick) {
        // A command names the monster type: it aims at the first one standing.
        for (auto& command : run.commands)
            if (command.command.Target == kRat) command.command.Target = run.Resolve(kRat);
        const int warriorHP = warrior.HP;
        const int groupHP = GroupHP(battle);
        run.Step();
        for (const auto& side : battle.Formation) {
            for (int id : side) {
                if (id == -1) continue;
                std::set<int> now;
                for (int p = 0; const BattleQueueEntry* a = battle.GetActionEntry(id, p); ++p) {
                    if (a->Type != ActionSpell && !Reaction(a->Type)) continue;
                    now.insert(a->Type);
                    if (shown[id].count(a->Type)) continue;
                    if (a->Type == ActionSpell) {
                        const int use = run.roster.Record(id).Items[a->Value].UseAction[0];
                        log.push_back(std::to_string(id) + " casts " + SpellName(use));
                        fireDue = fireDue || use == kFire;
                    } else {
                        log.push_back((IsMonsterParticipant(id) ? "rat" : std::to_string(id)) + " " +
                                      Reaction(a->Type));
                    }
                    if (a->Type == 55 && id == 2) heals.push_back({warriorHP, warrior.HP});
                    if (a->Type == 52 && fireDue) fires.push_back({groupHP, GroupHP(battle)});
                    fireDue = fireDue && a->Type != 52;
                }
                // The rise has ended: the fighter hovers.
                if (shown[id].count(43) && !now.count(43)) {
                    ++floats;
                    EXPECT_TRUE(battle.TestFlags(id, CondFloat));
                    EXPECT_TRUE(battle.TestBattleFlags(id, BattleFlagFloating));
                    EXPECT_EQ(battle.StateOf(id)->Lift, -34);
                }
                shown[id] = now;
            }
        }
    }
    // The priest first sees the warrior's wounds; the flames run along the
    // whole group each time.
    const std::vector<std::string> expected = {
        "1 casts heal",  "2 is healed",
        "0 casts fire",  "rat burns",   "rat burns", "rat burns",
        "0 casts float", "0 floats",
        "0 casts fire",  "rat burns",   "rat burns", "rat burns",
        "1 casts heal",  "2 is healed",
        "0 casts fire",  "rat burns",   "rat burns", "rat burns",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(run.world.LastBattleResult, BattleResultVictory);
    EXPECT_EQ(floats, 1);
    // Three fires at 20 MP and a float at 5; two heals at 5.
    EXPECT_EQ(mage.MP, 135);
    EXPECT_EQ(priest.MP, 190);
    ASSERT_EQ(heals.size(), 2u);
    for (const auto& [before, after] : heals) {
        EXPECT_GT(after, before);
        EXPECT_LE(after, warrior.MaxHP);
    }
    ASSERT_EQ(fires.size(), 3u);
    for (const auto& [before, after] : fires) EXPECT_LT(after, before);
    EXPECT_EQ(fires.back().second, 0);
}
