// The homecoming on the storage page: the neglected spouse who leaves or
// elopes, the burglars' news, the household's greeting, and that all of it
// runs once per facility sheet.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "dialogs/house_item_pages.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/game.h"
#include "game/screen.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/house_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Checks the three steps of a homecoming, the spouse's departure, the burglary news and the
// family's greeting, by calling them on a bare storage page or by opening the whole house sheet.
// Their effects are read from the logged messages, the marriage and lodging fields in the roster
// and the newest history entry. The helpers build the household first and clear the log last, so
// the messages compared come from the homecoming itself.
class HomecomingTest : public HouseTest {
protected:
    static constexpr int kSpouse = 200;
    static constexpr int kLover = 201;
    static constexpr int kChild = 202;

    // The player (a man) is married to a wife at home whose affinity toward
    // him is the one given.
    void MarriedManAtHome(int affinity)
    {
        // Safe to repeat within one test: the player is set up again and buys a new house, and Wed
        // below restores a marriage that an earlier departure dissolved.
        MakeOwner();
        roster.Record(kPlayer).Sex = 0;
        Person(kSpouse, 1).Affinity[kPlayer] = affinity;
        Wed(kSpouse);
        testing_support::CallLog().clear();
    }
    // The owner's item, stored, taken by burglars.
    void Burgle(int id)
    {
        roster.AddItemById(kPlayer, id, 0);
        // Takes the item from bag slot 0, so the bag has to be empty when Burgle is called;
        // MakeOwner sees to that.
        ASSERT_TRUE(roster.StoreItem(kPlayer, 0));
        // The item must already be in storage, or there is nothing of that id to steal.
        ASSERT_EQ(roster.StealHouseItemById(id), 1);
    }
    // The chronicle's count is the index of its newest entry.
    int LastHistoryKind() const { return test.game.GetHistoryKind(test.game.GetHistoryCount()); }
};

TEST_F(HomecomingTest, ASpouseBelowThirtyLeavesAndAtThirtyStaysAndGreets)
{
    MarriedManAtHome(29);
    CHouseStragePage page;
    const int entries = test.game.GetHistoryCount();
    EXPECT_EQ(page.RunSpouseDeparture(), 1);
    EXPECT_EQ(Calls("Show"),
              (std::vector<std::string>{"ShowMessage(" + NameOf(kSpouse)
                                            + "|好幾天都不回來，到底在想什麼呀！！我再也無法跟著你了！！我們離婚吧！！)",
                                        "ShowMessage(確定|妻子離家出走了。)"}));
    // The marriage is undone on both sides, so neither record points to the other any more.
    EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);
    EXPECT_EQ(roster.Record(kSpouse).Spouse, -1);
    // Exactly one entry is added, which makes the newest one the departure.
    ASSERT_EQ(test.game.GetHistoryCount(), entries + 1);
    EXPECT_EQ(LastHistoryKind(), HistorySpouseLeftHome);

    MarriedManAtHome(30);
    CHouseStragePage stays;
    // 30 is the first affinity at which the spouse stays; 29 above was one too few.
    EXPECT_EQ(stays.RunSpouseDeparture(), 0);
    EXPECT_EQ(roster.Record(kPlayer).Spouse, kSpouse);
    stays.RunFamilyGreeting();
    const std::vector<std::string> greeting = Calls("ShowMessage(");
    ASSERT_EQ(greeting.size(), 1u);
    // rfind with position 0 tests for a prefix. Speaker and relation are fixed this way, while the
    // words of the greeting are left open.
    EXPECT_EQ(greeting[0].rfind("ShowMessage(妻－" + NameOf(kSpouse) + "|", 0), 0u) << greeting[0];
}

TEST_F(HomecomingTest, AWifeElopesWithAManOfTheHouseButOnlyLeavesWhenHeLivesElsewhere)
{
    // Both rounds use the same affinities, 10 for the husband and 90 for the lover; the lover's
    // lodging alone decides between eloping and merely leaving.
    for (const int lodging : {LodgingPlayerHouse, LodgingTown}) {
        MarriedManAtHome(10);
        Person(kLover, 0, 30, lodging);
        roster.Record(kSpouse).Affinity[kLover] = 90;
        // Checks the premise: if someone else were her best friend, the elopement branch would be
        // tested with the wrong man.
        ASSERT_EQ(roster.FindBestFriend(kSpouse), kLover);
        const int entries = test.game.GetHistoryCount();
        CHouseStragePage page;
        EXPECT_EQ(page.RunSpouseDeparture(), 1);
        ASSERT_EQ(test.game.GetHistoryCount(), entries + 1);
        if (lodging == LodgingPlayerHouse) {
            EXPECT_TRUE(Logged("ShowMessage(" + NameOf(kSpouse) + "|我要跟" + NameOf(kLover) + "一起離開！)"));
            EXPECT_TRUE(Logged("ShowMessage(確定|妻子跟" + NameOf(kLover) + "私奔了。)"));
            // The lover gives up his room in the player's house as he goes.
            EXPECT_EQ(roster.Record(kLover).Lodging, LodgingTown);
            EXPECT_EQ(roster.Record(kSpouse).Spouse, kLover);
            EXPECT_EQ(roster.Record(kLover).Spouse, kSpouse);
            EXPECT_EQ(LastHistoryKind(), HistorySpouseEloped);
        } else {
            EXPECT_TRUE(Logged("ShowMessage(確定|妻子離家出走了。)"));
            // A man lodging elsewhere is left out altogether: he is not named in the message and
            // gains no wife.
            EXPECT_EQ(roster.Record(kLover).Spouse, -1);
            EXPECT_EQ(LastHistoryKind(), HistorySpouseLeftHome);
        }
    }
}

TEST_F(HomecomingTest, ABurglaryInAnEmptyHouseIsToldOnceAndStillSilencesTheGreeting)
{
    MakeOwner();
    // A second item that stays in storage, so the news must name the stolen 17 and not this one.
    roster.AddItemById(kPlayer, 13, 0);
    ASSERT_TRUE(roster.StoreItem(kPlayer, 0));
    Burgle(17);
    testing_support::CallLog().clear();
    CHouseStragePage page;
    EXPECT_EQ(page.RunBurglaryNews(), 1);
    EXPECT_EQ(Calls("Show"), (std::vector<std::string>{"ShowMessage(確定|房間亂七八糟的．．．好像遭小偷了．．．)",
                                                       "ShowMessage(確定|" + ItemName(17) + "被偷了。)"}));
    // Telling the news clears the mark on the stolen item, and that keeps it from being told
    // twice.
    EXPECT_EQ(roster.IsStolenItemUnreported(0), 0);

    // Told already: nothing is shown, yet the log keeps the greeting away.
    Person(kLover, 1);
    testing_support::CallLog().clear();
    CShopSheet* sheet = OpenHouse();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(Calls("Show").empty());
}

TEST_F(HomecomingTest, AResidentOfTheHouseTellsOfTheBurglarsByHerSex)
{
    MakeOwner();
    Burgle(13);
    Person(kLover, 1);
    testing_support::CallLog().clear();
    CHouseStragePage page;
    EXPECT_EQ(page.RunBurglaryNews(), 1);
    // With a resident at home the first line is hers instead of the narrator's; the stolen item is
    // still announced by the narrator.
    EXPECT_EQ(Calls("Show"), (std::vector<std::string>{"ShowMessage(" + NameOf(kLover) + "|不妙!!不妙!!小偷光顧了)",
                                                       "ShowMessage(確定|" + ItemName(13) + "被偷了。)"}));
}

TEST_F(HomecomingTest, WhoGreets)
{
    // A five-year-old alone at home says nothing; a six-year-old greets.
    MakeOwner();
    // Set before Child, which enters the player as mother or father according to this field.
    roster.Record(kPlayer).Sex = 1;
    Child(kChild, 1, 5);
    CHouseStragePage page;
    page.RunFamilyGreeting();
    EXPECT_TRUE(Calls("Show").empty());
    // Six is the youngest age that greets. The log needs no clearing, as the five-year-old added
    // nothing to it.
    roster.Record(kChild).Age = 6;
    page.RunFamilyGreeting();
    ASSERT_EQ(Calls("Show").size(), 1u);
    EXPECT_EQ(Calls("Show")[0].rfind("ShowMessage(小孩－" + NameOf(kChild) + "|", 0), 0u);

    // A housemate greets when nobody of the family does.
    roster.Record(kChild).Age = 5;
    // A male housemate; with the child back at five he is the one left to speak.
    Person(kLover, 0);
    testing_support::CallLog().clear();
    page.RunFamilyGreeting();
    ASSERT_EQ(Calls("Show").size(), 1u);
    EXPECT_EQ(Calls("Show")[0].rfind("ShowMessage(伙伴－" + NameOf(kLover) + "|", 0), 0u);
}

TEST_F(HomecomingTest, WithASpouseAndAChildAtHomeTheChildGreetsAboutHalfTheTime)
{
    MarriedManAtHome(60);
    Child(kChild, 0, 8, kSpouse);
    CHouseStragePage page;
    // Seeded once before the loop, so the 200 draws differ from each other but repeat from run to
    // run.
    SeedRandom(52);
    int child = 0;
    const int runs = 200;
    for (int run = 0; run < runs; ++run) {
        testing_support::CallLog().clear();
        page.RunFamilyGreeting();
        const std::vector<std::string> shown = Calls("ShowMessage(");
        // One greeter a visit: wife and child do not both speak.
        ASSERT_EQ(shown.size(), 1u);
        if (shown[0].rfind("ShowMessage(小孩－", 0) == 0) ++child;
        else EXPECT_EQ(shown[0].rfind("ShowMessage(妻－", 0), 0u) << shown[0];
    }
    // The limits are 200 * 35 / 100 = 70 and 130, both excluded, so 71 to 129 greetings by the
    // child pass.
    EXPECT_GT(child, runs * 35 / 100);
    EXPECT_LT(child, runs * 65 / 100);
}

TEST_F(HomecomingTest, TheNewsRunsOnceASheetWhateverShowsThePageAgain)
{
    MakeOwner();
    Burgle(13);
    Person(kLover, 0);
    testing_support::CallLog().clear();
    // While the first message is up, the frame refreshes every window.
    bool refreshed = false;
    // Runs in the middle of the first message, when the news is not finished, to show that a
    // refresh then does not start it again. The flag is set before RefreshWindows, so messages
    // logged during the refresh cannot call it a second time.
    testing_support::CallHook() = [&](const std::string& call) {
        if (refreshed || call.rfind("ShowMessage(", 0) != 0) return;
        refreshed = true;
        windows->RefreshWindows(UPDATE_STATE);
    };
    CShopSheet* sheet = OpenHouse();
    // The hook refers to local variables of this test and must be gone before they are.
    testing_support::CallHook() = nullptr;
    EXPECT_TRUE(refreshed);
    // Two messages make one telling: the resident's cry and the name of the stolen item.
    EXPECT_EQ(Calls("ShowMessage(").size(), 2u);
    // Back to the page, and a refresh of the sheet: nothing again.
    roster.SetStolenItemUnreported(0, 1);
    // The item has just been marked unreported again, so a repeated run would have something to
    // tell and would push the count past 2.
    ShowTab(sheet, kExhibit, sheet->m_exhibitPage);
    ShowTab(sheet, kStorage, sheet->m_stragePage);
    sheet->Refresh(UPDATE_STATE);
    EXPECT_EQ(Calls("ShowMessage(").size(), 2u);
    // A new sheet re-arms it.
    windows->CloseWindow(WND_TOWN_FACILITY);
    testing_support::CallLog().clear();
    // The mark is still set, so the new sheet has the burglary to tell and again shows both
    // messages.
    OpenHouse();
    EXPECT_EQ(Calls("ShowMessage(").size(), 2u);
}

}  // namespace
