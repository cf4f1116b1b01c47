// Sending companions away: who is listed, the burial of a body, relatives,
// the unshared reward, the devoted companion's plea and the farewell by
// liking, with the player's answers scripted.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "dialogs/remove_dlg.h"
#include "game/char_enums.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/window_styles.h"
#include "resources/parting_lines.h"
#include "resources/vg95_dialogs.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/party_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/step_record.h"

namespace {

using namespace platform;
using namespace platform_testing;

// Sends companions away through the parting dialog and checks what is said, paid, recorded and
// changed in the roster. The fixture forms a party of the player and three followers; a test then
// alters flags, liking, marriage or screen mode before opening the window, because the rows are
// built from that state. Part is the path through most tests: it selects a companion's row, loads
// the scripted yes/no answers and presses OK. The messages land in the shared call log, from which
// Said picks one speaker's lines. Party membership, gold and history are read back from the roster
// and the game.
constexpr int kA = 30;
constexpr int kB = 31;
constexpr int kC = 32;

class PartingTest : public PartyTest {
protected:
    void SetUp() override
    {
        resources::InstallVg95Dialogs();
        MakeParty({kA, kB, kC});
        // Affinity is stored on the companion's record and indexed by the person it is felt for,
        // so this is the followers' liking for the player. Tests overwrite it where the liking
        // decides the outcome.
        for (int member : {kA, kB, kC}) roster.Record(member).Affinity[kPlayer] = 70;
        // An empty history reports a count of -1 and the first entry makes it 0, as the divorce
        // test shows. The count checks below depend on starting from empty.
        test.game.ResetHistory();
    }
    CRemoveDlg* Open()
    {
        // The cast gives null if the window isn't a CRemoveDlg, which callers assert on. Pending
        // messages are pumped so that posted work is done before the rows are read.
        auto* dialog = dynamic_cast<CRemoveDlg*>(windows->OpenWindow(WND_REMOVE, nullptr));
        PumpPendingMessages();
        return dialog;
    }
    // Chooses the companion's row and presses "決定" with the answers given.
    void Part(CRemoveDlg* dialog, int companion, std::vector<bool> answers)
    {
        // The row is looked up afresh on each call, because the list is rebuilt and rows shift
        // once somebody has left.
        int row = -1;
        for (int r = 0; r < dialog->m_nRowCount; ++r)
            if (dialog->m_Rows[r] == companion) row = r;
        ASSERT_GE(row, 0) << companion;
        // Answers are used up in the order the questions come, so their number also states how
        // many questions are expected.
        test.screen.answers.assign(answers.begin(), answers.end());
        // Cleared so that Said and Logged afterwards see this parting alone, even when the same
        // companion is tried twice.
        testing_support::CallLog().clear();
        ChooseRow(dialog, 1074, row);
        ClickButton(dialog, IDOK);
        // A leftover answer means that an expected question was never asked.
        EXPECT_TRUE(test.screen.answers.empty()) << "unused answers";
    }
    bool InParty(int index)
    {
        const PartyRecord party = Party();
        for (int i = 0; i < party.MemberCount; ++i)
            if (party.Members[i] == index) return true;
        return false;
    }
    // The lines the companion said, in order.
    std::vector<std::string> Said(int companion)
    {
        // A logged message reads ShowMessage(name|text). A match at position 0 picks this speaker,
        // and cutting the prefix and the closing parenthesis leaves the bare text.
        const std::string prefix = "ShowMessage(" + std::string(roster.GetName(companion)) + "|";
        std::vector<std::string> lines;
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind(prefix, 0) == 0) lines.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
        return lines;
    }
    static bool IsOneOf(const std::string& line, const char* const* table, int first, int count)
    {
        // Accepts any line of the slice, since the test fixes the group a line must come from and
        // not which line of it is said.
        for (int i = first; i < first + count; ++i)
            if (line == table[i]) return true;
        return false;
    }
    int AddAchievedRequest()
    {
        CScenarioManager& scenarios = test.scenarios;
        const int i = scenarios.FindFreeRecord();
        ScenarioRecord& r = *scenarios.Records[i];
        // State and taker are filled in before IndexRecord, so the record is complete when it is
        // indexed. An achieved request taken by the player is what counts as an unshared reward
        // here.
        testing_support::MakeNeutralStep(r, i, 1, 0, 0, ScenarioAchieved, 0);
        r.Taker = kPlayer;
        scenarios.IndexRecord(i);
        return i;
    }
};

TEST_F(PartingTest, OnlyFollowersOutOfTroubleOrUnderArrestAreListed)
{
    roster.Record(kA).Flags |= CharFlagKidnapped;
    roster.Record(kB).Flags |= CharFlagArrested;
    roster.Record(kC).Flags = (roster.Record(kC).Flags & ~CharFlagAlive) | CharFlagDead;
    CRemoveDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CaptionText(dialog), "離開");
    // The kidnapped A is missing while the arrested B and the dead C are listed. The -1 marks the
    // end of the rows.
    EXPECT_EQ((std::vector<int>(dialog->m_Rows, dialog->m_Rows + 3)), (std::vector<int>{kB, kC, -1}));
    ClickButton(dialog, IDOK);  // nobody chosen: nothing happens
    EXPECT_TRUE(windows->GetOpenWindow(WND_REMOVE));
    // The player counts as a member: one leader and three followers.
    EXPECT_EQ(Party().MemberCount, 4);
}

TEST_F(PartingTest, FarewellsFollowTheLikingAndTheListIsRebuilt)
{
    // 40 falls in the low farewell group and 75 in the middle one. Neither parting asks a
    // question, hence the empty answer lists.
    roster.Record(kA).Affinity[kPlayer] = 40;
    roster.Record(kB).Affinity[kPlayer] = 75;
    CRemoveDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Part(dialog, kA, {});
    ASSERT_EQ(Said(kA).size(), 1u);
    // The farewell tables hold five lines per sex, so Sex * 5 is the start of the companion's
    // block: 0 to 4 or 5 to 9.
    EXPECT_TRUE(IsOneOf(Said(kA)[0], resources::PartingLinesLow, roster.Record(kA).Sex * 5, 5)) << Said(kA)[0];
    EXPECT_FALSE(InParty(kA));
    // Worked from left to right in integers: 20 * 6 = 120, 120 / 5 = 24, so 40 drops to 16.
    EXPECT_EQ(roster.Record(kA).Affinity[kPlayer], 40 - 20 * 6 / 5);  // the companion likes the player less
    EXPECT_EQ(dialog->m_nRowCount, 2);
    // The rebuilt list has nobody selected, so a second OK can't send away whoever moved into the
    // old row.
    EXPECT_EQ(dialog->m_nSelected, -1);
    EXPECT_TRUE(Logged("RefreshWindows(4096)"));

    Part(dialog, kB, {});
    ASSERT_EQ(Said(kB).size(), 1u);
    EXPECT_TRUE(IsOneOf(Said(kB)[0], resources::PartingLinesMiddle, roster.Record(kB).Sex * 5, 5)) << Said(kB)[0];
    EXPECT_EQ((std::vector<int>(dialog->m_Rows, dialog->m_Rows + 2)), (std::vector<int>{kC, -1}));
}

TEST_F(PartingTest, ADevotedCompanionPleadsAndStaysOnNo)
{
    // 95 is high enough for a plea. AffectionLines holds nine lines per sex in threes: the plea,
    // the reply to being sent away, the reply to staying. For sex 1 these start at 9, 12 and 15.
    roster.Record(kA).Affinity[kPlayer] = 95;
    const int sex = roster.Record(kA).Sex;
    CRemoveDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Part(dialog, kA, {false});
    ASSERT_EQ(Said(kA).size(), 2u);
    EXPECT_TRUE(IsOneOf(Said(kA)[0], resources::AffectionLines, sex * 9, 3));
    EXPECT_TRUE(IsOneOf(Said(kA)[1], resources::AffectionLines, sex * 9 + 6, 3));
    EXPECT_TRUE(InParty(kA));
    Part(dialog, kA, {true});
    // Again two lines and not four, because Part cleared the log. The plea is repeated on the
    // second try.
    ASSERT_EQ(Said(kA).size(), 2u);
    EXPECT_TRUE(IsOneOf(Said(kA)[1], resources::AffectionLines, sex * 9 + 3, 3));
    EXPECT_FALSE(InParty(kA));
}

TEST_F(PartingTest, ABodyInTownIsBuriedForGoldOrLeftBehind)
{
    // Kept for comparison, since the burial may raise this value but must not lower it.
    const int order = roster.Record(kPlayer).Alignment[AlignOrder];
    // C stays alive on purpose, as the onlooker whose liking is checked when B's body is left
    // behind.
    for (int member : {kA, kB}) roster.Record(member).Flags = (roster.Record(member).Flags & ~CharFlagAlive) | CharFlagDead;
    // The marriage is set on both records, as MakeParty cleared it on both.
    roster.Record(kPlayer).Spouse = kA;
    roster.Record(kA).Spouse = kPlayer;
    test.screen.mode = ModeTown;
    roster.Record(kPlayer).Gold = 3500;
    CRemoveDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // One yes, to the burial. 3500 gold covers the 3000, leaving 500.
    Part(dialog, kA, {true});
    EXPECT_TRUE(Logged("ShowMessage(確定|埋葬要花3000GOLD的費用。)"));
    EXPECT_TRUE(Logged("ShowMessage(確定|埋葬了。)"));
    EXPECT_TRUE(Said(kA).empty());  // the dead say no farewell
    EXPECT_EQ(roster.Record(kPlayer).Gold, 500);
    EXPECT_GE(roster.Record(kPlayer).Alignment[AlignOrder], order);
    EXPECT_FALSE(InParty(kA));
    EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);
    // 0 means one entry, because the count is the index of the newest one.
    ASSERT_EQ(test.game.GetHistoryCount(), 0);
    EXPECT_EQ(test.game.GetHistoryKind(0), HistorySpouseDied);
    EXPECT_EQ(std::string(test.game.GetHistoryText1(0)), std::string(roster.GetName(kA)));

    // 500 gold doesn't pay: the question of leaving the body follows.
    const int liking = roster.Record(kC).Affinity[kPlayer];
    // The first yes accepts the burial, which fails as 500 is less than 3000; the second agrees to
    // leave the body.
    Part(dialog, kB, {true, true});
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_EQ(roster.Record(kPlayer).Gold, 500);
    EXPECT_FALSE(InParty(kB));
    // Leaving a body behind costs the player the liking of a living companion.
    EXPECT_LT(roster.Record(kC).Affinity[kPlayer], liking);
    EXPECT_EQ(test.game.GetHistoryCount(), 0);  // not the spouse
}

TEST_F(PartingTest, ABodyInADungeonIsOnlyLeftOrKept)
{
    roster.Record(kA).Flags = (roster.Record(kA).Flags & ~CharFlagAlive) | CharFlagDead;
    // Outside a town no burial is offered, so the single answer is for the question of leaving the
    // body.
    test.screen.mode = ModeDungeon;
    CRemoveDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Part(dialog, kA, {false});
    EXPECT_FALSE(Logged("ShowMessage(確定|埋葬要花3000GOLD的費用。)"));
    EXPECT_TRUE(InParty(kA));
    Part(dialog, kA, {true});
    EXPECT_FALSE(InParty(kA));
}

TEST_F(PartingTest, TheLivingSpouseIsDivorcedFirst)
{
    roster.Record(kPlayer).Spouse = kA;
    roster.Record(kA).Spouse = kPlayer;
    CRemoveDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Refusing at the family warning must change nothing: A stays and the history is still empty
    // at -1. Agreeing below ends the marriage and records it.
    Part(dialog, kA, {false});
    EXPECT_TRUE(Logged("ShowMessage(注意|是你的家族！)"));
    EXPECT_TRUE(InParty(kA));
    EXPECT_EQ(test.game.GetHistoryCount(), -1);
    Part(dialog, kA, {true});
    EXPECT_FALSE(InParty(kA));
    ASSERT_EQ(test.game.GetHistoryCount(), 0);
    EXPECT_EQ(test.game.GetHistoryKind(0), HistoryDivorced);
    EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);
}

TEST_F(PartingTest, AnUnsharedRewardMakesACompanionComplainAndTurnOnThePlayer)
{
    AddAchievedRequest();
    roster.Record(kA).Affinity[kPlayer] = 55;
    // B starts high, so that the general drop in liking shows on a companion who isn't the one
    // being sent away.
    roster.Record(kB).Affinity[kPlayer] = 80;
    CRemoveDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Part(dialog, kA, {false});
    ASSERT_EQ(Said(kA).size(), 1u);
    EXPECT_TRUE(IsOneOf(Said(kA)[0], resources::RewardComplaintLines, roster.Record(kA).Sex * 3, 3));
    // Taking back the dismissal after the complaint costs no liking.
    EXPECT_EQ(roster.Record(kA).Affinity[kPlayer], 55);

    // Checked beforehand so that the event found after the parting must come from it.
    ASSERT_EQ(roster.GetPendingEvent(), -1);
    Part(dialog, kA, {true});  // every follower likes the player less; A, now at 20 or less, fights
    EXPECT_LE(roster.Record(kA).Affinity[kPlayer], 20);
    EXPECT_LT(roster.Record(kB).Affinity[kPlayer], 80);
    EXPECT_TRUE(InParty(kA));
    // The fight against A is posted, to start once the dialog has closed.
    EXPECT_EQ(roster.GetPendingEvent(), kA);
    EXPECT_EQ(roster.PendingEventArgument, 0);
    EXPECT_EQ(test.towns.EventPending, 1);
    EXPECT_TRUE(Logged("PostPendingEvent"));
    // The window closes through posted messages, so they have to be pumped before it can be found
    // gone.
    PumpPendingMessages();
    EXPECT_FALSE(windows->GetOpenWindow(WND_REMOVE));
}

TEST(PartingLines, EveryLineFitsItsSlot)
{
    // The lengths are two sexes times the block size: 2 * 3, 2 * 9 and 2 * 5. size() counts bytes,
    // not characters, and staying below 128 leaves room for the terminating zero.
    for (const auto& table : {std::vector<const char*>(resources::RewardComplaintLines, resources::RewardComplaintLines + 6),
                              std::vector<const char*>(resources::AffectionLines, resources::AffectionLines + 18),
                              std::vector<const char*>(resources::PartingLinesLow, resources::PartingLinesLow + 10),
                              std::vector<const char*>(resources::PartingLinesMiddle, resources::PartingLinesMiddle + 10)})
        for (const char* line : table) EXPECT_LT(std::string(line).size(), 128u) << line;
}

}  // namespace
