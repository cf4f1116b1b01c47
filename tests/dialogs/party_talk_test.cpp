// The party talk: which table a follower's answer comes from by topic,
// liking, family, level and home town, and the sheet's pages and buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "dialogs/party_talk_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/window_styles.h"
#include "resources/party_talk_lines.h"
#include "resources/vg95_dialogs.h"
#include "shell/wnd_layout.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/party_fixture.h"
#include "tests/support/call_log.h"

namespace {

using namespace platform;
using namespace platform_testing;
using namespace resources;

// Checks the follower's answers by drawing and the talk sheet by operating it. The answer tests
// set fields of kA's roster record directly, call BuildTalkLine many times and compare what comes
// back with a slice of the line tables. A slice starts at a row worked out from sex and affinity
// level, so a shifted table or a wrong row shows up as a foreign line. The last test opens the
// real window, asks a topic and lets a follower die. PartyTalkTest makes the party before each
// test, so fields set in one test must not be relied on in another.
constexpr int kA = 30;
constexpr int kB = 31;
// Enough draws that a test waiting for one particular line can expect to see it at least once.
constexpr int kDraws = 200;

class PartyTalkTest : public PartyTest {
protected:
    void SetUp() override
    {
        resources::InstallVg95Dialogs();
        MakeParty({kA, kB});
    }
    CharRecord& A() { return roster.Record(kA); }
    // Every answer to the topic over many draws.
    std::vector<std::string> Answers(int topic)
    {
        std::vector<std::string> answers;
        for (int i = 0; i < kDraws; ++i) answers.push_back(static_cast<const char*>(BuildTalkLine(test.game, kA, topic)));
        return answers;
    }
    // The rows allowed are first up to first + count - 1, compared by text. An empty list of
    // answers passes, and rows that never came up are not reported.
    static bool AllIn(const std::vector<std::string>& answers, const char* const* table, int first, int count)
    {
        for (const std::string& answer : answers) {
            bool found = false;
            for (int i = first; i < first + count; ++i) found = found || answer == table[i];
            if (!found) return false;
        }
        return true;
    }
};

// Each limit belongs to the lower level: 60 still gives 0, while 61 gives 1.
TEST_F(PartyTalkTest, AffinityLevelsBreakAt60_80_90)
{
    const int cases[][2] = {{0, 0}, {60, 0}, {61, 1}, {80, 1}, {81, 2}, {90, 2}, {91, 3}, {99, 3}};
    for (const auto& c : cases) EXPECT_EQ(TalkAffinityLevel(c[0]), c[1]) << c[0];
}

TEST_F(PartyTalkTest, AtAffinity60OnlyTheLeaderTopicIsAnswered)
{
    A().Sex = 1;
    A().Affinity[kPlayer] = 60;
    // Sex 1 skips the 16 rows for sex 0, and level 0 adds nothing, so the four rows are 16 to 19.
    // The refusals have four rows for each sex, which makes theirs 4 to 7.
    EXPECT_TRUE(AllIn(Answers(TopicLeader), LeaderLinesOther, 16, 4));
    EXPECT_TRUE(AllIn(Answers(TopicBirthplace), BirthplaceRefusals, 4, 4));
    EXPECT_TRUE(AllIn(Answers(TopicHints), TalkRefusals, 4, 4));
    EXPECT_TRUE(AllIn(Answers(TopicSmallTalk), TalkRefusals, 4, 4));
    EXPECT_EQ(std::string(TalkRefusals[7]), "．．．．．．。");
}

TEST_F(PartyTalkTest, TheSpouseTableWinsOverTheChildsAndTheChildsOverTheOthers)
{
    A().Sex = 0;
    A().Affinity[kPlayer] = 95;
    A().Father = kPlayer;
    // Sex 0 and level 3 (affinity 95) give row 3 * 4 = 12.
    EXPECT_TRUE(AllIn(Answers(TopicLeader), LeaderLinesChild, 12, 4));
    // Father stays set, so both ties hold at once and the spouse's table has to win.
    A().Spouse = kPlayer;
    EXPECT_TRUE(AllIn(Answers(TopicLeader), LeaderLinesSpouse, 12, 4));
}

TEST_F(PartyTalkTest, HintsAreOpenByLevel)
{
    A().Affinity[kPlayer] = 85;
    for (int sex : {0, 1}) {
        A().Sex = sex;
        std::vector<std::string> levelZero;
        // The first three rows are all that a follower of level 0 may give, in the wording for the
        // sex.
        for (int row = 0; row < 3; ++row) levelZero.push_back(sex ? RequestHints[row].women : RequestHints[row].men);
        // The level follows from the abilities: all at 0 give level 0, all at 99 give level 9.
        for (int32_t& ability : A().Ability) ability = 0;
        ASSERT_EQ(roster.GetLevel(kA), 0);
        for (const std::string& answer : Answers(TopicHints))
            EXPECT_NE(std::find(levelZero.begin(), levelZero.end(), answer), levelZero.end()) << answer;
        for (int32_t& ability : A().Ability) ability = 99;
        ASSERT_EQ(roster.GetLevel(kA), 9);
        // One appearance of row 22 among the draws is enough to show that level 9 reaches the last
        // hint.
        bool last = false;
        for (const std::string& answer : Answers(TopicHints)) last = last || answer == (sex ? RequestHints[22].women : RequestHints[22].men);
        EXPECT_TRUE(last) << sex;
    }
    EXPECT_EQ(RequestHints[23].minimumLevel, -1);
}

TEST_F(PartyTalkTest, ABirthplaceWithoutADungeonIsNamedAloneAndTheSameForBothSexes)
{
    A().Affinity[kPlayer] = 70;
    A().HomeTown = 16;
    CString town;
    GetTownName(town, 16);
    CString expected;
    // The whole answer is compared, so a dungeon name added to it would fail the test.
    expected.Format(BirthplaceLines[16], static_cast<const char*>(town));
    for (int sex : {0, 1}) {
        A().Sex = sex;
        for (const std::string& answer : Answers(TopicBirthplace)) EXPECT_EQ(answer, std::string(expected));
    }
    A().HomeTown = 0;  // a town with dungeons names one of them now and then
    // Either sign will do: the name of dungeon 0 anywhere in an answer, or an answer that opens
    // with the bracket.
    bool dungeon = false;
    for (const std::string& answer : Answers(TopicBirthplace))
        dungeon = dungeon || answer.find(static_cast<const char*>(CDungeon::GetDungeonName(0))) != std::string::npos ||
                  answer.rfind("「", 0) == 0;
    EXPECT_TRUE(dungeon);
}

TEST(PartyTalkLines, BirthplaceLinesHoldOneTownName)
{
    for (const char* line : BirthplaceLines) {
        const std::string text = line;
        // Format gets a single argument, the town's name, so a second %s would read an argument
        // that was not passed.
        EXPECT_EQ(text.find("%s"), text.rfind("%s")) << text;
        EXPECT_NE(text.find("「%s」"), std::string::npos) << text;
        EXPECT_EQ(text.find('%'), text.find("%s")) << text;
    }
}

TEST_F(PartyTalkTest, ThePagesFollowTheLivingFollowersAndTheButtonsWaitForATopic)
{
    A().Affinity[kPlayer] = 95;
    CWndLayout layout;
    layout.Id = 1073;
    auto* sheet = dynamic_cast<CPatyTalkSheet*>(windows->OpenWindow(WND_PARTY_TALK, &layout));
    ASSERT_NE(sheet, nullptr);
    PumpPendingMessages();
    ASSERT_EQ(sheet->GetPageCount(), 2);
    CPatyTalkPage* page = sheet->m_pages[0];
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_nCharacter, kA);
    EXPECT_EQ(static_cast<CListBox*>(page->GetDlgItem(1000))->GetCount(), 4);
    EXPECT_FALSE(IsControlEnabled(page, 1073));
    EXPECT_FALSE(IsControlEnabled(page, 1012));
    ChooseRow(page, 1000, 0);
    EXPECT_TRUE(IsControlEnabled(page, 1073));
    // Cleared so that the one call counted below can only come from the button.
    testing_support::CallLog().clear();
    ClickButton(page, 1073);
    // The line itself is drawn at random, so only the speaker in front of it is compared.
    const std::string prefix = "ShowMessage(" + std::string(roster.GetName(kA)) + "|";
    ASSERT_EQ(testing_support::CallLog().size(), 1u);
    EXPECT_EQ(testing_support::CallLog()[0].rfind(prefix, 0), 0u);

    // Both life flags change together and the other bits stay. The refresh then has to drop kB's
    // page, from two to one.
    roster.Record(kB).Flags = (roster.Record(kB).Flags & ~CharFlagAlive) | CharFlagDead;
    windows->RefreshWindows(UPDATE_PARTY);
    EXPECT_EQ(sheet->GetPageCount(), 1);
    windows->CloseWindow(WND_PARTY_TALK);
}

}  // namespace
