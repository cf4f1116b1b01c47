// What passes between the player (adventurer 20) and his follower 30 on the
// give sheet, without its window: the follower's consent with seeded draws,
// the body, the gifts and their answers, and gold.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/random.h"
#include "dialogs/give_rules.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_record.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/item_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Calls the give sheet's rules directly and compares bags, affinity, purses and logged messages
// afterwards. For an ordinary item the follower's Affinity[kPlayer] is measured against a
// threshold that TakeThreshold draws; reaching it hands the item over, and the refusals checked
// here cost 3 points. Answers to yes/no questions are queued in test.screen.answers before the
// call that asks them. The call log is cleared between steps where a test compares the messages of
// one step alone.
constexpr int kHealPotion = 26;
constexpr int kBoparSword = 56;  // unique, 26,000 gold
constexpr int kRing = 421;
constexpr int kOrb = 262;

class GiveRulesTest : public ItemSheetTest {
protected:
    GiveRulesTest()
    {
        CharRecord& follower = roster.Record(kFollower);
        follower.Affinity[kPlayer] = 0;
        follower.FirstClass = follower.SecondClass = ClassWarrior;
        // Well above the 5,000 gold under which the follower's threshold rises, so a test that
        // doesn't set the purse gets the lower figures.
        follower.Gold = 10000;
        // Not the follower's birthday.
        roster.SetBirthday(kFollower, world.Date.Month % 12 + 1, 1);
        testing_support::CallLog().clear();
    }
    // A cheap weapon no one would miss: not unique, 1,500 gold or less, and
    // of no use to the follower, who becomes a magician.
    int CheapUselessWeapon()
    {
        // The class must change before the search, because CanUseItem is asked about this
        // follower. The change outlasts the call: the follower stays a magician for the rest of
        // the test.
        roster.Record(kFollower).FirstClass = roster.Record(kFollower).SecondClass = ClassMagic;
        for (int id = 0; id < 446; ++id) {
            ItemRecord record;
            items.GetItemRecord(record, id);
            // An id whose record carries a different Id is passed over. The first match wins, and
            // -1 comes back when no item fits, so callers that depend on the weapon should check
            // for it.
            if (record.Id == id && record.EquipSlot == 0 && !items.IsUniqueItem(id) && items.GetItemPrice(id) <= 1500 &&
                !roster.CanUseItem(kFollower, id))
                return id;
        }
        return -1;
    }
    static std::string Message(const std::string& speaker, const std::string& text)
    {
        return "ShowMessage(" + speaker + "|" + text + ")";
    }
    CGame& game = test.game;
};

TEST_F(GiveRulesTest, APotionIsAlwaysHandedOverUnlessTheFollowerIsHeld)
{
    Give(kFollower, kHealPotion);
    // Affinity is still the constructor's 0 here, so the potion is not held to the threshold of 10
    // that even a cheap, useless weapon has.
    EXPECT_TRUE(TakeFromFollower(game, kFollower, 0));
    EXPECT_EQ(SlotOf(kPlayer, kHealPotion), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{Message("確定", "讓給我了。")});

    Give(kFollower, kHealPotion);
    roster.Record(kFollower).Flags |= 0x100;  // a state bit
    // Very high goodwill, to show that the state bit alone decides: the potion is refused all the
    // same and affinity drops from 99 to 96.
    roster.Record(kFollower).Affinity[kPlayer] = 99;
    testing_support::CallLog().clear();
    EXPECT_FALSE(TakeFromFollower(game, kFollower, 0));
    EXPECT_EQ(Shown(), std::vector<std::string>{Message("確定", "被拒絕了。")});
    EXPECT_EQ(roster.Record(kFollower).Affinity[kPlayer], 96);
}

TEST_F(GiveRulesTest, ACheapWeaponTheFollowerCantUseNeedsTen)
{
    const int weapon = CheapUselessWeapon();
    ASSERT_NE(weapon, -1);
    const int slot = Give(kFollower, weapon);
    // Twenty different seeds give the same 10, so no random part enters the threshold of such a
    // weapon.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        EXPECT_EQ(TakeThreshold(game, kFollower, slot), 10) << seed;
    }
    roster.Record(kFollower).Affinity[kPlayer] = 9;
    EXPECT_FALSE(TakeFromFollower(game, kFollower, slot));
    // Set afresh because the refusal before may have lowered it. With 9 refused and 10 accepted,
    // consent needs affinity equal to or above the threshold.
    roster.Record(kFollower).Affinity[kPlayer] = 10;
    EXPECT_TRUE(TakeFromFollower(game, kFollower, slot));
    EXPECT_NE(SlotOf(kPlayer, weapon), -1);
}

// The follower's own unique sword, worn and of use to it: 10, then 30 for
// its price, 15 for wearing it, 30 for being unique and 30 for its use at
// the least, and 25 more when its purse is under 5,000 gold.
TEST_F(GiveRulesTest, AWornUniqueWeaponIsDearerToAPoorerFollower)
{
    // Without this the part for usefulness would be missing from the threshold and the lower
    // bounds below would not hold.
    ASSERT_TRUE(roster.CanUseItem(kFollower, kBoparSword));
    const int slot = Give(kFollower, kBoparSword);
    // Wearing the sword brings its own part of 15 to 35 into the threshold.
    ASSERT_TRUE(roster.EquipItem(kFollower, slot));
    CharRecord& follower = roster.Record(kFollower);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Exactly 5,000 still counts as well off; 4,999 below is the first purse that makes the
        // sword dearer.
        follower.Gold = 5000;
        SeedRandom(seed);
        const int rich = TakeThreshold(game, kFollower, slot);
        // The smallest draws add up to 115.
        EXPECT_GE(rich, 10 + 30 + 15 + 30 + 30) << seed;
        // The largest draws add up to 195: 10, then up to 60 for price, 35 for wearing, 50 for
        // uniqueness and 40 for use.
        EXPECT_LE(rich, 10 + 60 + 35 + 50 + 40) << seed;
        follower.Gold = 4999;
        // The same seed again, so both purses start from the same random state.
        SeedRandom(seed);
        const int poor = TakeThreshold(game, kFollower, slot);
        // The poor purse adds 25 to 55, which moves the range to 140 to 250.
        EXPECT_GE(poor, 10 + 30 + 25 + 15 + 30 + 30) << seed;
        EXPECT_LE(poor, 10 + 60 + 55 + 35 + 50 + 40) << seed;
    }
    // The purse is still 4,999 from the loop, so the threshold is at least 140 and 99 fails
    // whatever is drawn; no seed is needed.
    follower.Affinity[kPlayer] = 99;
    EXPECT_FALSE(TakeFromFollower(game, kFollower, slot));
    // A refused item stays worn, not just in the bag.
    EXPECT_EQ(follower.Equipment[0], slot);
    EXPECT_EQ(follower.Affinity[kPlayer], 96);
}

TEST_F(GiveRulesTest, ABodyIsAskedForFirstAndDecliningLeavesTheOrdinaryTest)
{
    CharRecord& dead = roster.Record(kFollower);
    dead.Flags |= CharFlagDead;
    // A second, living follower whose opinion will show whether robbing the body was noticed.
    roster.Record(kOther).Affinity[kPlayer] = 50;
    const int weapon = CheapUselessWeapon();
    Give(kFollower, kBoparSword);
    Give(kFollower, weapon);

    // Declined: the ordinary test, silently: the unique sword is refused and
    // costs 3, the cheap weapon is granted.
    dead.Affinity[kPlayer] = 20;
    test.screen.answers = {false};
    // Affinity 20 is short of the sword's threshold, at least 70 from the base 10, 30 for price
    // and 30 for uniqueness.
    EXPECT_FALSE(TakeFromFollower(game, kFollower, SlotOf(kFollower, kBoparSword)));
    EXPECT_EQ(Shown(), std::vector<std::string>{"AskYesNo(要從屍体取走道具嗎？)"});
    // The 17 left after the refusal still covers the 10 that the cheap weapon needs next.
    EXPECT_EQ(dead.Affinity[kPlayer], 17);
    test.screen.answers = {false};
    testing_support::CallLog().clear();
    EXPECT_TRUE(TakeFromFollower(game, kFollower, SlotOf(kFollower, weapon)));
    EXPECT_EQ(Shown(), std::vector<std::string>{"AskYesNo(要從屍体取走道具嗎？)"});

    // Taken from the body: the living followers think less of the player.
    test.screen.answers = {true};
    // A yes bypasses the affinity test: the 17 points that are left would not win the sword.
    EXPECT_TRUE(TakeFromFollower(game, kFollower, SlotOf(kFollower, kBoparSword)));
    EXPECT_NE(SlotOf(kPlayer, kBoparSword), -1);
    EXPECT_LT(roster.Record(kOther).Affinity[kPlayer], 50);
}

TEST_F(GiveRulesTest, AGiftIsAnsweredOnTheBirthdayAndTheRingByTheFollowersSex)
{
    CharRecord& follower = roster.Record(kFollower);
    const std::string player = Name(kPlayer);
    const std::string name = Name(kFollower);
    // Each delta is added to a starting affinity of 50. The third case pairs the birthday with the
    // same sex and still expects 5, so the birthday outranks the ring's answer by sex.
    const struct {
        const char* what;
        bool birthday;
        bool sameSex;
        int delta;
        std::vector<std::string> lines;
    } cases[] = {
        {"the ring to the same sex", false, true, -2,
         {Message(player, name + "，這光輝給你．．．"), Message(name, "．．．．?")}},
        {"the ring to the other sex", false, false, 5,
         {Message(player, name + "，這光輝給你．．．"), Message(name, player + "，謝謝!")}},
        {"the ring on the birthday", true, true, 5,
         {Message(player, name + "，生日快樂。這是我送你的禮物。"), Message(name, player + "，謝謝! ")}},
    };
    for (const auto& c : cases) {
        // Removes the ring of the previous case; otherwise the final check could find the old one.
        roster.ClearInventory(kFollower);
        follower.Affinity[kPlayer] = 50;
        // Sex is 0 or 1, so 1 minus the player's gives the other.
        follower.Sex = c.sameSex ? roster.Record(kPlayer).Sex : 1 - roster.Record(kPlayer).Sex;
        // Off the birthday the month is moved on by one, wrapping at the year's end: 3 % 12 + 1 is
        // 4 and 12 % 12 + 1 is 1, so it differs from the current month.
        if (c.birthday) roster.SetBirthday(kFollower, world.Date.Month, world.Date.Day);
        else roster.SetBirthday(kFollower, world.Date.Month % 12 + 1, 1);
        const int slot = Give(kPlayer, kRing);
        testing_support::CallLog().clear();
        test.screen.answers = {true};
        ASSERT_TRUE(GiveToFollower(game, kFollower, slot)) << c.what;
        // The confirmation comes first, and only then the spoken lines of the case.
        std::vector<std::string> expected{"AskYesNo(交付也沒關係嗎？)"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(Shown(), expected) << c.what;
        EXPECT_EQ(follower.Affinity[kPlayer], 50 + c.delta) << c.what;
        EXPECT_EQ(SlotOf(kPlayer, kRing), -1) << c.what;
        EXPECT_NE(SlotOf(kFollower, kRing), -1) << c.what;
    }
}

TEST_F(GiveRulesTest, AFullBagLosesNothingWhenTheGiftIsCancelled)
{
    while (roster.FindFreeItemSlot(kFollower) != -1) roster.AddItemById(kFollower, kHealPotion, 0);
    const int sword = Give(kPlayer, 1);
    test.screen.answers = {false};
    EXPECT_FALSE(GiveToFollower(game, kFollower, sword));
    EXPECT_EQ(SlotOf(kFollower, 1), -1);
    EXPECT_EQ(roster.FindFreeItemSlot(kFollower), -1) << "a cancelled gift throws nothing away";
    test.screen.answers = {true};
    // The bag was full a moment ago, so accepting the sword has to give up something the follower
    // carried.
    EXPECT_TRUE(GiveToFollower(game, kFollower, sword));
    EXPECT_NE(SlotOf(kFollower, 1), -1);
    // The follower wears what it was given.
    EXPECT_EQ(roster.Record(kFollower).Equipment[0], SlotOf(kFollower, 1));
}

TEST_F(GiveRulesTest, TheMastersOrbsStayWithThePlayer)
{
    const int orb = Give(kPlayer, kOrb);
    // No answer is queued: the orb is turned down before the confirmation is asked, as the single
    // message shows.
    EXPECT_FALSE(GiveToFollower(game, kFollower, orb));
    EXPECT_EQ(Shown(), std::vector<std::string>{Message("確定", "高手證明書不能給。")});
    EXPECT_EQ(SlotOf(kPlayer, kOrb), orb);
}

TEST_F(GiveRulesTest, GoldGoesWithoutConsentButNeverPastTheCap)
{
    CharRecord& player = roster.Record(kPlayer);
    CharRecord& follower = roster.Record(kFollower);
    player.Gold = 3000;
    // One gold more than the player owns.
    EXPECT_FALSE(GiveGoldToFollower(game, kFollower, 3001));
    EXPECT_EQ(Shown(), std::vector<std::string>{"ShowNotEnoughMoney"});
    // Gold passes to a dead follower too, and no question is asked about it.
    follower.Flags |= CharFlagDead;
    EXPECT_TRUE(GiveGoldToFollower(game, kFollower, 1000));
    EXPECT_EQ(player.Gold, 2000);
    EXPECT_EQ(follower.Gold, 11000);

    // Leaves room for exactly 999: 1,000 would end one above the cap and is refused whole, while
    // 999 lands on it.
    follower.Gold = CCharRoster::kMaxGold - 999;
    testing_support::CallLog().clear();
    EXPECT_FALSE(GiveGoldToFollower(game, kFollower, 1000));
    EXPECT_EQ(Shown(), std::vector<std::string>{"ShowInfoBox(確定|不能再帶了。)"});
    EXPECT_EQ(player.Gold, 2000) << "the player keeps the gold the follower can't carry";
    EXPECT_EQ(follower.Gold, CCharRoster::kMaxGold - 999);
    EXPECT_TRUE(GiveGoldToFollower(game, kFollower, 999));
    EXPECT_EQ(follower.Gold, CCharRoster::kMaxGold);
}

}  // namespace
