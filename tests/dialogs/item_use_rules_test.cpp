// What the item and magic sheets allow with a member's things, and the
// battle command their pages write, without their windows: the player
// (adventurer 20) leads followers 30 and 31.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "battle/battle_types.h"
#include "dialogs/item_use_rules.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/item_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Calls the item rules directly and checks three things: the value returned, the roster
// afterwards, and what was shown to the player. Permission checks, the use or discard itself, and
// the writing of a BattleCommand are separate functions, each tested apart. Questions take their
// replies from test.screen.answers, which is filled before the call that asks. The tables run many
// cases on one roster, so each pass first restores the bag, flags or points it depends on and
// clears the log.
constexpr int kShortSword = 1;
constexpr int kHealPotion = 26;   // consumable
constexpr int kLightning = 32;    // a magic medium of the battle, 5 MP
constexpr int kTreasureMap = 95;  // no battle use
constexpr int kHolySign = 317;    // holy item, action 96
constexpr int kBloodAction = 97;  // an action that costs 5 HP

class ItemRulesTest : public ItemSheetTest {
protected:
    // The two helpers build log entries in full. They are not interchangeable: a member's refusal
    // is a ShowMessage, while the battle pages refuse with a ShowInfoBox.
    static std::string Message(const std::string& text) { return "ShowMessage(確定|" + text + ")"; }
    static std::string Box(const std::string& text) { return "ShowInfoBox(確定|" + text + ")"; }
    CGame& game = test.game;
};

// Who lets the player use and throw away what, by owner, affinity, death
// and whether the item is worn.
TEST_F(ItemRulesTest, MembersLetTheirItemsBeUsedAndThrownAwayByAffinityAndDeath)
{
    enum Owner { Player, Follower, Dead };
    const struct {
        const char* what;
        Owner owner;
        // The rows sit on both sides of the limit: at 79 a follower refuses a sword, at 80 he lets
        // it go. A consumable may be used at 79 but not thrown away.
        int affinity;
        int id;
        // A living follower keeps what he wears from being discarded even at 99; the player's own
        // and a dead follower's worn sword may go.
        bool worn;
        bool use;
        bool discard;
        // Holds the output of both calls below in order, first the use and then the discard. A
        // sword at 79 therefore gives two refusals.
        std::vector<std::string> log;
    } cases[] = {
        {"the player's worn sword", Player, 0, kShortSword, true, true, true, {}},
        {"a sword at 79", Follower, 79, kShortSword, false, false, false, {Message("不給使用。"), Message("不給捨棄。")}},
        {"a potion at 79", Follower, 79, kHealPotion, false, true, false, {Message("不給捨棄。")}},
        {"a sword at 80", Follower, 80, kShortSword, false, true, true, {}},
        {"a worn sword at 80", Follower, 80, kShortSword, true, true, false, {Message("不給捨棄。")}},
        {"a worn sword at 99", Follower, 99, kShortSword, true, true, false, {Message("不給捨棄。")}},
        {"a dead follower's worn sword", Dead, 0, kShortSword, true, true, true,
         {Message("死去的伙伴的道具。"), "AskYesNo(要使用嗎？)"}},
    };
    for (const auto& c : cases) {
        const int member = c.owner == Player ? kPlayer : kFollower;
        roster.ClearInventory(member);
        // The flag is cleared before it may be set, so a row's result does not depend on the rows
        // before it.
        roster.Record(kFollower).Flags &= ~CharFlagDead;
        if (c.owner == Dead) roster.Record(kFollower).Flags |= CharFlagDead;
        roster.Record(kFollower).Affinity[kPlayer] = c.affinity;
        const int slot = Give(member, c.id);
        if (c.worn) {
            // Stops the test if the sword cannot be put on, since the row would otherwise check an
            // unworn item under the wrong name.
            ASSERT_TRUE(roster.EquipItem(member, slot)) << c.what;
        }
        testing_support::CallLog().clear();
        // One reply is enough for both calls: of these rows the dead follower's alone asks, and it
        // asks once, for the use.
        test.screen.answers = {true};
        EXPECT_EQ(MayUseMemberItem(game, member, slot), c.use) << c.what;
        EXPECT_EQ(MayDiscardMemberItem(game, member, slot), c.discard) << c.what;
        EXPECT_EQ(Shown(), c.log) << c.what;
        // Rows that ask nothing leave their reply behind, and it must not answer a later question.
        test.screen.answers.clear();
    }
}

TEST_F(ItemRulesTest, ADeadFollowersPotionAsksFirstAndCostsTheOthersGoodwill)
{
    roster.Record(kFollower).Flags |= CharFlagDead;
    roster.Record(kOther).Affinity[kPlayer] = 60;
    const int slot = Give(kFollower, kHealPotion);
    test.screen.answers = {false};
    EXPECT_FALSE(MayUseMemberItem(game, kFollower, slot));
    // The price is paid on agreement: after a no the other follower's liking is still 60.
    EXPECT_EQ(roster.Record(kOther).Affinity[kPlayer], 60);
    test.screen.answers = {true};
    EXPECT_TRUE(MayUseMemberItem(game, kFollower, slot));
    // A change of -5 on the affinity scale, which moves a liking of 60 by 6.
    const int after = roster.Record(kOther).Affinity[kPlayer];
    // The liking is put back and the same change made directly, so the expected value comes from
    // ChangeAffinity itself. The literal 54, which is 60 less 6, then pins the scale as well.
    roster.Record(kOther).Affinity[kPlayer] = 60;
    roster.ChangeAffinity(kOther, kPlayer, -5);
    EXPECT_EQ(after, roster.Record(kOther).Affinity[kPlayer]);
    EXPECT_EQ(after, 54);
}

TEST_F(ItemRulesTest, SpellsNeedAnAffinityOfSeventy)
{
    // The two values on either side of the limit: 69 is refused with a message, 70 passes in
    // silence.
    for (const auto& [affinity, allowed] : {std::pair{69, false}, std::pair{70, true}}) {
        roster.Record(kFollower).Affinity[kPlayer] = affinity;
        testing_support::CallLog().clear();
        EXPECT_EQ(MayCastMemberSpell(game, kFollower), allowed) << affinity;
        EXPECT_EQ(Shown(), allowed ? std::vector<std::string>{} : std::vector<std::string>{Message("不給使用。")});
    }
    // The player's own spells are not subject to the limit; even a liking of -1 for himself does
    // not refuse them.
    roster.Record(kPlayer).Affinity[kPlayer] = -1;
    EXPECT_TRUE(MayCastMemberSpell(game, kPlayer));
}

TEST_F(ItemRulesTest, AUsedUpItemLeavesTheBagAndOneThatIsNotStays)
{
    CharRecord& player = roster.Record(kPlayer);
    // Started at 1 so that any healing shows as a rise.
    player.HP = 1;
    const int potion = Give(kPlayer, kHealPotion);
    Give(kPlayer, kHealPotion);
    EXPECT_NE(UseMemberItem(game, kPlayer, potion, kPlayer), 0);
    EXPECT_GT(player.HP, 1);
    // Two potions filled slots 0 and 1. One use leaves a single potion, in slot 0, with slot 1 the
    // first free one.
    EXPECT_EQ(roster.FindFreeItemSlot(kPlayer), 1);
    EXPECT_EQ(player.Items[0].Id, kHealPotion);
    // A spell is never used up: the medium stays.
    const int spell = Give(kPlayer, 160);
    // The result is not checked, because the medium must stay whether or not the spell took
    // effect.
    UseMemberItem(game, kPlayer, spell, kPlayer);
    EXPECT_EQ(SlotOf(kPlayer, 160), spell);
}

// A use that moves the bag's items about: the item used up is found by what
// it is, not by the slot it was in, and nothing else is thrown away.
TEST_F(ItemRulesTest, AUsedUpItemIsFoundAgainWhenTheUseMovedTheBag)
{
    constexpr int kYouthPill = 260;  // tells the player what it did
    Give(kPlayer, kShortSword);
    const int pill = Give(kPlayer, kYouthPill);
    // The swap below names slots 0 and 1 outright, so the places of sword and pill are made
    // certain first.
    ASSERT_EQ(SlotOf(kPlayer, kShortSword), 0);
    ASSERT_EQ(pill, 1);
    // The bag is turned round while the use tells its result.
    CharRecord& player = roster.Record(kPlayer);
    bool moved = false;
    testing_support::CallHook() = [&](const std::string&) {
        // One swap is wanted; a second message would otherwise undo it and hide the case being
        // tested.
        if (moved) return;
        std::swap(player.Items[0], player.Items[1]);
        moved = true;
    };
    EXPECT_NE(UseMemberItem(game, kPlayer, pill, kPlayer), 0);
    // Removed before the next ASSERT, which may leave the test early while the hook still refers
    // to its locals.
    testing_support::CallHook() = nullptr;
    ASSERT_TRUE(moved);
    // The pill was used from slot 1 but now lies in slot 0. Clearing by the old slot number would
    // have removed the sword.
    EXPECT_EQ(SlotOf(kPlayer, kYouthPill), -1);
    EXPECT_NE(SlotOf(kPlayer, kShortSword), -1);
}

TEST_F(ItemRulesTest, ThrowingAwayAsksAndTellsTheRequests)
{
    const int slot = Give(kFollower, kShortSword);
    test.screen.answers = {false};
    // A no leaves the sword in the very slot it had, and the function reports false.
    EXPECT_FALSE(DiscardMemberItem(game, kFollower, slot));
    EXPECT_EQ(SlotOf(kFollower, kShortSword), slot);
    test.screen.answers = {true};
    EXPECT_TRUE(DiscardMemberItem(game, kFollower, slot));
    EXPECT_EQ(SlotOf(kFollower, kShortSword), -1);
}

// The battle command of the item page: the slot chosen (or none), the
// counts of what the page lists, and the player's state.
TEST_F(ItemRulesTest, TheItemPagesBattleCommandIsCheckedBeforeItIsWritten)
{
    const struct {
        const char* what;
        std::vector<int> bag;
        int chosen;  // the item id chosen, -1 none
        // The first number counts the listed items, the second the media among them. Potion and
        // lightning give {2, 1}, lightning alone {1, 1}, and a map without battle use {0, 0}.
        ListedItemCounts listed;
        int hp, mp;
        // Either class may be the priest's: the holy item passes with priest as second class and
        // again with priest as first.
        int firstClass, secondClass;
        int useAction;  // replaces the chosen item's battle use, -1 keeps it
        int minimum;    // raises the chosen item's strength minimum
        bool written;
        int command, action;
        // Compared letter for letter, blanks included. It is read for refused rows alone, as
        // command and action are for written ones.
        std::string refusal;
    } cases[] = {
        {"nothing listed", {}, -1, {0, 0}, 50, 20, ClassWarrior, ClassWarrior, -1, 0, false, 0, 0, "沒有可以使用的道具。"},
        {"a potion left to the battle", {kHealPotion, kLightning}, -1, {2, 1}, 50, 20, ClassWarrior, ClassWarrior, -1, 0,
         true, BattleCommandItem, ActionItem, ""},
        {"only media listed", {kLightning}, -1, {1, 1}, 50, 20, ClassWarrior, ClassWarrior, -1, 0, true,
         BattleCommandMagic, ActionSpell, ""},
        {"only media, no MP", {kLightning}, -1, {1, 1}, 50, 0, ClassWarrior, ClassWarrior, -1, 0, false, 0, 0,
         "沒有可以使用的道具。"},
        {"a potion too dear, a spell instead", {kHealPotion, kLightning}, -1, {2, 1}, 5, 20, ClassWarrior, ClassWarrior,
         -2, 0, true, BattleCommandMagic, ActionSpell, ""},
        {"no battle use", {kTreasureMap}, kTreasureMap, {0, 0}, 50, 20, ClassWarrior, ClassWarrior, -1, 0, false, 0, 0,
         "這個道具不能使用。"},
        {"use-action 23", {kHealPotion}, kHealPotion, {1, 0}, 50, 20, ClassWarrior, ClassWarrior, 23, 0, false, 0, 0,
         "這個道具不能使用。"},
        {"a potion", {kHealPotion}, kHealPotion, {1, 0}, 50, 20, ClassWarrior, ClassWarrior, -1, 0, true,
         BattleCommandItem, ActionItem, ""},
        {"a medium chosen", {kLightning}, kLightning, {1, 1}, 50, 20, ClassWarrior, ClassWarrior, -1, 0, true,
         BattleCommandMagic, ActionSpell, ""},
        {"too weak", {kHealPotion}, kHealPotion, {1, 0}, 50, 20, ClassWarrior, ClassWarrior, -1, 999, false, 0, 0,
         "使用道具必需的能力不足。"},
        {"too little MP", {kLightning}, kLightning, {1, 1}, 50, 4, ClassWarrior, ClassWarrior, -1, 0, false, 0, 0,
         " MP不足。 "},
        {"HP equal to the cost", {kHealPotion}, kHealPotion, {1, 0}, 5, 20, ClassWarrior, ClassWarrior, kBloodAction, 0,
         false, 0, 0, " HP不足。 "},
        {"HP above the cost", {kHealPotion}, kHealPotion, {1, 0}, 6, 20, ClassWarrior, ClassWarrior, kBloodAction, 0,
         true, BattleCommandItem, ActionItem, ""},
        {"holy item, no priest", {kHolySign}, kHolySign, {1, 0}, 50, 20, ClassWarrior, ClassMagic, -1, 0, false, 0, 0,
         "僧侶專用的道具。"},
        {"holy item, priest second", {kHolySign}, kHolySign, {1, 0}, 50, 20, ClassWarrior, ClassPriest, -1, 0, true,
         BattleCommandItem, ActionItem, ""},
        {"holy action 95, priest first", {kHolySign}, kHolySign, {1, 0}, 50, 20, ClassPriest, ClassWarrior, 95, 0, true,
         BattleCommandItem, ActionItem, ""},
    };
    for (const auto& c : cases) {
        CharRecord& player = roster.Record(kPlayer);
        // The rows below alter the item records in the bag, so the bag is emptied and filled
        // afresh to drop the last row's changes.
        roster.ClearInventory(kPlayer);
        for (int id : c.bag) Give(kPlayer, id);
        player.HP = c.hp;
        player.MP = c.mp;
        player.FirstClass = c.firstClass;
        player.SecondClass = c.secondClass;
        const int slot = c.chosen == -1 ? -1 : SlotOf(kPlayer, c.chosen);
        // -2 serves the row with nothing chosen. The potion then costs 5 HP, and a player with
        // exactly 5 cannot pay, since HP must stay above the cost. The choice falls to the
        // lightning, whose 5 MP are covered by 20.
        if (c.useAction == -2) player.Items[SlotOf(kPlayer, kHealPotion)].UseAction[0] = kBloodAction;
        if (slot != -1 && c.useAction >= 0) player.Items[slot].UseAction[0] = c.useAction;
        // Written for each chosen item, even as 0, so the item's own minimum does not disturb rows
        // about something else. The row with 999 is refused.
        if (slot != -1) player.Items[slot].AbilityMinimum[0] = c.minimum;
        testing_support::CallLog().clear();
        BattleCommand command;
        EXPECT_EQ(BattleItemCommand(game, slot, 1004, c.listed, command), c.written) << c.what;
        if (c.written) {
            EXPECT_EQ(command.Command, c.command) << c.what;
            EXPECT_EQ(command.Target, 1004) << c.what;
            EXPECT_EQ(command.ActionType, c.action) << c.what;
            // The slot goes into the command unchanged, so an item left to the battle is recorded
            // as -1.
            EXPECT_EQ(command.Argument, slot) << c.what;
            EXPECT_EQ(Shown(), std::vector<std::string>{}) << c.what;
        } else {
            EXPECT_EQ(Shown(), std::vector<std::string>{Box(c.refusal)}) << c.what;
        }
    }
}

TEST_F(ItemRulesTest, TheMagicPagesBattleCommandHasItsOwnChecks)
{
    CharRecord& player = roster.Record(kPlayer);
    // With no priest in either class, the holy action accepted further down cannot be put down to
    // the player's class.
    player.FirstClass = player.SecondClass = ClassWarrior;
    player.HP = 50;
    player.MP = 20;
    BattleCommand command;
    EXPECT_FALSE(BattleMagicCommand(game, -1, 1004, 0, command));
    EXPECT_EQ(Shown(), std::vector<std::string>{Box("沒有可以使用的道具。")});

    const int slot = Give(kPlayer, kLightning);
    // With nothing chosen but one spell listed the command is written with -1 as its argument, as
    // on the item page.
    ASSERT_TRUE(BattleMagicCommand(game, -1, 1004, 1, command));
    EXPECT_EQ(std::vector<int>({command.Command, command.Target, command.ActionType, command.Argument}),
              std::vector<int>({BattleCommandMagic, 1004, ActionSpell, -1}));
    ASSERT_TRUE(BattleMagicCommand(game, slot, -1, 1, command));
    EXPECT_EQ(command.Argument, slot);

    // The magic page's HP refusal has its blank inside; it has no check of
    // the use-action nor of the priest's items.
    player.Items[slot].UseAction[0] = kBloodAction;
    // Exactly the cost of the action, which is refused here too: 5 HP do not pay for 5.
    player.HP = 5;
    testing_support::CallLog().clear();
    EXPECT_FALSE(BattleMagicCommand(game, slot, -1, 1, command));
    EXPECT_EQ(Shown(), std::vector<std::string>{Box(" HP 不足。")});
    player.HP = 50;
    // The item page refuses a holy item with this action to anyone but a priest; here a warrior's
    // command is written.
    player.Items[slot].UseAction[0] = 96;
    EXPECT_TRUE(BattleMagicCommand(game, slot, -1, 1, command));
    player.MP = 0;
    player.Items[slot].UseAction[0] = 59;
    testing_support::CallLog().clear();
    // One spell is listed, as in the accepted call above, but there is no MP left for it. With
    // nothing chosen the refusal says that nothing is usable, not that MP is short.
    EXPECT_FALSE(BattleMagicCommand(game, -1, -1, 1, command));
    EXPECT_EQ(Shown(), std::vector<std::string>{Box("沒有可以使用的道具。")});
}

}  // namespace
