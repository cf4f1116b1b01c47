// Whole battles with items: a party carrying healing potions against a group
// decides for itself; potions are drunk and taken from the bags and every
// battle ends.
#include <gtest/gtest.h>

#include <set>

#include "tests/battle/battle_runner.h"

namespace {

constexpr int kPotion = 26;

int Potions(const CharRecord& c)
{
    int count = 0;
    for (const ItemRecord& item : c.Items) count += item.Id == kPotion;
    return count;
}

}  // namespace

TEST(ItemBattle, PotionsAreUsedUpAndEveryBattleEnds)
{
    int drunk = 0;
    size_t itemActions = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        testing_support::BattleRunner r(seed);
        for (int i = 0; i < 2; ++i) {
            CharRecord& c = r.AddCharacter(i, i == 0 ? ClassWarrior : ClassPriest, i, 120);
            c.HP = 40;
            c.AttackPower = 40;
            for (int slot = 0; slot < 3; ++slot) r.items.GetItemRecord(c.Items[slot], kPotion);
        }
        r.MakeParty({0, 1});
        r.battle->SetInputTime(10);
        r.keepTrace = false;
        r.StartEncounter(static_cast<int>(seed % 5));
        CBattle& battle = *r.battle;
        std::set<int> uses;  // by the actions' serials
        for (int step = 0; battle.IsRunning && step < 20000; ++step) {
            r.Step();
            for (int id : {0, 1}) {
                const BattleQueueEntry* action = battle.GetActionEntry(id, 0);
                if (!action) continue;
                if (action->Type == 74) uses.insert(action->Parameter);
            }
        }
        EXPECT_FALSE(battle.IsRunning) << seed;
        itemActions += uses.size();
        drunk += 6 - Potions(r.roster.Record(0)) - Potions(r.roster.Record(1));
    }
    EXPECT_GT(itemActions, 0u);
    EXPECT_GT(drunk, 0);
    EXPECT_LE(static_cast<size_t>(drunk), itemActions);
}
