// The item command drawn, on hand-made one-colour sheets: the user lifts the
// item's picture frame by frame, the target shows it again backwards, and
// the recovery lands on the target as a number over its feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/battle_fighter_state.h"
#include "tests/battle/battle_test.h"
#include "tests/battle/scene_test.h"

using scene_sheets::kNone;

namespace {

constexpr int kItemColour = 200;  // the item picture's frames 0-7 in 200-207
constexpr int kSerial = 7;

// What a point of the scene showed at one step: an item frame, or -1.
int ItemFrame(int colour) { return colour >= kItemColour && colour < kItemColour + 8 ? colour - kItemColour : -1; }

}  // namespace

class ItemSceneTest : public SceneTest {
protected:
    // The player (0) in slot 9 and a companion (1) in slot 10 against a
    // monster; the companion carries a potion.
    void SetUp() override
    {
        SceneTest::SetUp();
        run.AddCharacter(1);
        run.MakeParty({0, 1});
        const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        battle.CloseBalloon();
        ClearFightersQueues();
        // Both are warriors of one sex: the player's body sheet is theirs.
        Cache(10, 8194, scene_sheets::MakeSheet(96, 144, 8, 1, kItemColour));
        run.items.GetItemRecord(roster.Record(1).Items[0], 26);  // a healing potion
        roster.Record(0).HP = 10;
    }
    // A point of the player's body that the companion never covers, and one
    // of the companion's.
    int AtPlayer() const { return At(180, 90); }
    int AtCompanion() const { return At(300, 240); }
};

TEST_F(ItemSceneTest, TheUserAndTheTargetShowTheItemAndTheRecoveryLands)
{
    battle.SetAnimationOn(1);
    battle.NotePlannedItem(1, 0);
    battle.QueueAction(1, 0, kSerial, 74, 0, 18);
    std::vector<int> user, target;
    int healedAt = -1;
    std::vector<int> number;  // the digits' colours when the number first shows
    for (int step = 1; step <= 40; ++step) {
        for (int id : {1, 0}) {
            battle.ProcessEvents(id);
            battle.StepActions(id);
        }
        battle.DrawBattleScene(&picture);
        user.push_back(ItemFrame(AtCompanion()));
        target.push_back(ItemFrame(AtPlayer()));
        if (healedAt == -1 && roster.Record(0).HP > 10) healedAt = step;
        if (number.empty() && battle.TestBattleFlags(0, BattleFlagDamage)) {
            const int32_t* offset = battle.SpriteOf(0)->DamageOffset;
            number = {At(216 + offset[0] - 8, 224 + offset[1]), At(216 + offset[0], 224 + offset[1])};
        }
    }
    // The companion lifts the item for sixteen steps, then the potion is
    // drunk and its picture leaves the user.
    const std::vector<int> lift = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(std::vector<int>(user.begin(), user.begin() + 16), lift);
    EXPECT_EQ(healedAt, 17);
    EXPECT_EQ(user[16], -1);
    EXPECT_EQ(roster.Record(1).Items[0].Id, -1);
    // The player, untouched while the item is lifted, shows it backwards.
    EXPECT_EQ(std::count(target.begin(), target.begin() + 16, -1), 16);
    std::vector<int> shown;
    for (int frame : target)
        if (frame != -1) shown.push_back(frame);
    EXPECT_EQ(shown, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(AtPlayer(), 140);  // the body again

    // The potion's recovery (the whole of the 50 missing) rises over the
    // player, from the recovery row of the digits.
    EXPECT_EQ(roster.Record(0).HP, 60);
    EXPECT_EQ(battle.GetLastDamage(0), -50);
    EXPECT_EQ(number, (std::vector<int>{115, 110}));
    EXPECT_TRUE(battle.GetActionEntry(1, 0) == nullptr);
}
