// The dungeon dialog's gates: the prison's pass, the one-person towers and
// the king's trials.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "adventure/ui/dungeon_dlg.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_screen.h"

namespace {

// The using-declaration makes MayEnter callable from the tests, which call it through the class
// with no dialog object.
class DungeonGates : public CDungeonDlg {
public:
    using CDungeonDlg::MayEnter;
};

class DungeonDlgTest : public testing::Test {
protected:
    DungeonDlgTest()
    {
        // The call log outlives a single test, so entries left by an earlier one would upset the
        // size and index checks below.
        testing_support::CallLog().clear();
        game.m_pRoster = &roster;
        game.m_pItems = &items;
        SetGame(&game);
        roster.PlayerIndex = 0;
        Adventurer(0);
    }
    ~DungeonDlgTest() override
    {
        // The global game is withdrawn first, then its pointers are cleared, because roster and
        // items belong to this fixture and die with it.
        SetGame(nullptr);
        game.m_pRoster = nullptr;
        game.m_pItems = nullptr;
    }

    // Resets one roster record to a living character with no party link, every item slot empty (Id
    // -1) and nothing worn. The reference lets a test adjust the record in place.
    CharRecord& Adventurer(int index)
    {
        CharRecord& c = roster.Record(index);
        c.Id = index;
        c.Flags = CharFlagAlive;
        c.PartyLink = -1;
        for (ItemRecord& item : c.Items) {
            item.Id = -1;
            item.Category = 200;
        }
        for (int32_t& worn : c.Equipment) worn = -1;
        return c;
    }

    int Passes() const
    {
        int count = 0;
        for (const ItemRecord& item : roster.Record(0).Items) count += item.Id == 440;
        return count;
    }

    testing_support::RecordingScreen screen;
    CItemCatalog items;
    CCharRoster roster;
    CGame game;
};

// Two passes go in and each successful check takes exactly one: 2, then 1, then 0. The third check
// finds none and returns 0. Clearing the log before it leaves only the refusal, compared whole and
// in order.
TEST_F(DungeonDlgTest, ThePrisonPassIsUsedUpOnEveryVisit)
{
    roster.Record(0).Items[0].Id = 440;
    roster.Record(0).Items[1].Id = 440;
    EXPECT_EQ(CDungeonDlg::CheckPrisonPass(), 1);
    EXPECT_EQ(Passes(), 1);
    EXPECT_EQ(CDungeonDlg::CheckPrisonPass(), 1);
    EXPECT_EQ(Passes(), 0);
    testing_support::CallLog().clear();
    EXPECT_EQ(CDungeonDlg::CheckPrisonPass(), 0);
    const std::vector<std::string> refused = {
        "ShowMessage(警衛|什麼，要見囚犯？「通行證」給我看一下。)",
        "ShowMessage(警衛|沒有通行證者一律不許過。快回去吧。)",
        "RefreshWindows(4096)",
    };
    EXPECT_EQ(testing_support::CallLog(), refused);
}

TEST_F(DungeonDlgTest, TowersTakeOnlyAPartyOfOne)
{
    EXPECT_TRUE(DungeonGates::MayEnter(63));
    // Linking record 5 to the player at index 0 makes a party of two, so 62 and 64 now refuse
    // while 61 still lets them in.
    Adventurer(5).PartyLink = 0;
    EXPECT_FALSE(DungeonGates::MayEnter(62));
    EXPECT_FALSE(DungeonGates::MayEnter(64));
    EXPECT_TRUE(DungeonGates::MayEnter(61));
    ASSERT_EQ(testing_support::CallLog().size(), 4u);
    EXPECT_EQ(testing_support::CallLog()[1], "ShowMessage(謎的聲音|這個洞窟只能一個人進去哦......)");
}

TEST_F(DungeonDlgTest, AKingsTrialAsksFirst)
{
    // Queues one "no" for the question. The refusal must come from that answer, as the player is
    // alone here.
    screen.answers = {false};
    EXPECT_FALSE(DungeonGates::MayEnter(49));
    ASSERT_EQ(testing_support::CallLog().size(), 2u);
    EXPECT_EQ(testing_support::CallLog()[1], "AskYesNo(真的要進去嗎？)");
}

// A question the test gave no answer for fails it at once with the question,
// and is answered no.
TEST_F(DungeonDlgTest, AnUnansweredQuestionFailsTheTestWithItsText)
{
    // Starts as true so that the final check passes only if MayEnter really ran and returned
    // false.
    static bool entered = true;
    EXPECT_NONFATAL_FAILURE(entered = DungeonGates::MayEnter(49), u8"a question with no answer for it: 真的要進去嗎？");
    EXPECT_FALSE(entered);
}

}  // namespace
