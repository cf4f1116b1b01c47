// The history sheet at the end of a life: the chronicle's sentences and
// field widths, the statistics' lines and rates, and both pages through the
// modal sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/history_sheet.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/vg95_dialogs.h"
#include "shell/base_sheet.h"
#include "shell/wnd_layout.h"
#include "tests/dialogs/facility_fixture.h"

namespace {

using namespace platform_testing;

// Fills the chronicle and the counters straight through the game object and compares the text
// lines made from them. The last test opens the modal sheet and reads the row counts of both list
// boxes, which must agree with the line functions. SetUp empties the history first, because the
// tests expect an empty chronicle and zero counters to start from.
class HistorySheetTest : public FacilityTest {
protected:
    void SetUp() override
    {
        resources::InstallVg95Dialogs();
        game.ResetHistory();
    }
    void Add(int kind, int year, int month, int day, int age, const char* t1, const char* t2)
    {
        // Opens the entry that the setters below fill; they take no index, so this call has to
        // come first.
        game.AddHistoryEntry(kind);
        game.SetHistoryYear(year);
        game.SetHistoryMonth(month);
        game.SetHistoryDay(day);
        game.SetHistoryAge(age);
        game.SetHistoryText1(t1);
        game.SetHistoryText2(t2);
    }
    CGame& game = test.game;
};

TEST_F(HistorySheetTest, ChronicleLinesPadTheDateAndBuildTheSentence)
{
    EXPECT_TRUE(HistoryLines(game).empty());
    // A birth keeps its place in the second text, while the bandits' entry below keeps its town in
    // the first.
    Add(HistoryBorn, 971, 3, 7, 0, "", "沙港");
    Add(HistoryMarried, 1000, 12, 25, 29, "艾莉絲", "");
    Add(HistoryRetired, 1012, 1, 1, 41, "", "");
    Add(HistoryDroveOffBandits, 1012, 1, 2, 41, "鐵堡", "");
    // The year is right-aligned in five columns and month, day and age in three, so 971 gets two
    // leading blanks and 1000 one. The wording after the age differs by kind, down to the blank
    // before it and the closing full stop.
    EXPECT_EQ(HistoryLines(game), (std::vector<std::string>{
                                      "  971年  3月  7日  0歲在沙港出生。",
                                      " 1000年 12月 25日 29歲 和艾莉絲結婚。",
                                      " 1012年  1月  1日 41歲 退休",
                                      " 1012年  1月  2日 41歲在鐵堡趕走盜賊集團。",
                                  }));
}

TEST_F(HistorySheetTest, AFullChronicleShows200Lines)
{
    // Ten entries more than the chronicle shows; the extra ones must not lengthen the list.
    for (int i = 0; i < 210; ++i) Add(HistoryExtendedHouse, 1000, 1, 1, 20, "", "");
    EXPECT_EQ(HistoryLines(game).size(), 200u);
}

TEST_F(HistorySheetTest, StatisticsRatesAreZeroWithoutABaseAndOnlyProposalsAreAligned)
{
    std::vector<std::string> lines = StatisticsLines(game);
    ASSERT_EQ(lines.size(), 24u);
    const std::string achieved = "   達成委託數            ";
    const std::string succeeded = "   求婚成功的次數        ";
    // Nothing accepted means a base of 0, which must print as 0％ and not lead to a division by
    // zero.
    EXPECT_EQ(lines[2], achieved + "   0次" + "   達成率：" + "  0％");
    EXPECT_EQ(lines[20], succeeded + "   0次" + "   成功率：" + "  0％");
    for (int i = 0; i < 4; ++i) game.CountMissionAccepted();
    // Three achieved out of four accepted gives 3 * 100 / 4 = 75.
    for (int i = 0; i < 3; ++i) game.CountMissionAchieved();
    for (int i = 0; i < 4; ++i) game.CountProposalMade();
    for (int i = 0; i < 3; ++i) game.CountProposalSucceeded();
    game.CountMonsterDefeated();
    lines = StatisticsLines(game);
    EXPECT_EQ(lines[0], " ．委託關連");
    EXPECT_EQ(lines[1], std::string("   承辦的委託案個數          ") + "   4次");
    EXPECT_EQ(lines[2], achieved + "   3次" + "   達成率：" + " 75％");
    // The spacer between groups is a single blank, not an empty string.
    EXPECT_EQ(lines[3], " ");
    EXPECT_EQ(lines[15], std::string("   打倒的怪獸數目        ") + "   1匹");
    EXPECT_EQ(lines[20], succeeded + "   3次" + "   成功率：" + " 75％");
}

TEST_F(HistorySheetTest, TheModalSheetShowsBothPagesUntilClosed)
{
    MakePlayerIn(0);
    Add(HistoryBorn, 971, 3, 7, 0, "", "沙港");
    std::vector<std::string> tabs;
    // Starts at -1 so that a handler that did not run fails the row checks at the end.
    int chronicleRows = -1;
    int statisticsRows = -1;
    // Must be registered before OpenWindow, which returns after the modal sheet has closed; the
    // click on the close button inside the handler brings that about.
    AnswerNextModal([&](CWnd* shown) {
        auto* sheet = dynamic_cast<CHistorySheet*>(shown);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(CaptionText(sheet), "人生的記錄");
        for (int i = 0; i < sheet->GetPageCount(); ++i) tabs.push_back(static_cast<const char*>(sheet->GetPage(i)->GetTabCaption()));
        chronicleRows = static_cast<CListBox*>(sheet->m_historyPage.GetDlgItem(1000))->GetCount();
        ClickTab(sheet, 1);
        statisticsRows = static_cast<CListBox*>(sheet->m_dataPage.GetDlgItem(1000))->GetCount();
        ClickButton(sheet, ID_SHEET_CLOSE);
    });
    CWndLayout layout;
    layout.Caption = "人生的記錄";
    int result = 0;
    windows->OpenWindow(WND_HISTORY, &layout, &result);
    // No answer left over means that the handler was really used.
    EXPECT_EQ(PendingModalAnswers(), 0);
    EXPECT_EQ(result, 1);
    // The trailing blanks belong to the captions.
    EXPECT_EQ(tabs, (std::vector<std::string>{"年表  ", "資料   "}));
    EXPECT_EQ(chronicleRows, 1);
    EXPECT_EQ(statisticsRows, 24);
}

}  // namespace
