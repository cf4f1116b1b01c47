// The request boards of the inn and of the dark guild: what each lists, the
// buttons each request allows, taking and giving up, and the inn master's
// plea to the carrier of a famous item.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/scenario_records.h"
#include "base/random.h"
#include "dialogs/facility_table.h"
#include "dialogs/shop_mission_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "resources/request_lines.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/request_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Checks the request boards by filling the scenario records by hand and then using the pages as a
// player would. AddRequest puts an offered request into a town, InnBoard opens the inn's sheet on
// its board, and the tests choose rows and click buttons. The results are read from three places:
// the page's rows and buttons, the scenario and roster records, and the call log, which also holds
// the messages. The log keeps growing, so a test clears it just before the click whose messages it
// counts. Tests of chance seed the generator and repeat its draws to know the result beforehand.
class RequestBoardTest : public RequestDialogTest {
protected:
    // The log holds a message as "speaker|text", so the inn master's name goes in front of each
    // line before comparing. The board, 0 or 1, picks the set of lines.
    bool IsAcceptLine(const std::string& message, int board) const
    {
        for (const char* line : resources::RequestAcceptLines[board])
            if (message == std::string("旅館的主人|") + line) return true;
        return false;
    }
};

TEST_F(RequestBoardTest, EachBoardListsOnlyTheRequestsOfItsKindInThePlayersTown)
{
    MakePlayerIn(0);  // whether a town has the guild depends on the player
    const int town = DarkGuildTown();
    ASSERT_GE(town, 0);
    MakePlayerIn(town);
    // The mark has to be set before the broker's sheet is opened below, because it decides which
    // tabs the sheet has.
    roster.SetFlags(kPlayer, CharFlagDarkGuild);
    const int delivery = AddRequest(0, town);
    const int smuggling = AddRequest(1, town);
    const int escort = AddRequest(30, town);
    const int robbery = AddRequest(20, town);
    // The remainder keeps the neighbour within the 16 towns: after town 15 comes town 0.
    AddRequest(0, (town + 1) % 16);                       // another town's
    // AddRequest makes every request an offered one, so the state is set back by hand.
    scenarios.Records[AddRequest(10, town)]->State = ScenarioScheduled;  // not offered yet

    CShopMissionPage& inn = InnBoard();
    // Types 0 and 30 belong to the inn, types 1 and 20 to the guild. The ids are compared in
    // order, so the rows must also stand in the order the requests were added.
    EXPECT_EQ(Listed(inn.m_rows), (std::vector<int>{delivery, escort}));
    // The columns are parted by tabs and padded to a fixed width. 500 is AddRequest's default
    // reward, and the last column tells whether the request is taken.
    EXPECT_EQ(RowText(&inn, 1000, 0), "送貨\t  500G\t 10日\t商人        \t未");

    CShopSheet* broker = OpenFacility(FACILITY_ID_INFORMATION_BROKER);
    ASSERT_NE(broker, nullptr);
    EXPECT_EQ(Tabs(*broker), "[情報  ][有關委託    ][通行證  ][黑暗同業公會][黑暗同業公會情報]");
    ASSERT_TRUE(broker->SetActivePage(&broker->m_darkMissionPage));
    EXPECT_EQ(Listed(broker->m_darkMissionPage.m_rows), (std::vector<int>{smuggling, robbery}));

    // Without the guild's mark the broker shows its own pages alone.
    roster.ClearFlags(kPlayer, CharFlagDarkGuild);
    broker = OpenFacility(FACILITY_ID_INFORMATION_BROKER);
    ASSERT_NE(broker, nullptr);
    EXPECT_EQ(Tabs(*broker), "[情報  ][有關委託    ][通行證  ]");
}

TEST_F(RequestBoardTest, TheButtonsFollowWhoHasTakenTheChosenRequest)
{
    const int town = 2;
    MakePlayerIn(town);
    const int other = 40;
    const int open = AddRequest(0, town);
    const int mine = AddRequest(10, town);
    const int theirs = AddRequest(30, town);
    // Taker and state are written straight into the engine before the board opens, so this test
    // does not depend on the accept button working.
    scenarios.SetTaker(mine, kPlayer);
    scenarios.SetState(mine, ScenarioInAction);
    scenarios.SetTaker(theirs, other);
    scenarios.SetState(theirs, ScenarioInAction);

    CShopMissionPage& page = InnBoard();
    struct Case {
        int row;
        bool accept, details, giveUp;
        const char* mark;
    };
    // The case without a choice has to come first, since nothing here clears a selection once a
    // row is chosen. Details are open for any chosen row, accepting needs a free request, and
    // giving up needs the player as taker.
    const Case cases[] = {
        {-1, false, false, false, ""},
        {0, true, true, false, "未"},
        {1, false, true, true, "引"},
        {2, false, true, false, "引"},
    };
    ASSERT_EQ(Listed(page.m_rows), (std::vector<int>{open, mine, theirs}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        if (c.row >= 0) {
            platform_testing::ChooseRow(&page, 1000, c.row);
            const std::string row = RowText(&page, 1000, c.row);
            // The mark is the row's last character and takes two bytes in the encoding of these
            // strings, so the last two bytes are exactly the mark.
            EXPECT_EQ(row.substr(row.size() - 2), c.mark);
        }
        EXPECT_EQ(Enabled(&page, platform::IDOK), c.accept);
        EXPECT_EQ(Enabled(&page, 1004), c.details);
        EXPECT_EQ(Enabled(&page, 1005), c.giveUp);
    }
}

TEST_F(RequestBoardTest, AnEmptyBoardAllowsNothing)
{
    MakePlayerIn(3);
    AddRequest(1, 3);  // the dark guild's
    CShopMissionPage& page = InnBoard();
    EXPECT_EQ(page.m_rows.count, 0);
    // The cast gives the list a single element type, as IDOK is not declared as a plain int here.
    for (int id : {int(platform::IDOK), 1004, 1005}) EXPECT_FALSE(Enabled(&page, id)) << id;
    // The clicks go to disabled buttons and must neither open the details nor show a message.
    platform_testing::ClickButton(&page, platform::IDOK);
    platform_testing::ClickButton(&page, 1004);
    EXPECT_EQ(Details(), nullptr);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RequestBoardTest, TakingARequestMarksItAsTakenAndAllowsGivingItUp)
{
    const int town = 2;
    MakePlayerIn(town);
    const int arrest = AddRequest(110, town);
    CShopMissionPage& page = InnBoard();
    platform_testing::ChooseRow(&page, 1000, 0);
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, platform::IDOK);

    EXPECT_EQ(scenarios.GetTaker(arrest), kPlayer);
    // The fixture sets this link to -1 for everyone, so the id found here was written by the
    // taking.
    EXPECT_EQ(roster.Record(kPlayer).RequestLink[0], arrest);
    ASSERT_EQ(Messages().size(), 1u);
    // One of several lines is shown, so any line of board 0 is accepted.
    EXPECT_TRUE(IsAcceptLine(Messages()[0], 0)) << Messages()[0];
    const std::string row = RowText(&page, 1000, 0);
    EXPECT_EQ(row.substr(row.size() - 2), "引");
    EXPECT_EQ(page.m_rows.selectedId, -1);  // the list was rebuilt
    // With the selection gone, the row must be chosen again before the buttons say anything about
    // the request.
    platform_testing::ChooseRow(&page, 1000, 0);
    EXPECT_FALSE(Enabled(&page, platform::IDOK));
    EXPECT_TRUE(Enabled(&page, 1004));
    EXPECT_TRUE(Enabled(&page, 1005));

    // "否" keeps it; "是" gives it up: failed, off the board.
    test.screen.answers = {false};
    // The answer prepared above is what the yes/no question gets, so the handler goes on at once
    // without a user.
    platform_testing::ClickButton(&page, 1005);
    EXPECT_EQ(scenarios.Records[arrest]->State, ScenarioInAction);
    // Chosen again so that the second try starts from a selected row, whatever the refused one did
    // to the list.
    platform_testing::ChooseRow(&page, 1000, 0);
    testing_support::CallLog().clear();
    test.screen.answers = {true};
    platform_testing::ClickButton(&page, 1005);
    EXPECT_TRUE(Logged("AskYesNo(要中止嗎？)"));
    ASSERT_EQ(Messages().size(), 1u);
    bool reproach = false;
    for (const char* line : resources::RequestGiveUpLines[0])
        reproach = reproach || Messages()[0] == std::string("旅館的主人|") + line;
    EXPECT_TRUE(reproach) << Messages()[0];
    EXPECT_EQ(scenarios.Records[arrest]->State, ScenarioFailed);
    // It was the only request in town, so a failed one leaving the board leaves no rows.
    EXPECT_EQ(page.m_rows.count, 0);
}

TEST_F(RequestBoardTest, ARequestTakenMeanwhileByAnotherIsRefused)
{
    MakePlayerIn(2);
    const int request = AddRequest(0, 2, 300, 5);
    CShopMissionPage& page = InnBoard();
    platform_testing::ChooseRow(&page, 1000, 0);
    // The taker changes behind the page's back, after the row was chosen and its buttons set. The
    // click therefore still gets through, and the handler has to look at the taker again.
    scenarios.SetTaker(request, 40);
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, platform::IDOK);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"確定|已經被接受了。"}));
    EXPECT_EQ(scenarios.GetTaker(request), 40);
    // Item 5 is the request's goods; a refused taker must not receive it.
    EXPECT_FALSE(roster.HasItem(kPlayer, 5, 1));
}

TEST_F(RequestBoardTest, TheDetailsButtonAndADoubleClickShowTheRequestOnItsBoard)
{
    MakePlayerIn(2);
    const int first = AddRequest(0, 2);
    const int second = AddRequest(30, 2);
    CShopMissionPage& page = InnBoard();
    platform_testing::DoubleClickRow(&page, 1000, 1);
    ASSERT_NE(Details(), nullptr);
    EXPECT_EQ(Details()->m_nId, second);
    EXPECT_EQ(Details()->m_nBoard, 0);
    EXPECT_EQ(scenarios.GetTaker(second), -1);  // the double click only shows
    Details()->m_nBoard = 1;                    // the open dialog keeps its board
    platform_testing::ChooseRow(&page, 1000, 0);
    platform_testing::ClickButton(&page, 1004);
    // The dialog already open is filled with the other request instead of being built anew, which
    // the board set by hand above makes visible.
    EXPECT_EQ(Details()->m_nId, first);
    EXPECT_EQ(Details()->m_nBoard, 1);
    EXPECT_TRUE(Enabled(Details(), 1056));
    windows->CloseWindow(WND_TOWN_FACILITY);
    EXPECT_EQ(Details(), nullptr);  // closed with the board
}

TEST_F(RequestBoardTest, TheHandOverIsAskedForOnceAndAHardRequestBecomesTheCandidate)
{
    MakePlayerIn(2);
    AddRequest(0, 2);
    const int subjugation = AddRequest(100, 2);
    CShopMissionPage& page = InnBoard();
    EXPECT_EQ(page.m_nHandOver, 1);
    EXPECT_EQ(page.m_nOffered, 1);
    // Of the two requests only the one of type 100 counts as hard; the delivery of type 0 is
    // passed over.
    EXPECT_EQ(page.m_nOfferCandidate, subjugation);  // no famous item: no plea
    EXPECT_EQ(Details(), nullptr);
    // Activating the page again looks for a candidate afresh, and a request with a taker no longer
    // qualifies.
    scenarios.SetTaker(subjugation, 40);
    page.OnSetActive();
    EXPECT_EQ(page.m_nOfferCandidate, -1);
}

TEST_F(RequestBoardTest, TheFamousItemsAreAskedAboutInOrderEachOnACoinFlip)
{
    MakePlayerIn(2);
    EXPECT_EQ(CShopMissionPage::ChooseFamousItem(kPlayer), -1);
    // 434 is added before 258, yet 258 is asked about first: the order is the function's own, not
    // that of the inventory.
    roster.AddItemById(kPlayer, 434, 0);
    roster.AddItemById(kPlayer, 258, 0);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The two flips are drawn here first, then the same seed is set again so that the function
        // meets the same numbers. Flips of 0 and 1, for example, pass over 258 and give 434; 0 and
        // 0 give -1.
        SeedRandom(seed);
        const int first = RandomRange(0, 1);
        const int second = RandomRange(0, 1);
        const int expected = first == 1 ? 258 : second == 1 ? 434 : -1;
        SeedRandom(seed);
        EXPECT_EQ(CShopMissionPage::ChooseFamousItem(kPlayer), expected) << seed;
    }
}

TEST_F(RequestBoardTest, ThePleaNeedsTheRareChanceAndShowsTheCandidateToAccept)
{
    MakePlayerIn(2);
    const int subjugation = AddRequest(100, 2);
    roster.AddItemById(kPlayer, 437, 0);
    CShopMissionPage& page = InnBoard();
    // A seed whose first draw is the one chance in 257 and whose coin then
    // flips for the item, and one whose first draw misses.
    uint32_t lucky = 0;
    uint32_t unlucky = 0;
    // Seeds start at 1, so 0 can stand for "not found yet". The search ends as soon as both seeds
    // are known. Item 437 is the only famous one carried, so a single flip after the chance
    // decides.
    for (uint32_t seed = 1; seed < 200000 && (!lucky || !unlucky); ++seed) {
        SeedRandom(seed);
        const bool chance = RandomRange(0, 256) == 0;
        const bool coin = RandomRange(0, 1) == 1;
        if (chance && coin && !lucky) lucky = seed;
        if (!chance && !unlucky) unlucky = seed;
    }
    ASSERT_NE(lucky, 0u);

    // Set by hand so that the rest does not depend on what opening the board left here.
    page.m_nOfferCandidate = subjugation;
    SeedRandom(unlucky);
    testing_support::CallLog().clear();
    page.OfferHardRequest();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Details(), nullptr);

    SeedRandom(lucky);
    // The candidate is not set again after the miss, so this call also shows that a missed chance
    // keeps it.
    page.OfferHardRequest();
    CString name;
    items.GetItemName(name, 437);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "旅館的主人|那把" + std::string(name) + "!!你就是劍術大賽的冠軍吧？");
    EXPECT_EQ(Messages()[1].rfind("旅館的主人|", 0), 0u);
    // The plea uses up its candidate, so the next call has nothing to offer.
    EXPECT_EQ(page.m_nOfferCandidate, -1);
    ASSERT_NE(Details(), nullptr);
    EXPECT_EQ(Details()->m_nId, subjugation);
    EXPECT_TRUE(Enabled(Details(), 1056));
}

// Every line, with its terminating zero, fits the field its table gives it,
// and the lines with the item's name hold one "%s" and no other directive.
TEST(RequestLinesTest, EveryLineFitsItsField)
{
    std::vector<const char*> lines;
    for (int board = 0; board < 2; ++board)
        for (int i = 0; i < 5; ++i) {
            lines.push_back(resources::RequestAcceptLines[board][i]);
            lines.push_back(resources::RequestGiveUpLines[board][i]);
        }
    for (const resources::HardRequestPlea& plea : resources::HardRequestPleas)
        for (const char* line : plea.lines) {
            lines.push_back(line);
            // A line without a percent sign is fine. Otherwise the character after the first must
            // be "s", and reading it stays inside the string, since at worst it is the terminating
            // zero.
            const char* percent = std::strchr(line, '%');
            if (percent) {
                EXPECT_EQ(percent[1], 's') << line;
                EXPECT_EQ(std::strchr(percent + 1, '%'), nullptr) << line;
            }
        }
    for (const auto& group : resources::OpinionLineTable)
        for (const char* line : group) lines.push_back(line);
    for (const char* line : resources::OpinionLineUnknown) lines.push_back(line);

    // Two boards of five lines in two tables make 20, the pleas add 14, the opinions 16 * 24 = 384
    // and the unknown ones 2: 420 in all. A table that changes its size stops the test here.
    ASSERT_EQ(lines.size(), 20u + 14u + 16u * 24u + 2u);
    for (const char* line : lines) {
        ASSERT_NE(line, nullptr);
        EXPECT_GT(std::strlen(line), 0u);
        // Strictly less, because the terminating zero needs the last byte of the field.
        EXPECT_LT(std::strlen(line), static_cast<size_t>(resources::kRequestLineSize)) << line;
    }
}

}  // namespace
