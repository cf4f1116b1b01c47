// The party's windows played as the player uses them: the formation changed
// and a battle fought out with it, a rest in a dungeon, a companion sent away
// in town and lottery tickets bought on a founding day. And, when
// VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh), pictures of
// the party talk, the formation dialog and the history sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "adventure/dungeon.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "dialogs/formation_dlg.h"
#include "dialogs/history_sheet.h"
#include "dialogs/lottery_dlgs.h"
#include "dialogs/party_talk_sheet.h"
#include "dialogs/remove_dlg.h"
#include "dialogs/rest_dlg.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/dungeon_tables.h"
#include "resources/vg95_dialogs.h"
#include "shell/base_sheet.h"
#include "shell/wnd_layout.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/party_fixture.h"
#include "tests/support/call_log.h"

namespace {

using namespace platform;
using namespace platform_testing;

// Plays the party windows in one long session and, if a folder is given, takes pictures of some of
// them. The session hands state from step to step: the formation dialog writes the roster's grid,
// the battle takes its places from that grid, and the screen mode is switched by hand between
// battle, dungeon and town. Modal windows get their answers queued before they open, while the
// modeless ones are driven after opening. The steps depend on their order, since each starts from
// the party, gold and mode left by the ones before.
constexpr int kA = 30;
constexpr int kB = 31;
constexpr int kWolf = 1013;

class PartyPlayTest : public PartyTest {
protected:
    void SetUp() override
    {
        resources::InstallVg95Dialogs();
        MakeParty({kA, kB});
        for (int member : {kA, kB}) roster.Record(member).Affinity[kPlayer] = 70;
        // With no cell taken, the formation dialog falls back to party order: the player, A and B
        // in cells 0, 1 and 2.
        for (int& cell : roster.Formation) cell = -1;
    }
};

TEST_F(PartyPlayTest, FormationBattleRestPartingAndLottery)
{
    // The formation: A to the rear middle, then into a battle.
    auto* formation = dynamic_cast<CFormationDlg*>(windows->OpenWindow(WND_FORMATION, nullptr));
    ASSERT_NE(formation, nullptr);
    // The nine cells are controls numbered from 1014, so this is cell 7, and party row 1 is A. A
    // leaves cell 1 for cell 7, which gives the grid in stood below.
    ChooseRow(formation, 1014 + 7, 1);
    ClickButton(formation, IDOK);
    PumpPendingMessages();
    auto battle = std::make_unique<CBattle>();
    battle->Roster = &roster;
    // The game gets a plain pointer while the unique_ptr here owns the battle, so the pointer is
    // cleared once the battle is over.
    test.game.m_pBattle = battle.get();
    // The wolf stands in cell 4, the middle of the three by three grid.
    const int enemies[9] = {-1, -1, -1, -1, kWolf, -1, -1, -1, -1};
    battle->StartBattle(enemies, 0, 0, 0, 0);
    const int stood[9] = {kPlayer, -1, kB, -1, -1, -1, -1, kA, -1};
    // Formation[0] is the party's side and Formation[1] the enemies'.
    EXPECT_TRUE(std::equal(stood, stood + 9, battle->Formation[0]));
    // Fought out with an attack on the wolf at every prompt, each member
    // keeping the place the formation gave it.
    ASSERT_EQ(test.screen.GetMode(), ModeBattle);
    const int wolf = battle->Formation[1][4];
    // The limit turns a battle that never ends into a failed check below instead of a hanging
    // test.
    for (int ticks = 0; ticks < 50000 && battle->IsRunning; ++ticks) {
        // A command is given only when one is awaited and none is set, so a command already given
        // isn't overwritten.
        if (battle->AwaitingCommand && battle->Command.Command == BattleCommandNone)
            battle->Command = BattleCommand{BattleCommandAttack, wolf, ActionAttack, -1};
        test.game.Step(1);
        // Places are compared only while the battle runs, so the tick that ends it is left out.
        if (battle->IsRunning) {
            ASSERT_TRUE(std::equal(stood, stood + 9, battle->Formation[0])) << "tick " << ticks;
        }
    }
    EXPECT_FALSE(battle->IsRunning);
    EXPECT_EQ(world.LastBattleResult, BattleResultVictory);
    EXPECT_NE(test.screen.GetMode(), ModeBattle);
    test.game.m_pBattle = nullptr;

    // A rest of four hours in a dungeon.
    test.screen.mode = ModeDungeon;
    CDungeon& dungeon = *test.game.m_pDungeon;
    dungeon.m_nFloor = 0;
    dungeon.m_nX = dungeon.m_nY = 3;
    // The overlay is indexed as y * side + x, here the tile the party stands on. 0 lets it rest
    // there.
    dungeon.m_Overlay[0][3 * kDungeonSide + 3] = 0;
    AnswerNextModal([](CWnd* rest) {
        static_cast<CDialog*>(rest)->SetDlgItemText(1075, "4");
        ClickButton(rest, 1055);
    });
    windows->OpenWindow(WND_REST, nullptr);
    // No answer left over proves that the modal dialog did open and was worked.
    EXPECT_EQ(PendingModalAnswers(), 0);
    EXPECT_EQ(dungeon.GetCommand(), CommandRest);
    // An hour of rest is 120 steps, so 4 * 120 = 480.
    EXPECT_EQ(dungeon.m_nTimedCounter, 480);
    // The rest is called off by hand, as its steps aren't run here and would otherwise still be
    // pending in the town.
    dungeon.m_nTimedCounter = 0;
    dungeon.SetCommand(CommandIdle);

    // Back in town, B is sent away.
    test.screen.mode = ModeTown;
    auto* parting = dynamic_cast<CRemoveDlg*>(windows->OpenWindow(WND_REMOVE, nullptr));
    ASSERT_NE(parting, nullptr);
    PumpPendingMessages();
    // The player isn't listed here, so row 0 is A and row 1 is B, unlike in the formation dialog.
    ChooseRow(parting, 1074, 1);
    ClickButton(parting, IDOK);
    EXPECT_EQ(Party().MemberCount, 2);
    EXPECT_EQ(parting->m_nRowCount, 1);
    ClickButton(parting, IDCANCEL);
    PumpPendingMessages();

    // A founding day: tickets 500 and 501 for 200 gold, and a number drawn
    // that wins nothing.
    uint32_t losing = 1;
    // Looks for a seed whose first draw ends in 2 to 9. Tickets 500 and 501 end in 0 and 1, so
    // such a number doesn't match even their last digit.
    for (;; ++losing) {
        SeedRandom(losing);
        if (RandomRange(1, 999) % 10 > 1) break;
    }
    roster.Record(kPlayer).Gold = 1000;
    test.screen.answers = {true, false};  // buy, no explanation
    // This callback stands where the screen would show the lottery's dialogs. It runs them in
    // order, number first, because the ticket dialog works from the stored first number.
    test.screen.lottery = [losing] {
        AnswerNextModal([](CWnd* number) {
            static_cast<CDialog*>(number)->SetDlgItemText(1011, "500");
            ClickButton(number, IDOK);
        });
        CLotteryNumberDlg first;
        // Without a chosen number there is nothing to buy tickets from.
        if (first.DoModal() != IDOK) return;
        AnswerNextModal([](CWnd* tickets) {
            static_cast<CDialog*>(tickets)->SetDlgItemText(1011, "2");
            ClickButton(tickets, IDOK);
        });
        CLotteryTicketDlg count;
        count.DoModal();
        // Seeded again as the last step, so that random numbers used by the dialogs can't shift
        // the draw that follows.
        SeedRandom(losing);
    };
    towns.RunLottery();
    EXPECT_EQ(PendingModalAnswers(), 0);
    EXPECT_EQ(towns.GetLotteryFirstNumber(), 500);
    EXPECT_EQ(towns.LotteryTicketCount, 2);
    EXPECT_EQ(roster.Record(kPlayer).Gold, 800);
    // A winner would be congratulated, so no logged call may hold that text.
    for (const std::string& call : testing_support::CallLog())
        EXPECT_EQ(call.find("恭禧恭禧"), std::string::npos) << call;
    EXPECT_TRUE(Logged("RunLotteryDialogs"));
}

TEST_F(PartyPlayTest, ScreenshotsOfThePartyTalkTheFormationAndTheHistory)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    // Skipped in ordinary runs, since the pictures are wanted only when a folder is named.
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    const std::string out(folder);

    CWndLayout talkLayout;
    talkLayout.Id = 1073;
    auto* talk = dynamic_cast<CPatyTalkSheet*>(windows->OpenWindow(WND_PARTY_TALK, &talkLayout));
    ASSERT_NE(talk, nullptr);
    PumpPendingMessages();
    ChooseRow(talk->m_pages[0], 1000, 1);
    // The parent is pictured so that the frame around the sheet is included.
    EXPECT_TRUE(SaveWindowPicture(talk->GetParent(), out + "/party_talk.png"));
    windows->CloseWindow(WND_PARTY_TALK);

    auto* formation = dynamic_cast<CFormationDlg*>(windows->OpenWindow(WND_FORMATION, nullptr));
    ASSERT_NE(formation, nullptr);
    PumpPendingMessages();
    EXPECT_TRUE(SaveWindowPicture(formation, out + "/formation.png"));
    windows->CloseWindow(WND_FORMATION);

    test.game.ResetHistory();
    // Year minus age is 971 in all the entries, for instance 1001 - 30, so the sheet shows one
    // consistent life.
    const struct {
        int kind;
        int year, age;
        const char *t1, *t2;
    } entries[] = {{HistoryBorn, 971, 0, "", "沙港"},
                   {HistoryBoughtHouse, 992, 21, "", "沙港"},
                   {HistoryMarried, 995, 24, "艾莉絲", ""},
                   {HistoryChildBorn, 997, 26, "", "小艾倫"},
                   {HistoryDroveOffBandits, 1001, 30, "鐵堡", ""},
                   {HistoryRetired, 1012, 41, "", ""}};
    for (const auto& e : entries) {
        // The entry has to be added first: the setters take no index and fill in the newest one.
        test.game.AddHistoryEntry(e.kind);
        test.game.SetHistoryYear(e.year);
        test.game.SetHistoryMonth(4);
        test.game.SetHistoryDay(12);
        test.game.SetHistoryAge(e.age);
        test.game.SetHistoryText1(e.t1);
        test.game.SetHistoryText2(e.t2);
    }
    for (int i = 0; i < 4; ++i) test.game.CountMissionAccepted();
    for (int i = 0; i < 3; ++i) test.game.CountMissionAchieved();
    // The history opens as a modal sheet, so its work is queued first, and the closing click at
    // the end lets OpenWindow return.
    AnswerNextModal([&](CWnd* sheet) {
        EXPECT_TRUE(SaveWindowPicture(sheet, out + "/history_sheet.png"));
        ClickTab(sheet, 1);
        EXPECT_TRUE(SaveWindowPicture(sheet, out + "/history_statistics.png"));
        ClickButton(sheet, ID_SHEET_CLOSE);
    });
    CWndLayout layout;
    layout.Caption = "人生的記錄";
    windows->OpenWindow(WND_HISTORY, &layout);
}

}  // namespace
