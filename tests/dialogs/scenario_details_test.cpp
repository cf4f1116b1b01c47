// The request details (a record from a board or the mission list, a town
// report), taking a request there, the companions' opinions, the mission
// list and the report pages.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "dialogs/facility_table.h"
#include "dialogs/mission_dlg.h"
#include "dialogs/scenario_details_dlg.h"
#include "dialogs/shop_info_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "resources/request_lines.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/request_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Drives the request details dialog, and the mission list and report pages that open it for
// viewing, by clicking controls and reading back their texts and the messages shown. The tests
// place the player and add requests to the shared scenario records before opening a window on
// them. ShowScenario takes either a request's index or a report's number above kReportId, and its
// second argument decides whether a free request may be accepted there. Details opened from the
// mission list close with it.
class DetailsTest : public RequestDialogTest {
protected:
    // Living adventurers from slot 40 on join the player's party, with their
    // evil alignment set (a request of assassination then pleases 100,
    // leaves 40 indifferent and repels 0).
    std::vector<int> Companions(const std::vector<int>& evil)
    {
        std::vector<int> members;
        roster.Record(kPlayer).PartyLink = kPartyLeader;
        // Ends once there is a companion for each value in evil, or after slot 255 with fewer, so
        // the caller has to check the size of the result.
        for (int slot = 40; slot < 256 && members.size() < evil.size(); ++slot) {
            CharRecord& c = roster.Record(slot);
            if (!(c.Flags & CharFlagAlive) || (c.Flags & CharFlagDead) || c.PartyLink != -1) continue;
            c.Flags &= ~CharFlagStateBits;
            c.PartyLink = kPlayer;
            // members has not grown yet, so its size is the index of this companion's value: the
            // first one found gets evil[0].
            c.Alignment[AlignEvil] = evil[members.size()];
            members.push_back(slot);
        }
        return members;
    }
    CScenarioDetailsDlg* OpenDetails()
    {
        return dynamic_cast<CScenarioDetailsDlg*>(windows->OpenWindow(WND_SCENARIO_DETAILS, nullptr));
    }
    std::string Said(int member, const std::string& line) const
    {
        return std::string(roster.GetName(member)) + "|" + line;
    }
    // The four lines of the opinion of a companion of the sex on the type.
    static std::set<std::string> Lines(int type, int sex, int opinion)
    {
        std::set<std::string> lines;
        // A test can't know which variant is spoken, so the four possible lines are gathered and
        // the spoken one is looked up among them.
        for (int variant = 0; variant < 4; ++variant)
            lines.insert(CScenarioDetailsDlg::GetOpinionLine(type, sex, opinion, variant));
        return lines;
    }
};

TEST_F(DetailsTest, TheOpinionLinesAreFoundByGroupSexOpinionAndVariant)
{
    struct Case {
        int type, sex, opinion, variant;
        const char* line;
    };
    // The column in the table is sex * 12 + opinion * 4 + variant. For {41, 1, 2, 3} that is 12 +
    // 8 + 3 = 23 in the row of group 5, for {141, 1, 0, 1} it is 12 + 0 + 1 = 13 in the row of
    // group 15. Opinion 0 is indifference, 1 approval and 2 dislike.
    const Case cases[] = {
        {0, 0, 0, 0, "我對送貨沒興趣，既不喜歡，也不討厭。"},
        {0, 0, 1, 0, "送貨太簡單了，沒有較好的案子嗎？"},
        {0, 0, 2, 0, "送貨？那麼無聊的事情我沒可興趣。"},
        {0, 1, 1, 0, "我想送貨這種案子正適合我們做。"},
        {11, 0, 1, 0, resources::OpinionLineTable[1][4]},
        {41, 1, 2, 3, resources::OpinionLineTable[5][23]},
        {140, 0, 0, 2, resources::OpinionLineTable[14][2]},
        {141, 1, 0, 1, resources::OpinionLineTable[15][13]},
        {90, 0, 1, 0, "怎麼也說不出口"},
        {90, 1, 2, 3, "完全不明白嗎"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CScenarioDetailsDlg::GetOpinionLine(c.type, c.sex, c.opinion, c.variant), c.line) << c.type;
    // Every type of the groups belongs to exactly its group.
    for (int group = 0; group < resources::kOpinionGroups; ++group) {
        // A -1 in a group's row is an empty place, not a type. A type listed in two groups would
        // fail here, since OpinionGroupOf can return only one of them.
        for (int type : resources::OpinionGroupTypes[group])
            if (type != -1) {
                EXPECT_EQ(CScenarioDetailsDlg::OpinionGroupOf(type), group) << type;
            }
    }
}

TEST_F(DetailsTest, OneApproverAndEveryDisapproverSpeakOrOneIndifferentCompanion)
{
    MakePlayerIn(2);
    const int assassination = AddRequest(40, 2);
    const std::vector<int> members = Companions({100, 0, 100});
    ASSERT_EQ(members.size(), 3u);
    // Checks the setup before the dialog is involved: k = 1 has evil 0 and must give 2, the others
    // 1. A changed opinion rule then fails here, not in the messages below.
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(roster.GetRequestOpinion(members[k], 40), k == 1 ? 2 : 1) << members[k];
    CScenarioDetailsDlg* details = OpenDetails();
    ASSERT_NE(details, nullptr);
    details->ShowScenario(assassination, 1);
    EXPECT_TRUE(Enabled(details, 1012));
    testing_support::CallLog().clear();
    platform_testing::ClickButton(details, 1012);
    const std::vector<std::string> said = Messages();
    // One of the two approvers speaks and the single disapprover follows, which makes two messages
    // and not three.
    ASSERT_EQ(said.size(), 2u);
    bool approver = false;
    // Either approver may be the speaker, with any of the four lines for their sex, so one match
    // is enough.
    for (int k : {0, 2}) {
        for (const std::string& line : Lines(40, roster.Record(members[k]).Sex, 1))
            approver = approver || said[0] == Said(members[k], line);
    }
    EXPECT_TRUE(approver) << said[0];
    EXPECT_EQ(Lines(40, roster.Record(members[1]).Sex, 2).count(said[1].substr(said[1].find('|') + 1)), 1u);
    EXPECT_EQ(said[1].substr(0, said[1].find('|')), std::string(roster.GetName(members[1])));

    // Only indifferent companions: exactly one speaks.
    for (int member : members) roster.Record(member).Alignment[AlignEvil] = 40;
    ASSERT_EQ(roster.GetRequestOpinion(members[0], 40), 0);
    testing_support::CallLog().clear();
    platform_testing::ClickButton(details, 1012);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(DetailsTest, ARecordShowsItsFieldsAndAnItemRewardByName)
{
    MakePlayerIn(2);
    // The reward of -5 stands for item 5, while a positive reward is an amount of gold. The 7 is
    // the item the request is about and must not be shown as the reward.
    const int request = AddRequest(10, 2, -5, 7);
    CScenarioDetailsDlg* details = OpenDetails();
    ASSERT_NE(details, nullptr);
    details->ShowScenario(request, 1);
    CString item;
    items.GetItemName(item, 5);
    CString town;
    GetTownName(town, 2);
    EXPECT_EQ(platform_testing::ControlText(details, 1049), std::string(item));
    EXPECT_EQ(platform_testing::ControlText(details, 1050), "10日");
    EXPECT_EQ(platform_testing::ControlText(details, 1051), "商人");
    EXPECT_EQ(platform_testing::ControlText(details, 1052), "未決定");
    EXPECT_EQ(platform_testing::ControlText(details, 1053), "委託");
    EXPECT_EQ(platform_testing::ControlText(details, 1054), std::string(town));
    EXPECT_EQ(platform_testing::ControlText(details, 1048), "請把貨物送到鎮上的道具店。");
    EXPECT_TRUE(Enabled(details, 1056));
    EXPECT_FALSE(Enabled(details, 1012));  // alone: nobody to hear
    details->ShowScenario(request, 0);   // for viewing
    EXPECT_FALSE(Enabled(details, 1056));
}

TEST_F(DetailsTest, AcceptingInTheDetailsLetsTheHostSpeakAndLeavesTheDialogForViewing)
{
    MakePlayerIn(2);
    const int dark = AddRequest(11, 2, 800, 9);
    roster.SetFlags(kPlayer, CharFlagDarkGuild);
    CScenarioDetailsDlg* details = OpenDetails();
    ASSERT_NE(details, nullptr);
    // Has to be set before the click: the expected host and row 1 of RequestAcceptLines belong to
    // this board.
    details->m_nBoard = 1;
    details->ShowScenario(dark, 1);
    testing_support::CallLog().clear();
    platform_testing::ClickButton(details, 1056);
    EXPECT_EQ(scenarios.GetTaker(dark), kPlayer);
    const std::vector<std::string> said = Messages();
    ASSERT_FALSE(said.empty());
    bool host = false;
    for (const char* line : resources::RequestAcceptLines[1])
        host = host || said.back() == std::string("黑暗同業公會的主人|") + line;
    EXPECT_TRUE(host) << said.back();
    EXPECT_FALSE(Enabled(details, 1056));
    EXPECT_FALSE(Enabled(details, 1012));
    EXPECT_EQ(platform_testing::ControlText(details, 1052), std::string(roster.GetName(kPlayer)));
    EXPECT_EQ(platform_testing::ControlText(details, 1053), "行動");

    // Taken meanwhile by someone else: refused, nothing changes.
    const int other = AddRequest(0, 2, 100, 3);
    details->ShowScenario(other, 1);
    // The taker changes behind the open dialog, which was shown while the request was free.
    // Accepting must therefore look at the record again and not rely on what was true at showing.
    scenarios.SetTaker(other, 40);
    testing_support::CallLog().clear();
    details->OnAccept();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"確定|已經被接受了。"}));
    // Item 3 is the one the request is about; a refusal must not hand it over.
    EXPECT_FALSE(roster.HasItem(kPlayer, 3, 1));
}

TEST_F(DetailsTest, TheMissionListShowsThePlayersRequestsAndTheirDetailsForViewing)
{
    MakePlayerIn(2);
    const int first = AddRequest(0, 2, 500, 5);
    AddRequest(30, 2);
    const int second = AddRequest(10, 3, -7, 7);
    for (int i : {first, second}) {
        scenarios.SetTaker(i, kPlayer);
        scenarios.SetState(i, ScenarioInAction);
    }
    auto* list = dynamic_cast<CMissionDlg*>(windows->OpenWindow(WND_MISSION, nullptr));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_nRowCount, 2);
    // Rows hold the indices of the requests, and the one nobody took, added between these two,
    // leaves no gap.
    EXPECT_EQ(list->m_Rows[0], first);
    EXPECT_EQ(list->m_Rows[1], second);
    CString town;
    GetTownName(town, 3);
    CString expected;
    expected.Format("送貨\t%5s\t 10日\t%-16s\t行動", "道具", static_cast<const char*>(town));
    EXPECT_EQ(RowText(list, 1073, 1), std::string(expected));
    platform_testing::ClickButton(list, platform::IDOK);  // nothing chosen
    EXPECT_EQ(Details(), nullptr);
    platform_testing::DoubleClickRow(list, 1073, 1);
    ASSERT_NE(Details(), nullptr);
    EXPECT_EQ(Details()->m_nId, second);
    EXPECT_FALSE(Enabled(Details(), 1056));
    EXPECT_FALSE(Enabled(Details(), 1012));

    // An update of the requests rebuilds the list; closing it closes the details.
    scenarios.SetState(first, ScenarioEnded);
    scenarios.Records[first]->Kind = -1;
    windows->RefreshWindows(UPDATE_STATE);
    EXPECT_EQ(list->m_nRowCount, 1);
    windows->CloseWindow(WND_MISSION);
    EXPECT_EQ(Details(), nullptr);
}

TEST_F(DetailsTest, TheReportPagesListTheirBoardsReportsNewestFirst)
{
    MakePlayerIn(0);  // whether a town has the guild depends on the player
    const int town = DarkGuildTown();
    ASSERT_GE(town, 0);
    MakePlayerIn(town);
    const int delivery = AddRequest(0, town);
    const int robbery = AddRequest(20, town);
    const int escort = AddRequest(30, town);
    // Filed in this order, the escort is the newest and becomes report 0, the robbery 1 and the
    // delivery 2.
    for (int i : {delivery, robbery, escort}) scenarios.AddTownReport(town, i);

    CShopSheet* inn = OpenFacility(FACILITY_ID_INN);
    ASSERT_NE(inn, nullptr);
    EXPECT_EQ(Tabs(*inn), "[住宿  ][酒館  ][委託  ][情報  ][建築  ]");
    CShopInfoPage& page = inn->m_infoPage;
    ASSERT_TRUE(inn->SetActivePage(&page));
    // The robbery belongs to the dark guild's page, so its number 1 is left out and the delivery
    // keeps number 2.
    EXPECT_EQ(Listed(page.m_rows), (std::vector<int>{0, 2}));  // the escort is the newest
    CString expected;
    expected.Format("送貨 %4d年%2d月%2d日未決定", world.GetYear(), world.GetMonth(), world.GetDay());
    EXPECT_EQ(RowText(&page, 1000, 1), std::string(expected));
    platform_testing::ClickButton(&page, 1004);  // nothing chosen
    EXPECT_EQ(Details(), nullptr);
    platform_testing::DoubleClickRow(&page, 1000, 1);
    ASSERT_NE(Details(), nullptr);
    // The id is the report's number added to kReportId, which tells it apart from the index of a
    // request.
    EXPECT_EQ(Details()->m_nId, CScenarioDetailsDlg::kReportId + 2);
    EXPECT_EQ(platform_testing::ControlText(Details(), 1052), "未決定");
    EXPECT_EQ(platform_testing::ControlText(Details(), 1048), "請把貨物送到鎮上的道具店。");
    EXPECT_FALSE(Enabled(Details(), 1056));
    // An empty report leaves the texts as they were.
    Details()->ShowScenario(CScenarioDetailsDlg::kReportId + 9, 0);
    EXPECT_EQ(platform_testing::ControlText(Details(), 1048), "請把貨物送到鎮上的道具店。");

    // The dark guild's page lists the robbery alone.
    roster.SetFlags(kPlayer, CharFlagDarkGuild);
    CShopSheet* broker = OpenFacility(FACILITY_ID_INFORMATION_BROKER);
    ASSERT_NE(broker, nullptr);
    ASSERT_TRUE(broker->SetActivePage(&broker->m_darkInfoPage));
    // Both pages share the report numbers: the robbery keeps 1 although it stands in row 0 here.
    EXPECT_EQ(Listed(broker->m_darkInfoPage.m_rows), (std::vector<int>{1}));
}

}  // namespace
