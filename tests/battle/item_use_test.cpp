// Items applied by a user on a target: the use-action of each frame mode,
// the ability check, the effects with their messages, sounds and reaction
// events, and the roll that spends an item.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "tests/battle/battle_test.h"
#include "tests/support/call_log.h"

namespace {

// An item with the given use-actions (battle, dungeon, town, outside towns).
ItemRecord Item(int battleUse, int dungeonUse, int townUse, int outsideUse, int chance = 100)
{
    // The braces value-initialize the record first, so the fields not set below start from their
    // defaults and no stray values reach a test.
    ItemRecord item{};
    item.Id = 300;
    item.Category = CategoryHealPotion;
    item.UseAction[0] = battleUse;
    item.UseAction[1] = dungeonUse;
    item.UseAction[2] = townUse;
    item.UseAction[3] = outsideUse;
    // With the default 100 the roll always succeeds and with 0 it never does, so a test can decide
    // whether the item is spent.
    item.Chance = chance;
    return item;
}

}  // namespace

// Drives UseItem directly in a fight with one monster. Ids 0 and 1 are roster characters, and the
// monster's id comes from its cell. The action 74 tests below build on the same setup.
class ItemUseTest : public FightTest {
protected:
    ItemUseTest()
    {
        const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        monster = Cell(0);
        // Anything the setup itself logged is dropped here, so exact comparisons of the log see
        // the test's own calls only.
        testing_support::CallLog().clear();
    }
    // Applies an item once and returns UseItem's result, 1 for applied and 0 for refused. The call
    // log and the screen effects are emptied first, so what they hold afterwards comes from this
    // one call. The event queues aren't emptied: a test that needs them empty calls Clear()
    // itself.
    int Use(const ItemRecord& item, int user, int target)
    {
        testing_support::CallLog().clear();
        run.screen.effects.clear();
        return battle.UseItem(item, user, target, kSerial);
    }
    int HP(int id) const
    {
        // GetHPMP fills both elements, HP at index 0 and MP at index 1, so the array needs room
        // for two.
        int hp[2];
        battle.GetHPMP(hp, id);
        return hp[0];
    }
    int MP(int id) const
    {
        int mp[2];
        battle.GetHPMP(mp, id);
        return mp[1];
    }
    int monster = -1;
};

TEST_F(ItemUseTest, EachFrameModeUsesItsOwnUseAction)
{
    struct Case {
        // The mode before matters as well as the current one: while loot is divided, the item acts
        // as it would have in the mode just left.
        int mode, previous;
        int healed, mpRestored;
        // Null means the use must succeed; otherwise this is the only entry the log may hold.
        const char* message;
    };
    // Battle heals HP, the town modes restore MP; the dungeon has none.
    const ItemRecord item = Item(25, -1, 26, -1);
    // The three loot rows differ only in the mode before: after a battle action 25 heals, after a
    // town action 26 restores MP, and after travelling the item is refused.
    const Case cases[] = {
        {ModeBattle, ModeDungeon, 1, 0, nullptr},
        {ModeTown, ModeBattle, 0, 1, nullptr},
        {ModeTournament, ModeTown, 0, 1, nullptr},
        {ModeArena, ModeTown, 0, 1, nullptr},
        {ModeDividingLoot, ModeBattle, 1, 0, nullptr},
        {ModeDividingLoot, ModeTown, 0, 1, nullptr},
        {ModeDividingLoot, ModeTravelling, 0, 0, "ShowMessage(確定|在這裏不能用。)"},
        {ModeDungeon, ModeBattle, 0, 0, "ShowMessage(確定|在這裏不能用。)"},
        {ModeOutsideTown, ModeTown, 0, 0, "ShowMessage(確定|在這裏不能用。)"},
        {ModeTravelling, ModeTown, 0, 0, "ShowMessage(確定|在這裏不能用。)"},
    };
    for (const Case& c : cases) {
        CharRecord& player = roster.Record(0);
        // Both values are reset for every case, or the gain of one row would count as a gain in
        // the next.
        player.HP = 10;
        player.MP = 0;
        // The former mode is written straight into the field, and SetMode then makes the change
        // from it, which is what the loot rows depend on.
        run.screen.mode = c.previous;
        run.screen.SetMode(c.mode);
        const int used = Use(item, 0, 0);
        EXPECT_EQ(used, c.message ? 0 : 1) << c.mode << "/" << c.previous;
        EXPECT_EQ(player.HP > 10, c.healed != 0) << c.mode << "/" << c.previous;
        EXPECT_EQ(player.MP > 0, c.mpRestored != 0) << c.mode << "/" << c.previous;
        if (c.message) {
            EXPECT_EQ(testing_support::CallLog(), std::vector<std::string>{c.message}) << c.mode;
        }
    }
    run.screen.SetMode(ModeBattle);
    // An item with no action in any mode gets a different message from one that merely lacks an
    // action for the current mode.
    EXPECT_EQ(Use(Item(-1, -1, -1, -1), 0, 0), 0);
    EXPECT_EQ(testing_support::CallLog(), std::vector<std::string>{"ShowMessage(確定|這個道具不能用。)"});
}

TEST_F(ItemUseTest, OnlyRosterCharactersNeedTheAbilitiesAndTheMinimumItselfWillDo)
{
    ItemRecord item = Item(25, -1, -1, -1);
    // 31 is more than the character has, so the use is refused before any healing, message or
    // effect of the item itself.
    item.AbilityMinimum[3] = 31;
    roster.Record(0).HP = 10;
    EXPECT_EQ(Use(item, 0, 0), 0);
    EXPECT_EQ(roster.Record(0).HP, 10);
    EXPECT_EQ(testing_support::CallLog(), std::vector<std::string>{"ShowInfoBox(確定|使用道具須有的能力不夠。)"});
    EXPECT_TRUE(run.screen.effects.empty());

    // An ability that just meets the minimum will do.
    int abilities[4];
    // The limit is taken from the effective abilities, so the test holds whatever the character's
    // numbers are: equal passes, one more fails.
    roster.GetEffectiveAbilities(abilities, 0);
    item.AbilityMinimum[3] = abilities[3];
    EXPECT_EQ(Use(item, 0, 0), 1);
    EXPECT_GT(roster.Record(0).HP, 10);
    item.AbilityMinimum[3] = abilities[3] + 1;
    EXPECT_EQ(Use(item, 0, 0), 0);

    // The item still asks for one point more than the character has, the minimum that just failed.
    // The monster uses it all the same, as the check is for roster characters.
    battle.Monsters.Slot(monster)->HP = 1;
    EXPECT_EQ(Use(item, monster, monster), 1);
    EXPECT_GT(HP(monster), 1);
}

TEST_F(ItemUseTest, APotionHealsWhatIsMissingShowsItAndQueuesTheItemReaction)
{
    roster.Record(0).HP = 50;  // of 60, the heal far larger
    EXPECT_EQ(Use(Item(25, -1, -1, -1), 1, 0), 1);
    EXPECT_EQ(roster.Record(0).HP, 60);
    // Healing is kept as negative damage, and only the part that fitted counts: from 50 to 60
    // gives -10, however strong the potion is.
    EXPECT_EQ(battle.GetLastDamage(0), -10);
    // The entry names the user (1) and carries the use-action (25), which the target's reaction
    // later takes over.
    EXPECT_EQ(Events(0), (Entries{{93, 1, kSerial, 25, 0}}));
    EXPECT_EQ(run.screen.effects.size(), 1u);
    EXPECT_EQ(run.screen.effects[0].first, 936);

    // Without a target a single-target effect fails and changes nothing.
    roster.Record(0).HP = 50;
    EXPECT_EQ(Use(Item(25, -1, -1, -1), 1, -1), 0);
    EXPECT_EQ(roster.Record(0).HP, 50);
    EXPECT_EQ(testing_support::CallLog(), std::vector<std::string>{"ShowMessage(確定|請選擇對象。)"});
    EXPECT_TRUE(run.screen.effects.empty());

    // A fallen target gets no reaction.
    Clear();
    // Use leaves earlier events in place, so the queue had to be cleared for the emptiness below
    // to mean anything.
    roster.Record(0).Flags |= kFlagOut;
    Use(Item(26, -1, -1, -1), 1, 0);
    EXPECT_TRUE(Events(0).empty());
}

TEST_F(ItemUseTest, TheFullRestoreCuresAndRevivalOnlyRaisesTheFallen)
{
    CharRecord& player = roster.Record(0);
    player.HP = 5;
    player.MP = 1;
    player.Flags |= CondPoison | CondSilence;
    EXPECT_EQ(Use(Item(28, -1, -1, -1), 1, 0), 1);
    EXPECT_EQ(player.HP, 60);
    EXPECT_EQ(player.MP, 20);
    EXPECT_FALSE(player.Flags & (CondPoison | CondSilence));
    // Only the HP gained is noted, 60 - 5 = 55; the 19 points of MP don't enter into it.
    EXPECT_EQ(battle.GetLastDamage(0), -55);

    // The player is standing, so revival is refused with a message of its own and the call returns
    // 0.
    EXPECT_EQ(Use(Item(30, -1, -1, -1), 1, 0), 0);
    EXPECT_EQ(testing_support::CallLog(), std::vector<std::string>{"ShowMessage(確定|對這個對象無效。)"});
}

TEST_F(ItemUseTest, YouthStopsAtSixteenAndAgeAddsEveryYear)
{
    // The draws of the case: n, then the branch (0 ages).
    uint32_t seed = 1;
    for (;; ++seed) {
        // The search makes the same draws in the same order as the item does. It stops at the
        // first seed that gives three years and the branch that makes younger.
        SeedRandom(seed);
        const int n = RandomRange(1, 4);
        if (n == 3 && RandomRange(0, 2) != 0) break;
    }
    roster.Record(0).Age = 17;
    // The search has used up the draws, so the generator is set back to the seed just before the
    // use.
    SeedRandom(seed);
    Use(Item(24, -1, -1, -1), 1, 0);
    // Three years off 17 would give 14, but the age stops at 16. The message below therefore names
    // the one year really taken, not the three drawn.
    EXPECT_EQ(roster.Record(0).Age, 16);
    EXPECT_NE(testing_support::CallLog().back().find("年輕了1歲!"), std::string::npos);
    EXPECT_EQ(run.screen.effects.front().first, 858);
}

TEST_F(ItemUseTest, TheChanceRollAndTheSoundsOfMagicMedia)
{
    ItemRecord item = Item(26, -1, -1, -1, 0);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(CBattle::RollItemChance(item));
    item.Chance = 100;
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(CBattle::RollItemChance(item));

    item.Category = CategoryMagicMedium;
    Use(item, 0, 0);
    EXPECT_EQ(run.screen.effects.size(), 1u);
    EXPECT_EQ(run.screen.effects[0].first, 905);
    // Action 64 shows no effect on the screen at once; it sets EffectSide and queues event 62 with
    // the action number.
    item.UseAction[0] = 64;
    Use(item, 0, 0);
    EXPECT_TRUE(run.screen.effects.empty());
    EXPECT_EQ(battle.EffectSide, 0);
    // The newest entry is compared, as Use doesn't empty the queue between the calls above.
    EXPECT_EQ(Events(0).back(), (std::vector<int>{62, 0, kSerial, 64, 0}));
}

// Runs an item as a queued action 74, stepped by StepActions, instead of calling UseItem directly.
class ItemCommandTest : public ItemUseTest {
protected:
    // The companion (1) carries the item in the slot and aims it at the
    // player (0); the action as the command plans it.
    void Carry(int slot, const ItemRecord& item) { roster.Record(1).Items[slot] = item; }
    // Notes the item for the user, then queues the action with its slot and a count of 18. The
    // note lets the command find the item again if the slot has changed by the time it takes
    // effect.
    void Plan(int slot)
    {
        battle.NotePlannedItem(1, slot);
        battle.QueueAction(1, 0, kSerial, 74, slot, 18);
    }
    int Overlay(int id) { return battle.SpriteOf(id)->Overlay[4]; }
    bool OverlayShown(int id) const { return battle.TestBattleFlags(id, BattleFlagOverlay) != 0; }
};

TEST_F(ItemCommandTest, TheItemTakesEffectOnTheSeventeenthStepAndTheTargetShowsEightFrames)
{
    battle.SetAnimationOn(1);
    roster.Record(0).HP = 50;
    Carry(0, Item(25, -1, -1, -1));
    Plan(0);
    std::vector<int> frames;
    // The count runs from 18 down to 3 over these sixteen calls, showing the eight frames twice;
    // the seventeenth call reaches 2 and applies the item.
    for (int call = 1; call <= 16; ++call) {
        battle.StepActions(1);
        frames.push_back(Overlay(1));
        ASSERT_EQ(roster.Record(0).HP, 50) << call;
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(battle.SpriteOf(1)->OverlaySheet, 8194);
    battle.StepActions(1);
    EXPECT_EQ(roster.Record(0).HP, 60);
    EXPECT_FALSE(OverlayShown(1));
    EXPECT_EQ(roster.Record(1).Items[0].Id, -1);  // used up at step 2
    // The first event comes from the effect and carries its action; the second, with 0, is there
    // as well once the command has applied the item.
    EXPECT_EQ(Events(0), (Entries{{93, 1, kSerial, 25, 0}, {93, 1, kSerial, 0, 0}}));

    // Both item events start a reaction; only the heal's shows a number.
    battle.ProcessEvents(0);
    EXPECT_EQ(Actions(0), (Entries{{75, 1, kSerial, 25, 9}, {75, 1, kSerial, 0, 9}}));
    std::vector<int> shown;
    for (int call = 0; call < 9; ++call) {
        battle.StepActions(0);
        // Of the nine steps only eight show the overlay, so a frame is noted only while its flag
        // is set.
        if (OverlayShown(0)) shown.push_back(Overlay(0));
    }
    EXPECT_EQ(shown, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
    battle.StepActions(0);
    const Entries left = Actions(0);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0][0], 91);
    // Each of the two reactions reports back to the user with one event 113.
    EXPECT_EQ(Events(1), (Entries{{113, 0, kSerial, 0, 0}, {113, 0, kSerial, 0, 0}}));
}

TEST_F(ItemCommandTest, WithoutAnimationsAPotionIsSpentAtOnceAndACrystalStays)
{
    battle.SetAnimationOn(0);
    Carry(0, Item(26, -1, -1, -1, 0));
    Carry(1, Item(25, -1, -1, -1, 100));
    Plan(1);
    battle.StepActions(1);
    EXPECT_EQ(roster.Record(1).Items[1].Id, -1);
    // One step takes the count from 18 straight to 1, and the action stays queued after the item
    // has worked.
    EXPECT_EQ(Actions(1), (Entries{{74, 0, kSerial, 1, 1}}));
    Clear();
    Plan(0);
    battle.StepActions(1);
    // A chance of 0 never passes the roll, so the item is still in its slot after use.
    EXPECT_EQ(roster.Record(1).Items[0].Id, 300);
}

TEST_F(ItemCommandTest, APlannedItemIsFoundAgainAfterTheBagIsResorted)
{
    battle.SetAnimationOn(0);
    ItemRecord other = Item(26, -1, -1, -1);
    // The two items need different ids, or the search for the planned one couldn't tell them
    // apart.
    other.Id = 301;
    Carry(0, other);
    Carry(1, Item(25, -1, -1, -1));
    roster.Record(0).HP = 30;
    roster.Record(0).MP = 0;
    Plan(1);
    roster.RemoveItemAt(1, 0);  // the potion moves up to slot 0
    battle.StepActions(1);
    EXPECT_EQ(roster.Record(0).HP, 60);
    EXPECT_EQ(roster.Record(0).MP, 0);
    // The item is spent from the slot where it was found, not from the slot the action was queued
    // with.
    EXPECT_EQ(roster.Record(1).Items[0].Id, -1);

    // The planned item gone: the command ends without effect.
    Clear();
    Carry(0, other);
    Carry(1, Item(25, -1, -1, -1));
    roster.Record(0).HP = 30;
    Plan(1);
    roster.RemoveItemAt(1, 1);
    battle.StepActions(1);
    EXPECT_EQ(roster.Record(0).HP, 30);
    // MP still at 0 shows that the other item, left in slot 0, wasn't used in place of the planned
    // one.
    EXPECT_EQ(roster.Record(0).MP, 0);
    EXPECT_TRUE(Actions(1).empty());
}

TEST_F(ItemCommandTest, AnItemForATargetThatHasLeftIsAppliedAndTheCommandEnds)
{
    battle.SetAnimationOn(0);
    Carry(0, Item(26, -1, -1, -1, 0));
    MonsterSlot& slot = *battle.Monsters.Slot(monster);
    slot.Flags |= kFlagOut;
    // Action 26 restores MP, so the monster gets room for it; any rise proves that the effect
    // reached a target that is out.
    slot.MP = 0;
    slot.MaxMP = 50;
    battle.NotePlannedItem(1, 0);
    battle.QueueAction(1, monster, kSerial, 74, 0, 18);
    battle.StepActions(1);
    EXPECT_GT(slot.MP, 0);
    // No event was queued for the target, and the command ends at once instead of staying at count
    // 1.
    EXPECT_TRUE(Actions(1).empty());
    EXPECT_TRUE(Events(monster).empty());
}

TEST_F(ItemCommandTest, ATargetWithAFullEventQueueIsHealedAndTheCommandEnds)
{
    battle.SetAnimationOn(0);
    roster.Record(0).HP = 30;
    // Filler events go in until QueueEvent returns 0; the assertion keeps the loop from running on
    // if the queue never fills.
    for (int i = 0; battle.QueueEvent(0, 1, kSerial, 6, -1, 0); ++i) ASSERT_LT(i, 100);
    const Entries full = Events(0);
    Carry(0, Item(25, -1, -1, -1));
    Plan(0);
    battle.StepActions(1);
    EXPECT_EQ(roster.Record(0).HP, 60);
    EXPECT_EQ(roster.Record(1).Items[0].Id, -1);
    EXPECT_EQ(Events(0), full);  // neither item event found room
    EXPECT_TRUE(Actions(1).empty());
}
