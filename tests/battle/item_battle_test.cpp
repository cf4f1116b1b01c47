// Whole battles with items: a party carrying healing potions and a fire
// staff against a group decides for itself; potions are drunk and taken from
// the bags, the staff burns whom it strikes and every battle ends.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>

#include "battle/battle.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "tests/battle/battle_runner.h"

namespace {

constexpr int kPotion = 26;
constexpr int kFireStaff = 123;
constexpr int kFireStaffStrike = 15;
constexpr int kBurning = 3;  // the struck fighter's reaction to the flame

int Potions(const CharRecord& c)
{
    int count = 0;
    for (const ItemRecord& item : c.Items) count += item.Id == kPotion;
    return count;
}

}  // namespace

TEST(ItemBattle, PotionsAreUsedUpTheStaffBurnsAndEveryBattleEnds)
{
    int drunk = 0;
    size_t itemActions = 0;
    std::set<int> strikes, burnt;  // by the strikes' serials, per seed
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        testing_support::BattleRunner r(seed);
        for (int i = 0; i < 2; ++i) {
            CharRecord& c = r.AddCharacter(i, i == 0 ? ClassWarrior : ClassPriest, i, 120);
            c.HP = 40;
            c.AttackPower = 40;
            for (int slot = 0; slot < 3; ++slot) r.items.GetItemRecord(c.Items[slot], kPotion);
        }
        // The priest strikes with the staff whom it finds stronger.
        r.roster.Record(1).AttackPower = 5;
        r.items.GetItemRecord(r.roster.Record(1).Items[3], kFireStaff);
        r.MakeParty({0, 1});
        r.battle->SetInputTime(10);
        r.keepTrace = false;
        r.StartEncounter(static_cast<int>(seed % 5));
        CBattle& battle = *r.battle;
        std::set<int> uses;  // by the actions' serials
        std::map<int, int> hp;  // the monsters' before each step
        for (int step = 0; battle.IsRunning && step < 20000; ++step) {
            for (int id : battle.Formation[1])
                if (id != -1) hp[id] = battle.Monsters.Slot(id)->HP;
            r.Step();
            for (int id : {0, 1}) {
                const BattleQueueEntry* action = battle.GetActionEntry(id, 0);
                if (!action) continue;
                if (action->Type == 74) uses.insert(action->Parameter);
                if (action->Type == kFireStaffStrike) {
                    EXPECT_EQ(id, 1);
                    strikes.insert(static_cast<int>(seed) << 16 | action->Parameter);
                }
            }
            // A fighter the flame reached burns and has lost HP by it.
            for (int id : battle.Formation[1]) {
                if (id == -1) continue;
                for (int p = 0; const BattleQueueEntry* a = battle.GetActionEntry(id, p); ++p) {
                    if (a->Type != kBurning || a->Other != 1) continue;
                    const int strike = static_cast<int>(seed) << 16 | a->Parameter;
                    if (burnt.insert(strike).second) {
                        EXPECT_LT(battle.Monsters.Slot(id)->HP, hp[id]) << seed;
                    }
                }
            }
        }
        EXPECT_FALSE(battle.IsRunning) << seed;
        EXPECT_TRUE(r.roster.HasItem(1, kFireStaff, 1)) << seed;  // never spent
        itemActions += uses.size();
        drunk += 6 - Potions(r.roster.Record(0)) - Potions(r.roster.Record(1));
    }
    EXPECT_GT(itemActions, 0u);
    EXPECT_GT(drunk, 0);
    EXPECT_LE(static_cast<size_t>(drunk), itemActions);
    EXPECT_FALSE(strikes.empty());
    EXPECT_EQ(burnt, strikes);
}
