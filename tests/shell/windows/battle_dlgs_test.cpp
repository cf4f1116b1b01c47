// The battle's command dialogs, the speech balloon and the settings dialog,
// worked as the player works them, against a battle with two monsters on
// one side and the player with a companion on the other.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "battle/ui/battle_popup_wnd.h"
#include "battle/ui/battle_setting_dlg.h"
#include "battle/ui/shout_sheet.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "adventure/bandit_gangs.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/wait.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/vg95_dialogs.h"
#include "shell/base_sheet.h"
#include "shell/message_popup_wnd.h"
#include "shell/sheet_frame_wnd.h"
#include "shell/wnd_layout.h"
#include "tests/shell/windows/test_windows.h"
#include "tests/support/counting_wait.h"
#include "tests/support/recording_message_box.h"

namespace windows_tests {
namespace {

using namespace platform;
using namespace platform_testing;

// The main list has the same id in the attack, defence, skill and turn dialogs, so one constant
// serves them all. The skill dialog keeps its targets in a second list, 1045.
constexpr int kList = 1065;

// The world's parts a battle's end reaches (results, gangs, bands,
// scenarios), put into the game for a whole fight and taken out after it.
struct WorldOfAFight {
    // The body runs after the members below are constructed, so the game is handed pointers to
    // finished objects.
    explicit WorldOfAFight(CGame& g) : game(g)
    {
        game.m_pScenarios = &scenarios;
        game.m_pWorld = &world;
        game.m_pGangs = &gangs;
        game.m_pBands = &bands;
    }
    // The pointers are cleared before the members are destroyed. A test holds this as a local, so
    // the game has lost these parts by the time TearDown closes the windows and deletes the
    // battle.
    ~WorldOfAFight()
    {
        game.m_pScenarios = nullptr;
        game.m_pWorld = nullptr;
        game.m_pGangs = nullptr;
        game.m_pBands = nullptr;
    }
    CGame& game;
    CWorld world;
    CBanditGangs gangs;
    CRobberBands bands;
    CScenarioManager scenarios;
};

// The fixture owns the roster and the catalog as members, but the battle on the heap, because the
// whole fights replace it with a new one. The tests open a dialog by its row, work its controls
// and then read what it left in battle->Command and battle->ActiveMenuCommand.
class BattleDlgTest : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        resources::InstallVg95Dialogs();
        game.m_pRoster = &roster;
        game.m_pItems = &items;
        roster.PlayerIndex = 0;
        // Both characters start alike, so a test changes only what it is about. As warriors in
        // both classes with 20 MP they can pay for the 10 MP skill.
        for (int i : {0, 1}) {
            CharRecord& c = roster.Record(i);
            c.Id = i;
            c.Flags = CharFlagAlive;
            c.FirstClass = c.SecondClass = ClassWarrior;
            c.HP = c.MaxHP = 50;
            c.MP = c.MaxMP = 20;
            c.BattleSide = 0;
            for (ItemRecord& item : c.Items) item.Id = -1;
            for (int32_t& worn : c.Equipment) worn = -1;
        }
        std::strcpy(roster.Record(0).Name, "艾倫");
        std::strcpy(roster.Record(1).Name, "貝拉");
        battle = new CBattle;
        battle->Roster = &roster;
        game.m_pBattle = battle;
        wolf = battle->Monsters.AddMonster(1013, 0, 1);
        dog = battle->Monsters.AddMonster(1004, 0, 1);
        // Formation is indexed by side and then by cell, and holds participant ids: the roster
        // index for a character, the number AddMonster returned for a monster. The lists follow
        // this order, the monsters' side first. The two counts are set by hand and must agree with
        // the cells filled here.
        battle->Formation[1][0] = wolf;
        battle->Formation[1][4] = dog;
        battle->Formation[0][0] = 0;
        battle->Formation[0][1] = 1;
        battle->Side0Count = 2;
        battle->Side1Count = 2;
        // A command that is neither 0 nor replaced lets a test see whether a dialog cleared it:
        // cancelling does, while OK in the attack dialog leaves it.
        battle->ActiveMenuCommand = 32866;
        battle->Command = BattleCommand{9, 9, 9, 9};  // a stale record the dialogs overwrite or keep
    }
    void TearDown() override
    {
        // The windows go first, and their pending messages are handled while the battle, the
        // roster and the catalog are still in the game, since the dialogs work on them.
        windows->CloseAll();
        PumpPendingMessages();
        delete battle;
        game.m_pBattle = nullptr;
        game.m_pRoster = nullptr;
        game.m_pItems = nullptr;
        WindowsTest::TearDown();
    }
    // Pumping lets a dialog finish what it posted to itself, which may include closing. The
    // returned pointer can then be stale, so a test that expects this asks IsOpen instead of using
    // it.
    CWnd* Open(int row)
    {
        CWnd* window = windows->OpenWindow(row, nullptr);
        PumpPendingMessages();
        return window;
    }
    bool IsOpen(int row) const { return windows->GetOpenWindow(row) != nullptr; }
    // The casts are unchecked: the id must be that of a list box in this dialog, and the row must
    // exist. Pages of the order sheet are read the same way.
    std::string Row(CWnd* dialog, int id, int row) const
    {
        auto* list = static_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(id));
        CString text;
        list->GetText(row, text);
        return static_cast<const char*>(text);
    }
    int Rows(CWnd* dialog, int id) const
    {
        return static_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(id))->GetCount();
    }
    // Compares the four fields of the record. Four nines mean that the dialog wrote nothing since
    // the record was last made stale, and -1 stands for no target or no argument.
    void ExpectCommand(int command, int target, int action, int argument) const
    {
        EXPECT_EQ(battle->Command.Command, command);
        EXPECT_EQ(battle->Command.Target, target);
        EXPECT_EQ(battle->Command.ActionType, action);
        EXPECT_EQ(battle->Command.Argument, argument);
    }

    CCharRoster roster;
    CItemCatalog items;
    CBattle* battle = nullptr;
    // The participant ids of the two monsters, known only once SetUp has added them.
    int wolf = -1;
    int dog = -1;
};

TEST_F(BattleDlgTest, TheAttackListMarksSidesAndWritesTheChosenTarget)
{
    CWnd* dialog = Open(WND_SELECT_ATTACK);
    ASSERT_NE(dialog, nullptr);
    // Both sides are listed, the monsters first. The marks tell them apart: ● for a monster, ◎ for
    // the acting character, ○ for the companion.
    ASSERT_EQ(Rows(dialog, kList), 4);
    EXPECT_EQ(Row(dialog, kList, 0), "●灰狼");
    EXPECT_EQ(Row(dialog, kList, 1), "●野狗");
    EXPECT_EQ(Row(dialog, kList, 2), "◎艾倫");
    EXPECT_EQ(Row(dialog, kList, 3), "○貝拉");
    ChooseRow(dialog, kList, 1);
    EXPECT_EQ(battle->HighlightedTarget, dog);
    // The dog falls before OK: the list is made again and the dialog stays.
    battle->Monsters.Slot(dog)->Flags |= kFlagOut;
    // The first OK finds the chosen target fallen and writes nothing, so the record still holds
    // its nines. The count stays at 4 because the dog is flagged as out but keeps its cell in
    // Formation.
    ClickButton(dialog, IDOK);
    ASSERT_TRUE(IsOpen(WND_SELECT_ATTACK));
    EXPECT_EQ(Rows(dialog, kList), 4);
    EXPECT_EQ(battle->Command.Command, 9);
    // Choosing the fallen again only rebuilds; OK then leaves the target to
    // the battle's decision.
    ChooseRow(dialog, kList, 1);
    ClickButton(dialog, IDOK);
    PumpPendingMessages();
    EXPECT_FALSE(IsOpen(WND_SELECT_ATTACK));
    ExpectCommand(BattleCommandAttack, -1, ActionAttack, -1);
    EXPECT_EQ(battle->ActiveMenuCommand, 32866);  // the tick clears it when it takes the record

    // A double click on a row chooses and confirms.
    dialog = Open(WND_SELECT_ATTACK);
    // The record still has the target -1 from the OK before, so finding the wolf there proves that
    // the double click wrote it.
    DoubleClickRow(dialog, kList, 0);
    PumpPendingMessages();
    EXPECT_FALSE(IsOpen(WND_SELECT_ATTACK));
    ExpectCommand(BattleCommandAttack, wolf, ActionAttack, -1);
}

TEST_F(BattleDlgTest, CancelEmptiesTheRecordAndTheCloseBoxKeepsIt)
{
    // Cancel is a decision: it replaces the stale record with an empty command, frees the menu and
    // drops the highlight that choosing the row had set.
    CWnd* dialog = Open(WND_SELECT_ATTACK);
    ChooseRow(dialog, kList, 0);
    ClickButton(dialog, IDCANCEL);
    PumpPendingMessages();
    EXPECT_FALSE(IsOpen(WND_SELECT_ATTACK));
    ExpectCommand(BattleCommandNone, -1, 0, -1);
    EXPECT_EQ(battle->ActiveMenuCommand, 0);
    EXPECT_EQ(battle->HighlightedTarget, -1);

    // The cancel above emptied both, so they are made stale again. Otherwise the next check could
    // not tell a record that was kept from one that was emptied.
    battle->Command = BattleCommand{9, 9, 9, 9};
    battle->ActiveMenuCommand = 32869;
    dialog = Open(WND_SELECT_DEFENCE);
    ClickCloseBox(dialog);
    PumpPendingMessages();
    EXPECT_FALSE(IsOpen(WND_SELECT_DEFENCE));
    ExpectCommand(9, 9, 9, 9);
    EXPECT_EQ(battle->ActiveMenuCommand, 0);

    // No one to list: the dialog cancels itself at once.
    std::fill(battle->Formation[0], battle->Formation[0] + 9, -1);
    // The monsters are still in their cells, but this dialog lists only the party. The record goes
    // from nines to the empty command, which shows that the dialog took the path of a cancel and
    // not that of the close box.
    dialog = Open(WND_SELECT_DEFENCE);
    PumpPendingMessages();
    EXPECT_FALSE(IsOpen(WND_SELECT_DEFENCE));
    ExpectCommand(BattleCommandNone, -1, 0, -1);
}

TEST_F(BattleDlgTest, DefenceListsThePartyAndProtectsTheActorByDefault)
{
    CWnd* dialog = Open(WND_SELECT_DEFENCE);
    ASSERT_EQ(Rows(dialog, kList), 2);
    EXPECT_EQ(Row(dialog, kList, 1), "○貝拉");
    // No row has been chosen here, so the target 0 in the record is the acting character by
    // default. The second opening chooses row 1 and must replace that 0.
    ClickButton(dialog, IDOK);
    PumpPendingMessages();
    ExpectCommand(BattleCommandDefend, 0, ActionDefend, -1);
    dialog = Open(WND_SELECT_DEFENCE);
    ChooseRow(dialog, kList, 1);
    ClickButton(dialog, IDOK);
    PumpPendingMessages();
    ExpectCommand(BattleCommandDefend, 1, ActionDefend, -1);
}

TEST_F(BattleDlgTest, SkillsArePaidForOrRefused)
{
    // A warrior of both classes has the charge for 10 MP.
    CWnd* dialog = Open(WND_SELECT_SKILL);
    ASSERT_EQ(Rows(dialog, kList), 1);
    EXPECT_EQ(Row(dialog, kList, 0), "衝撞攻擊");
    // The second list holds the targets, in the order of the attack dialog: row 1 is the dog and
    // row 3 is the companion.
    EXPECT_EQ(Rows(dialog, 1045), 4);
    EXPECT_EQ(Row(dialog, 1045, 3), "○貝拉");
    ChooseRow(dialog, kList, 0);
    ChooseRow(dialog, 1045, 1);
    EXPECT_EQ(battle->HighlightedTarget, dog);
    // One MP short of the cost of 10. The refusal leaves the dialog open with both choices in
    // place, so the next OK succeeds with nothing chosen again.
    roster.Record(0).MP = 9;
    ClickButton(dialog, IDOK);
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, " MP不足。");
    EXPECT_TRUE(IsOpen(WND_SELECT_SKILL));
    roster.Record(0).MP = 10;  // exactly the cost is enough
    ClickButton(dialog, IDOK);
    PumpPendingMessages();
    EXPECT_FALSE(IsOpen(WND_SELECT_SKILL));
    ExpectCommand(BattleCommandSkill, dog, 96, -1);

    // A thief's ambush needs a companion to hide behind.
    roster.Record(0).FirstClass = roster.Record(0).SecondClass = ClassThief;
    // Only the count is lowered; the companion keeps the cell in Formation. The boxes pile up over
    // the test, hence the look at the last one from here on.
    battle->Side0Count = 1;
    dialog = Open(WND_SELECT_SKILL);
    ChooseRow(dialog, kList, 0);
    ClickButton(dialog, IDOK);
    EXPECT_EQ(testing_support::MessageBoxes().boxes.back().text, "沒有伙伴的話不能隱藏。");
    ClickButton(dialog, IDCANCEL);
    PumpPendingMessages();

    // No skill at all.
    roster.Record(0).FirstClass = roster.Record(0).SecondClass = 9;
    dialog = Open(WND_SELECT_SKILL);
    EXPECT_EQ(Rows(dialog, kList), 0);
    ClickButton(dialog, IDOK);
    EXPECT_EQ(testing_support::MessageBoxes().boxes.back().text, "沒有可以使用的特殊技能。");
    EXPECT_EQ(testing_support::MessageBoxes().boxes.back().caption, "確定");
    EXPECT_TRUE(IsOpen(WND_SELECT_SKILL));
}

TEST_F(BattleDlgTest, TheTurnWaitsForADirectionAndFleeingAsksOnce)
{
    CWnd* dialog = Open(WND_TURN_FORMATION);
    ASSERT_EQ(Rows(dialog, kList), 2);
    EXPECT_EQ(Row(dialog, kList, 0), "右回轉");
    // OK is disabled until a direction is chosen. The double click chooses and confirms in one go,
    // and the index of its row, 1, becomes the argument of the command.
    EXPECT_FALSE(static_cast<CDialog*>(dialog)->GetDlgItem(IDOK)->IsWindowEnabled());
    DoubleClickRow(dialog, kList, 1);
    PumpPendingMessages();
    EXPECT_FALSE(IsOpen(WND_TURN_FORMATION));
    ExpectCommand(BattleCommandTurn, 0, ActionTurn, 1);

    battle->Command = BattleCommand{9, 9, 9, 9};
    dialog = Open(WND_RUNAWAY);
    // Cancelling here frees the menu but keeps the record, unlike cancelling the attack dialog,
    // which empties it.
    ClickButton(dialog, IDCANCEL);
    PumpPendingMessages();
    ExpectCommand(9, 9, 9, 9);
    EXPECT_EQ(battle->ActiveMenuCommand, 0);
    dialog = Open(WND_RUNAWAY);
    ClickButton(dialog, IDOK);
    PumpPendingMessages();
    EXPECT_FALSE(IsOpen(WND_RUNAWAY));
    ExpectCommand(BattleCommandFlee, 0, ActionFlee, -1);
}

TEST_F(BattleDlgTest, SettingsShowDamagedValuesSoundlyAndOnlyOKWrites)
{
    // The fields hold, in order, dialogue 7, animation 0, a third switch 1, dialogue speed 12 and
    // input time 4. The 7 and the 12 are outside what the dialog can show, to test how it displays
    // them.
    battle->Settings = BattleSettings{7, 0, 1, 12, 4};
    // The answer has to be in place before DoModal, which returns only once the dialog has ended.
    AnswerNextModal([](CWnd* window) {
        auto* dialog = static_cast<CDialog*>(window);
        EXPECT_EQ(CaptionText(window), "戰鬥時的設定");
        EXPECT_TRUE(dialog->IsDlgButtonChecked(1041));   // 7 shows as on
        EXPECT_FALSE(dialog->IsDlgButtonChecked(1042));
        EXPECT_TRUE(dialog->IsDlgButtonChecked(1044));   // animation off
        EXPECT_TRUE(dialog->IsDlgButtonChecked(1046));
        EXPECT_EQ(static_cast<CSliderCtrl*>(dialog->GetDlgItem(1066))->GetPos(), 5);  // 12 shows as 5
        EXPECT_EQ(static_cast<CSliderCtrl*>(dialog->GetDlgItem(1069))->GetPos(), 4);
        ClickButton(window, 1043);
        ClickButton(window, IDCANCEL);
    });
    CBattleSettingDlg first(*battle, &frame);
    // The dialog showed the 7 as on and had its animation button clicked, yet after the cancel
    // both settings hold their old values: what is shown is not written back by itself.
    EXPECT_EQ(first.DoModal(), IDCANCEL);
    EXPECT_EQ(battle->Settings.AnimationOn, 0);
    EXPECT_EQ(battle->Settings.DialogueOn, 7);

    struct Case {
        int steps;
        bool right;
        int inputTime;
        int countdown;
    } const cases[] = {{6, true, 10, 0}, {12, false, 0, 999}, {5, true, 5, 50}};  // from 4, one after another
    // Each round starts from the input time the last one wrote: 4 and 6 steps right give 10, 12
    // steps left from there stop at 0, and 5 steps right give 5. The countdown follows the new
    // time: 0 at 10, 50 at 5, and 999 at 0.
    for (const Case& k : cases) {
        AnswerNextModal([&k](CWnd* window) {
            for (int i = 0; i < k.steps; ++i) StepTrackbar(window, 1069, k.right);
            ClickButton(window, 1042);
            ClickButton(window, IDOK);
        });
        CBattleSettingDlg dialog(*battle, &frame);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(battle->Settings.InputTime, k.inputTime);
        EXPECT_EQ(battle->InputCountdown, k.countdown);
        EXPECT_EQ(battle->Settings.DialogueOn, 0);
        // The slider for the speed was not touched. OK writes the position it showed, so the
        // damaged 12 becomes 5.
        EXPECT_EQ(battle->Settings.DialogueSpeed, 5);
    }
}

TEST_F(BattleDlgTest, TheBalloonIsSizedToItsLineAndSitsByTheSpeakersSide)
{
    // The argument is a length in bytes and the height grows in steps of 32. An empty text takes
    // 32, up to 38 bytes take 64, and the twentieth double-byte character brings it to 96.
    EXPECT_EQ(CBattlePopupWnd::HeightUnitsForText(0), 32);
    EXPECT_EQ(CBattlePopupWnd::HeightUnitsForText(38), 64);  // 19 double-byte characters
    EXPECT_EQ(CBattlePopupWnd::HeightUnitsForText(40), 96);  // 20
    EXPECT_EQ(CBattlePopupWnd::HeightUnitsForText(37), 64);  // an odd byte rounds up
    struct Case {
        int speaker;
        int corner;
        int placement;
    } const cases[] = {{0, 0, 6}, {-2, 0, 7}, {1, 1, 5}, {-2, 1, 4}, {PARTICIPANT_SCENE, 0, 7}};
    // The wolf's id is known only at run time, so -2 stands for it in the table. With corner 0 the
    // party's speaker gets placement 6, the monster and the scene 7; with corner 1 they are 5 for
    // the party and 4 for the monster.
    for (const Case& k : cases) {
        const int speaker = k.speaker == -2 ? wolf : k.speaker;
        screen.ShowBattleSpeech(speaker, "來吧！", 0, k.corner);
        PumpPendingMessages();
        auto* balloon = static_cast<CBattlePopupWnd*>(windows->GetOpenWindow(WND_BATTLE_POPUP));
        ASSERT_NE(balloon, nullptr);
        EXPECT_EQ(balloon->m_pLayout->Placement, k.placement) << speaker;
        EXPECT_EQ(CaptionText(balloon), std::string(battle->GetParticipantName(speaker))) << speaker;
        EXPECT_EQ(balloon->m_strText, CString("來吧！"));
        // Each balloon is closed before the next case, so that the next look finds the one made
        // for its own speaker.
        windows->CloseWindow(WND_BATTLE_POPUP);
        PumpPendingMessages();
        EXPECT_FALSE(IsOpen(WND_BATTLE_POPUP));
    }
}

// A whole fight as the player fights it: at every prompt the attack dialog,
// the first row chosen and confirmed, until the goblins are beaten; then the
// party has its experience and the goblins' gold.
TEST_F(BattleDlgTest, APlayerFightsABattleThroughTheDialogs)
{
    testing_support::CountingWait waits;
    // It must live to the end of the test, since the result of the battle is read from its world
    // below.
    const WorldOfAFight fight(game);
    CharRecord& player = roster.Record(0);
    player.PartyLink = kPartyLeader;
    player.AttackPower = 120;
    player.HP = player.MaxHP = 400;
    // The companion is no longer alive, so the player fights alone.
    roster.Record(1).Flags = 0;
    std::fill(roster.Formation, roster.Formation + 9, -1);
    roster.Formation[0] = 0;
    // This battle takes its sides from roster.Formation and the goblins array, not from the cells
    // SetUp filled in the old one. The game's pointer has to follow, because the dialogs find the
    // battle through it, and TearDown deletes whatever the member holds.
    delete battle;
    battle = new CBattle;
    game.m_pBattle = battle;
    battle->SetInputTime(0);
    // One monster kind for each of the nine cells, -1 for an empty one: two goblins, in cells 0
    // and 2.
    const int goblins[9] = {1005, -1, 1005, -1, -1, -1, -1, -1, -1};
    const int gold = player.Gold;
    // The sum is compared, so the test doesn't depend on which ability gained the experience. The
    // record is captured by reference, and the second call sees the values after the fight.
    auto experienceOf = [&player] {
        int sum = 0;
        for (int32_t value : player.AbilityExperience) sum += value;
        return sum;
    };
    const int experience = experienceOf();
    SeedRandom(1);  // the same fight whichever tests ran before it
    battle->StartBattle(goblins, 0, 0, 0, BattleKindOrdinary);
    int prompts = 0;
    // The limit turns a fight that never ends into a failed check of IsRunning below, not a test
    // that hangs.
    for (int step = 0; step < 20000 && battle->IsRunning; ++step) {
        battle->Tick();
        PumpPendingMessages();
        // A dialog is opened only when the battle waits for a command and none is open already.
        // The command written by OK is taken by a later Tick.
        if (!battle->AwaitingCommand || IsOpen(WND_SELECT_ATTACK)) continue;
        battle->ActiveMenuCommand = 32866;  // as the frame's battle menu does
        CWnd* dialog = Open(WND_SELECT_ATTACK);
        ASSERT_NE(dialog, nullptr);
        ChooseRow(dialog, kList, 0);
        ClickButton(dialog, IDOK);
        PumpPendingMessages();
        ++prompts;
    }
    EXPECT_FALSE(battle->IsRunning);
    // Without this, a fight that ended before the player was ever asked would pass without having
    // used the dialog.
    EXPECT_GT(prompts, 0);
    EXPECT_EQ(fight.world.LastBattleResult, BattleResultVictory);
    EXPECT_GT(player.Gold, gold);
    EXPECT_GT(experienceOf(), experience);
}

// Taken only when VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh).
TEST_F(BattleDlgTest, BalloonScreenshot)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    // 33 double-byte characters, more than the 19 that fit a height of 64 units, so the picture
    // shows a wrapped text.
    screen.ShowBattleSpeech(wolf, "嗚嗚嗚．．．這裡是我們的地盤，人類快滾出去！不然就把你們統統吃掉！", 0, 0);
    PumpPendingMessages();
    CWnd* balloon = windows->GetOpenWindow(WND_BATTLE_POPUP);
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(SaveWindowPicture(balloon, std::string(folder) + "/battle_balloon.png"));
}

// The order sheet, opened as the frame's battle menu opens it.
class ShoutSheetTest : public BattleDlgTest {
protected:
    // Both lists are on every page of the sheet, with the same ids, so a test names the page and
    // then the list.
    static constexpr int kOrders = 1036;
    static constexpr int kTargets = 1008;

    // The menu command is set before the sheet opens, as the sheet clears it when an order is
    // given or the sheet is closed. The layout is a local that isn't marked as owned, so it must
    // not be kept after the call.
    CShoutSheet* OpenSheet()
    {
        battle->ActiveMenuCommand = 32871;
        CWndLayout layout;
        layout.Id = 33116;
        auto* sheet = static_cast<CShoutSheet*>(windows->OpenWindow(WND_SHOUT, &layout));
        PumpPendingMessages();
        return sheet;
    }
    // Showing a page also fills its lists and sets its OK button anew. Going to another page and
    // back is therefore how a test makes a page take note of a change in the battle.
    CWnd* Page(CShoutSheet* sheet, int index)
    {
        sheet->SetActivePage(index);
        PumpPendingMessages();
        return sheet->GetPage(index);
    }
    // The message popup's next wait records what it shows and is ended by a key.
    void AnswerMessage()
    {
        // Call it before the click that brings the message: the click doesn't return until the
        // wait inside it is over. The key press ends that wait, and caption and text are kept as
        // "caption|text".
        RunInNextWait([this] {
            for (CWnd* window : VisibleTopLevelWindows())
                if (auto* popup = dynamic_cast<CMessagePopupWnd*>(window))
                    messages.push_back(CaptionText(popup) + "|" + popup->m_strText.GetString());
            PressKey('A');
        });
    }
    void TearDown() override
    {
        // An action still pending means that a message a test prepared for never came. This is
        // checked before the base closes the windows and pumps messages.
        EXPECT_EQ(PendingWaitActions(), 0);
        BattleDlgTest::TearDown();
    }
    std::vector<std::string> Targets(CWnd* page) const
    {
        std::vector<std::string> rows;
        for (int row = 0; row < Rows(page, kTargets); ++row) rows.push_back(Row(page, kTargets, row));
        return rows;
    }

    std::vector<std::string> messages;
};

TEST_F(ShoutSheetTest, EveryoneAndEachCompanionHaveAPageThatWritesTheOrder)
{
    CShoutSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    // One page for everyone and one for the companion; the player has none.
    ASSERT_EQ(sheet->GetPageCount(), 2);
    EXPECT_EQ(std::string(sheet->GetPage(0)->GetTabCaption()), "全員");
    EXPECT_EQ(std::string(sheet->GetPage(1)->GetTabCaption()), "貝拉");

    CWnd* everyone = Page(sheet, 0);
    ASSERT_EQ(Rows(everyone, kOrders), 6);
    EXPECT_EQ(Row(everyone, kOrders, 5), "逃啊");
    // The player is marked ○ here, not ◎ as in the attack list. The companion's own page leaves
    // her out, so it has one row fewer.
    EXPECT_EQ(Targets(everyone), (std::vector<std::string>{"●灰狼", "●野狗", "○艾倫", "○貝拉"}));
    ClickButton(everyone, IDOK);  // no order chosen: nothing
    EXPECT_EQ(battle->Command.Command, 9);
    ChooseRow(everyone, kOrders, 5);
    ClickButton(everyone, IDOK);
    // The target field says who is spoken to, and the argument whom the order is aimed at. The
    // same row 5 gives action 83 for everyone and 84 for a single companion.
    ExpectCommand(BattleCommandOrder, PARTICIPANT_SCENE, 83, -1);
    EXPECT_EQ(battle->ActiveMenuCommand, 0);
    EXPECT_TRUE(IsOpen(WND_SHOUT));  // the tick closes it when it takes the record

    CWnd* bella = Page(sheet, 1);
    EXPECT_EQ(Targets(bella), (std::vector<std::string>{"●灰狼", "●野狗", "○艾倫"}));
    ChooseRow(bella, kOrders, 5);
    ClickButton(bella, IDOK);
    ExpectCommand(BattleCommandOrder, 1, 84, -1);

    // An attack order needs its target; the emphasis on attack doesn't.
    battle->Command = BattleCommand{9, 9, 9, 9};
    ChooseRow(bella, kOrders, 2);
    AnswerMessage();
    ClickButton(bella, IDOK);
    // The refused order left the record stale and the page usable. The count of messages at the
    // end of this part stays at 1, so the two orders that follow raised none.
    EXPECT_EQ(messages, (std::vector<std::string>{"確定|請指定目標。"}));
    EXPECT_EQ(battle->Command.Command, 9);
    ChooseRow(bella, kOrders, 0);
    ClickButton(bella, IDOK);
    ExpectCommand(BattleCommandOrder, 1, 78, -1);
    ChooseRow(bella, kOrders, 2);
    ChooseRow(bella, kTargets, 0);
    EXPECT_EQ(battle->HighlightedTarget, wolf);
    ClickButton(bella, IDOK);
    ExpectCommand(BattleCommandOrder, 1, 80, wolf);
    // The highlight set by choosing the target is dropped once the order is written.
    EXPECT_EQ(battle->HighlightedTarget, -1);
    EXPECT_EQ(messages.size(), 1u);

    // A companion who has left the battle gets nothing.
    battle->Command = BattleCommand{9, 9, 9, 9};
    // The page was built while she was in the battle, so OK has to look at the formation again.
    // The record keeps its nines.
    battle->Formation[0][1] = -1;
    ClickButton(bella, IDOK);
    EXPECT_EQ(battle->Command.Command, 9);

    // The close button leaves an empty command and the menu free.
    battle->ActiveMenuCommand = 32871;
    ClickButton(sheet, ID_SHEET_CLOSE);
    ExpectCommand(BattleCommandNone, -1, 0, -1);
    EXPECT_EQ(battle->ActiveMenuCommand, 0);
    EXPECT_FALSE(IsOpen(WND_SHOUT));
}

TEST_F(ShoutSheetTest, FallenTargetsAndCompanionsAndThePlayerAlone)
{
    CShoutSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    CWnd* bella = Page(sheet, 1);
    // A target that has fallen empties both lists until the page is shown again.
    battle->Monsters.Slot(dog)->Flags |= kFlagOut;
    // The attack dialog makes its list again at once in this case. Here both lists stay empty, and
    // only the detour over page 0 below fills them.
    ChooseRow(bella, kTargets, 1);
    EXPECT_EQ(Rows(bella, kOrders), 0);
    EXPECT_EQ(Rows(bella, kTargets), 0);
    Page(sheet, 0);
    bella = Page(sheet, 1);
    EXPECT_EQ(Rows(bella, kOrders), 6);
    EXPECT_TRUE(static_cast<CDialog*>(bella)->GetDlgItem(IDOK)->IsWindowEnabled());
    // A fallen companion's page opens with "決定" disabled.
    roster.Record(1).Flags |= CharFlagDead;
    Page(sheet, 0);
    bella = Page(sheet, 1);
    EXPECT_FALSE(static_cast<CDialog*>(bella)->GetDlgItem(IDOK)->IsWindowEnabled());
    // The pages are made when the sheet opens. It is closed here and opened again below to see the
    // party without the companion.
    windows->CloseWindow(WND_SHOUT);
    PumpPendingMessages();

    // Alone, the player gets the page for everyone with himself as a target.
    battle->Formation[0][1] = -1;
    sheet = OpenSheet();
    ASSERT_EQ(sheet->GetPageCount(), 1);
    EXPECT_EQ(Targets(Page(sheet, 0)), (std::vector<std::string>{"●灰狼", "●野狗", "○艾倫"}));
}

// A battle against the goblin king's spirit and two goblins, driven through the
// sheet: at the first prompt the player tells the companion to attack the
// king, at the next one everyone to flee, then flees himself.
TEST_F(ShoutSheetTest, ThePlayerShoutsACompanionAtTheBossThenThePartyFlees)
{
    testing_support::CountingWait waits;
    const WorldOfAFight fight(game);
    // With 900 HP each, both can outlast the fight until they have fled.
    for (int id : {0, 1}) {
        CharRecord& c = roster.Record(id);
        c.HP = c.MaxHP = 900;
        c.AttackPower = 60;
    }
    roster.Record(0).PartyLink = kPartyLeader;
    roster.Record(1).PartyLink = 0;
    roster.Record(1).Affinity[0] = 95;
    std::fill(roster.Formation, roster.Formation + 9, -1);
    roster.Formation[0] = 0;
    roster.Formation[1] = 1;
    delete battle;
    battle = new CBattle;
    game.m_pBattle = battle;
    battle->SetInputTime(0);
    const int goblins[9] = {1005, 1070, 1005, -1, -1, -1, -1, -1, -1};
    SeedRandom(3);
    battle->StartBattle(goblins, 0, 0, 0, BattleKindBoss);
    // The king's id is read from the cell his kind was given in the array, the second. The name
    // check below confirms that this cell holds him.
    const int king = battle->Formation[1][1];
    ASSERT_NE(king, -1);
    ASSERT_EQ(battle->GetParticipantName(king), CString("哥布林王之靈"));

    // The stage counts the decisions given: 0 none yet, 1 the companion told to attack the king, 2
    // everyone told to flee, 3 the player's own flight chosen.
    int stage = 0;
    bool attackedTheKing = false;
    bool companionFled = false;
    for (int step = 0; step < 20000 && battle->IsRunning; ++step) {
        battle->Tick();
        PumpPendingMessages();
        // Her state is read after every tick, because a command may be replaced before the next
        // prompt. It can be null, so it is tested before use.
        const FighterState* bella = battle->StateOf(1);
        if (stage == 1 && bella && bella->Command == BattleCommandAttack && bella->Target == king)
            attackedTheKing = true;
        if (stage == 2 && bella && bella->Command == BattleCommandFled) companionFled = true;
        if (!battle->AwaitingCommand || IsOpen(WND_SHOUT) || IsOpen(WND_RUNAWAY) || IsOpen(WND_SELECT_DEFENCE))
            continue;
        // The order to flee waits until she has been seen attacking the king; given earlier, it
        // could replace the first order before that had shown any effect.
        if (stage == 0 || (stage == 1 && attackedTheKing)) {
            CShoutSheet* sheet = OpenSheet();
            ASSERT_NE(sheet, nullptr);
            CWnd* page = Page(sheet, stage == 0 ? 1 : 0);
            if (stage == 0) {
                ChooseRow(page, kOrders, 2);
                const std::vector<std::string> targets = Targets(page);
                // The row is looked up by name, so the test doesn't rely on the king's place in
                // the list. If he is missing, find returns the end, the row equals the size, and
                // the assertion stops the test.
                const auto row = std::find(targets.begin(), targets.end(), "●哥布林王之靈") - targets.begin();
                ASSERT_LT(row, static_cast<long>(targets.size()));
                ChooseRow(page, kTargets, static_cast<int>(row));
            } else {
                ChooseRow(page, kOrders, 5);
            }
            ClickButton(page, IDOK);
            // The player himself flees only once the companion has left the formation, so her
            // flight is seen on its own, before his ends the battle.
            ++stage;
        } else if (stage == 2 && battle->FormationIndex(1) == -1) {
            battle->ActiveMenuCommand = 32870;
            ClickButton(Open(WND_RUNAWAY), IDOK);
            ++stage;
        } else {
            battle->ActiveMenuCommand = 32869;  // meanwhile he guards himself
            ClickButton(Open(WND_SELECT_DEFENCE), IDOK);
        }
        PumpPendingMessages();
    }
    // All three decisions were used. Together with PlayerFled this shows that the battle ended by
    // the flight and not by a defeat or by the step limit.
    EXPECT_EQ(stage, 3);
    EXPECT_TRUE(attackedTheKing);
    EXPECT_FALSE(battle->IsRunning);
    EXPECT_TRUE(companionFled);
    EXPECT_EQ(battle->PlayerFled, 1);
    EXPECT_FALSE(IsOpen(WND_SHOUT));
}

// Taken only when VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh).
TEST_F(ShoutSheetTest, Screenshot)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    CShoutSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    CWnd* everyone = Page(sheet, 0);
    ChooseRow(everyone, kOrders, 2);
    ChooseRow(everyone, kTargets, 0);
    // The picture is taken of the sheet's parent, the frame around it, so that it shows the whole
    // window.
    EXPECT_TRUE(SaveWindowPicture(sheet->GetParent(), std::string(folder) + "/battle_shout_sheet.png"));
}

// The battle may close the sheet while "決定" waits on its message (the
// heartbeat ticks in that wait): the sheet goes once the click is handled.
TEST_F(ShoutSheetTest, ASheetClosedWhileItsMessageWaitsGoesAfterTheClick)
{
    CShoutSheet* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    CWnd* bella = Page(sheet, 1);
    // This order needs a target and none is chosen, so OK brings up the message whose wait the
    // action below runs in.
    ChooseRow(bella, kOrders, 3);
    bool openInside = false;
    RunInNextWait([&] {
        windows->CloseWindow(WND_SHOUT);  // as the tick closes the battle's command windows
        // The close is put off while the click is being handled, so the sheet still counts as open
        // here. By the time ClickButton returns it is gone, without any pumping, and no order was
        // written.
        openInside = IsOpen(WND_SHOUT);
        PressKey('A');
    });
    ClickButton(bella, IDOK);
    EXPECT_TRUE(openInside);
    EXPECT_FALSE(IsOpen(WND_SHOUT));
    EXPECT_EQ(battle->Command.Command, 9);
}

TEST_F(BattleDlgTest, TheMonsterChoiceShowsWhatWasLeftAndKeepsTheClicks)
{
    struct Shown {
        bool formation, monster;
        int region;  // the checked region button, -1 when more than one is
        std::string number;
    };
    // The state is copied out because the dialog no longer exists when DoModal has returned. The
    // region starts at 0 for none; the first checked button sets its id, and any further one turns
    // it into -1.
    auto look = [](CWnd* window) {
        auto* dialog = static_cast<CDialog*>(window);
        Shown shown{dialog->IsDlgButtonChecked(1058) != 0, dialog->IsDlgButtonChecked(1059) != 0, 0,
                    ControlText(window, 1011)};
        for (int id : {1061, 1062, 1063, 1060})
            if (dialog->IsDlgButtonChecked(id)) shown.region = shown.region ? -1 : id;
        return shown;
    };
    // The first showing: a single monster, number 0, the first region; the
    // battle's start waits, but not over the dialog.
    int mode = 1, number = 0, region = 0;
    Shown first{};
    // The wait cursor is on before the dialog opens. It must be gone while the dialog shows and
    // back afterwards, so that the EndWaitCursor below still has its match.
    screen.BeginWaitCursor();
    const HCURSOR waiting = GetCursor();
    AnswerNextModal([&](CWnd* window) {
        EXPECT_EQ(GetCursor(), nullptr);
        EXPECT_EQ(CaptionText(window), "選擇怪獸");
        first = look(window);
        ClickButton(window, 1058);
        ClickButton(window, 1060);
        static_cast<CDialog*>(window)->SetDlgItemText(1011, "-12");
        ClickButton(window, IDOK);
    });
    EXPECT_EQ(screen.ChooseTestMonsters(mode, number, region), IDOK);
    EXPECT_EQ(GetCursor(), waiting);
    screen.EndWaitCursor();
    EXPECT_TRUE(!first.formation && first.monster);
    EXPECT_EQ(first.region, 1061);
    EXPECT_EQ(first.number, "0");
    EXPECT_EQ(std::vector<int>({mode, number, region}), (std::vector<int>{0, -12, 3}));

    // Shown again as it was left; what isn't a number reads 0, and the
    // buttons' clicks hold even when the player cancels.
    Shown again{};
    AnswerNextModal([&](CWnd* window) {
        again = look(window);
        ClickButton(window, 1059);
        ClickButton(window, 1062);
        static_cast<CDialog*>(window)->SetDlgItemText(1011, "abc");
        ClickButton(window, IDCANCEL);
    });
    // The return value says cancel, yet all three values change: the clicks give mode 1 and region
    // 1, and "abc" turns the -12 into 0. A caller must go by the return value, not by whether the
    // values changed.
    EXPECT_EQ(screen.ChooseTestMonsters(mode, number, region), IDCANCEL);
    EXPECT_TRUE(again.formation && !again.monster);
    EXPECT_EQ(again.region, 1060);
    EXPECT_EQ(again.number, "-12");
    EXPECT_EQ(std::vector<int>({mode, number, region}), (std::vector<int>{1, 0, 1}));
}

}  // namespace
}  // namespace windows_tests
