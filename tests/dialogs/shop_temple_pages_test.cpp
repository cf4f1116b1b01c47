// The temple's revival of the party's dead and its donations.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/town_manager.h"
#include "dialogs/shop_sheet.h"
#include "dialogs/shop_temple_pages.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Drives the temple's revival and donation pages with a party of a leader and three companions. A
// test builds the party, marks members dead, opens the sheet on the tab it needs and then works
// the page's list, edit field and buttons. What follows is read from the roster, the world's
// trends, the dungeon boxes and the call log, where the order of messages counts. The nation of
// the town chosen for the party decides which relic is asked for and which trend a donation moves,
// so expected values are worked out from it, not written down.
constexpr int kRevivalRelics[4] = {47, 111, 175, 239};

class TemplePagesTest : public FacilityTest {
protected:
    // The player in a town with a temple, leading companions 30-32.
    void MakeParty(int gold)
    {
        town = TownWith(FACILITY_TEMPLE);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(town, -1);
        MakePlayerIn(town, gold);
        roster.Record(kPlayer).PartyLink = kPartyLeader;
        for (int member : {30, 31, 32}) {
            CharRecord& c = roster.Record(member);
            // The flags are overwritten, not added to, so a member killed earlier is alive again
            // after a second call.
            c.Flags = CharFlagAlive;
            c.PartyLink = kPlayer;
            c.CurrentTown = town;
        }
    }
    // Dead replaces the whole flag word, so the alive bit goes with it.
    void Kill(int member) { roster.Record(member).Flags = CharFlagDead; }
    CShopSheet& OpenTemple(int page)
    {
        CShopSheet* sheet = OpenFacility(33103);
        EXPECT_NE(sheet, nullptr);
        // The argument is the tab's position, not the page number of the facility table: 3 is the
        // revival tab, 4 the donation tab.
        platform_testing::ClickTab(sheet, page);
        EXPECT_EQ(sheet->GetActiveIndex(), page);
        return *sheet;
    }
    static std::vector<std::string> Rows(CDialog* page, int id)
    {
        std::vector<std::string> rows;
        auto* list = static_cast<CListBox*>(page->GetDlgItem(id));
        for (int i = 0; i < list->GetCount(); ++i) {
            CString row;
            list->GetText(i, row);
            rows.emplace_back(row);
        }
        return rows;
    }
    std::string Name(int index) const { return std::string(roster.GetName(index)); }

    // Set by MakeParty and -1 until then, so tests may look up the nation or the dungeons only
    // after calling it.
    int town = -1;
};

TEST_F(TemplePagesTest, TheRevivalPageListsTheDeadCompanionsButNeverTheLeader)
{
    MakeParty(12345);
    Kill(30);
    Kill(32);
    // The leader is dead as well, so his absence from the list is down to the page's own rule and
    // not to his being alive.
    Kill(kPlayer);
    CShopCurePage& page = OpenTemple(3).m_curePage;
    EXPECT_EQ(Rows(&page, 1000), (std::vector<std::string>{Name(30), Name(32)}));
    // The ids run in step with the list's rows: 31 is alive and takes no row, so row 1 is 32.
    EXPECT_EQ(page.m_rows.Get(0), 30);
    EXPECT_EQ(page.m_rows.Get(1), 32);
    EXPECT_EQ(platform_testing::ControlText(&page, 1003), "12345");
    EXPECT_EQ(platform_testing::ControlText(&page, 1), "起死回生");
    // No choice: nothing happens.
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    EXPECT_TRUE(testing_support::CallLog().empty());
}

TEST_F(TemplePagesTest, ARevivalTakesTheNationsRelicAndTenThousandGold)
{
    // Exactly the fee: the purse may go down to 0, and one gold more being demanded would show.
    MakeParty(10000);
    Kill(31);
    // The relics lie 64 ids apart, one for each nation 0 to 3: nation 2 needs 47 + 2 * 64 = 175.
    const int relic = kRevivalRelics[towns.GetTownNation(town)];
    CShopCurePage& page = OpenTemple(3).m_curePage;

    // Without the relic the priest names it and nothing is taken.
    platform_testing::DoubleClickRow(&page, 1000, 0);
    CString relicName;
    items.GetItemName(relicName, relic);
    EXPECT_TRUE(Logged("ShowMessage(僧侶|要復活必須有" + std::string(relicName) + "。)"));
    // The relic is looked for before the question is put, so a party without it never gets to
    // answer.
    EXPECT_FALSE(Logged("AskYesNo(要使之復活嗎？)"));
    EXPECT_EQ(roster.GetGold(kPlayer), 10000);

    roster.AddItemById(kPlayer, relic, 0);
    testing_support::CallLog().clear();
    // Queues a yes for the question that follows the click. The double click above and the button
    // here both start a revival.
    test.screen.answers = {true};
    platform_testing::ChooseRow(&page, 1000, 0);
    platform_testing::ClickButton(&page, 1);
    // The player has to hear the price before being asked to agree, so the positions in the log
    // are checked.
    EXPECT_EQ(testing_support::CallLog()[0], "ShowMessage(確定|復活的費用是10000G)");
    EXPECT_EQ(testing_support::CallLog()[1], "AskYesNo(要使之復活嗎？)");
    EXPECT_FALSE(roster.Record(31).Flags & CharFlagDead);
    EXPECT_FALSE(roster.HasItem(kPlayer, relic, 1));
    EXPECT_EQ(roster.GetGold(kPlayer), 0);
    // 31 was the only one dead, so the page has refilled its list once the flag was gone.
    EXPECT_TRUE(Rows(&page, 1000).empty());
    EXPECT_EQ(platform_testing::ControlText(&page, 1003), "0");
}

TEST_F(TemplePagesTest, DonatedAmountsOutsideOneToTenThousandAreRefusedAndSetToAThousand)
{
    MakeParty(50000);
    CShopDonatePage& page = OpenTemple(4).m_donatePage;
    EXPECT_EQ(platform_testing::ControlText(&page, 1011), "1000");
    EXPECT_EQ(platform_testing::ControlText(&page, 1003), "50000");
    EXPECT_EQ(platform_testing::ControlText(&page, 1030), "捐獻");
    // The upper end itself is accepted and raises no notice.
    page.SetDlgItemText(1011, "10000");
    EXPECT_EQ(page.m_nAmount, 10000);
    EXPECT_FALSE(Logged("ShowInfoBox(確定|可捐獻的金額是1G到10000G。)"));
    // Many digits must not wrap into the range.
    for (const char* typed : {"0", "10001", "", "abc", "-5", "4294968296"}) {
        testing_support::CallLog().clear();
        page.SetDlgItemText(1011, typed);
        // 4294968296 is 2^32 + 1000, so a 32-bit wrap would give exactly 1000. The amount would
        // then look right, and only the notice shows that the input was refused.
        EXPECT_TRUE(Logged("ShowInfoBox(確定|可捐獻的金額是1G到10000G。)")) << typed;
        EXPECT_EQ(page.m_nAmount, 1000) << typed;
        EXPECT_EQ(platform_testing::ControlText(&page, 1011), "1000") << typed;
    }
}

TEST_F(TemplePagesTest, FromFiveHundredGoldADonationAlsoRaisesThePlayersAlignment)
{
    const struct {
        int amount, trendStep;
        // The trend moves by a hundredth of the gift, rounded down: 499 gives 4, 500 gives 5.
        bool raised;
    } cases[] = {{499, 4, false}, {500, 5, true}};
    for (const auto& c : cases) {
        // Also puts the gold back to 50000 for the second round.
        MakeParty(50000);
        const int nation = towns.GetTownNation(town);
        ASSERT_TRUE(nation >= 0 && nation < 4);
        CShopDonatePage& page = OpenTemple(4).m_donatePage;
        const int alignment = roster.Record(kPlayer).Alignment[nation];
        // Nations 0 and 1 share the order trend, 2 and 3 the good trend. The even nation of a pair
        // pulls it up, the odd one down: 500 given in nation 1 lowers the order trend by 5.
        const int trend = nation < 2 ? world.OrderTrend : world.GoodTrend;
        const int sign = nation % 2 == 0 ? 1 : -1;
        page.SetDlgItemText(1011, std::to_string(c.amount).c_str());
        testing_support::CallLog().clear();
        // Emptied along with the log, so that the single effect expected below belongs to this
        // donation.
        test.screen.effects.clear();
        platform_testing::ClickButton(&page, 1030);
        EXPECT_EQ(roster.GetGold(kPlayer), 50000 - c.amount);
        EXPECT_EQ((nation < 2 ? world.OrderTrend : world.GoodTrend) - trend, sign * c.trendStep) << c.amount;
        // An alignment already at 100 doesn't rise further, so the expected step is 0 there even
        // for a large gift.
        EXPECT_EQ(roster.Record(kPlayer).Alignment[nation] - alignment, c.raised && alignment < 100 ? 1 : 0);
        EXPECT_EQ(Logged("RefreshWindows(4096)"), c.raised) << c.amount;
        EXPECT_TRUE(Logged("ShowMessage(僧侶|謝謝。)"));
        ASSERT_EQ(test.screen.effects.size(), 1u);
        EXPECT_EQ(test.screen.effects[0].first, 857);
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

TEST_F(TemplePagesTest, ADonationThePlayerCantPayTakesNothing)
{
    // One gold less than the 1000 the page opens with; the amount isn't touched.
    MakeParty(999);
    CShopDonatePage& page = OpenTemple(4).m_donatePage;
    // A donation moves just one of the two trends, so the sum shows a change whichever nation the
    // town belongs to.
    const int trend = world.OrderTrend + world.GoodTrend;
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, 1030);
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_FALSE(Logged("ShowMessage(僧侶|謝謝。)"));
    EXPECT_EQ(roster.GetGold(kPlayer), 999);
    EXPECT_EQ(world.OrderTrend + world.GoodTrend, trend);
}

TEST_F(TemplePagesTest, ARelicFoundNowhereIsHiddenInADungeonOfTheTownAndThePriestSaysWhere)
{
    MakeParty(10000);
    Kill(31);
    const int relic = kRevivalRelics[towns.GetTownNation(town)];
    // Wherever it was, the relic is gone from the world.
    for (int d = 0; d < 70; ++d)
        for (DungeonTreasureBox& box : test.dungeon.GetState(d).Boxes)
            if (box.Present && box.Content == relic) box.Present = 0;
    // The presence mark is kept apart from the boxes: both must be cleared before the relic counts
    // as being nowhere.
    items.SetItemPresent(relic, 0);
    CString relicName;
    items.GetItemName(relicName, relic);
    const std::string needed = "要復活必須有" + std::string(relicName) + "。";
    CShopCurePage& page = OpenTemple(3).m_curePage;
    testing_support::CallLog().clear();
    platform_testing::DoubleClickRow(&page, 1000, 0);

    int hidden = -1;
    for (int d = 0; d < 70; ++d)
        for (const DungeonTreasureBox& box : test.dungeon.GetState(d).Boxes)
            if (box.Present && box.Content == relic) hidden = d;
    ASSERT_NE(hidden, -1);
    // The hiding place must be one of the dungeons listed for this very town, not just somewhere
    // among the 70.
    EXPECT_NE(std::find(std::begin(towns.TownDungeonTable[town]), std::end(towns.TownDungeonTable[town]), hidden),
              std::end(towns.TownDungeonTable[town]));
    EXPECT_EQ(items.IsItemPresent(relic), 1);
    // Keeps only the messages, in their order, so other logged calls don't upset the comparisons.
    const auto said = [] {
        std::vector<std::string> messages;
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind("ShowMessage(", 0) == 0) messages.push_back(call);
        return messages;
    };
    // First the usual demand, then the same demand with the name of the dungeon the relic was just
    // put in.
    EXPECT_EQ(said(), (std::vector<std::string>{
                        "ShowMessage(僧侶|" + needed + ")",
                        "ShowMessage(僧侶|" + needed + "聽說" + std::string(CDungeon::GetDungeonName(hidden))
                            + "那個地方好像有......)"}));
    // Hearing where the relic lies revives nobody.
    EXPECT_TRUE(roster.Record(31).Flags & CharFlagDead);

    // Now that it lies in the dungeon the priest only names it.
    testing_support::CallLog().clear();
    platform_testing::DoubleClickRow(&page, 1000, 0);
    EXPECT_EQ(said(), std::vector<std::string>{"ShowMessage(僧侶|" + needed + ")"});
}

TEST_F(TemplePagesTest, WithNoFreeBoxToHideTheRelicInThePriestNamesNoPlace)
{
    MakeParty(10000);
    Kill(31);
    const int relic = kRevivalRelics[towns.GetTownNation(town)];
    for (int d = 0; d < 70; ++d)
        for (DungeonTreasureBox& box : test.dungeon.GetState(d).Boxes) {
            // A box that held the relic gets another content, so that filling all the boxes
            // doesn't keep the relic in the world.
            if (box.Present && box.Content == relic) box.Content = 1000;
            box.Present = 1;  // every box holds something
        }
    items.SetItemPresent(relic, 0);
    CString relicName;
    items.GetItemName(relicName, relic);
    CShopCurePage& page = OpenTemple(3).m_curePage;
    testing_support::CallLog().clear();
    platform_testing::DoubleClickRow(&page, 1000, 0);
    std::vector<std::string> said;
    for (const std::string& call : testing_support::CallLog())
        if (call.rfind("ShowMessage(", 0) == 0) said.push_back(call);
    // Only the demand is left: without a box there is no dungeon to name.
    EXPECT_EQ(said, std::vector<std::string>{"ShowMessage(僧侶|要復活必須有" + std::string(relicName) + "。)"});
    EXPECT_EQ(items.IsItemPresent(relic), 0);  // still to be hidden on a later visit
}

}  // namespace
