// The frame's commands: the rule of every command the menus, keys, bars and
// the world can send, which does nothing outside it; and what each command
// opens, closes and refreshes (the window manager records it).
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/win_types.h"
#include "shell/frame_mode.h"
#include "tests/shell/frame_command_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

using Modes = std::set<int>;

const Modes kAll = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const Modes kPlay = {ModeTown, ModeDungeon, ModeBattle, ModeOutsideTown, ModeTournament, ModeArena};
const Modes kPartyPlay = {ModeTown, ModeDungeon, ModeOutsideTown};
const Modes kTown = {ModeTown};

struct Rule {
    UINT first, last;  // the commands
    Modes modes;       // where the rule enables them
};

// Every command the frame and the application handle, and the modes in which
// each is enabled while the party stands in a town with every facility and
// its own house, a won item waits to be shared out and the player's end is
// not pending.
const std::vector<Rule>& Rules()
{
    static const std::vector<Rule> rules = {
        {102, 102, kAll},                      // refresh after a sheet closed
        {32790, 32790, kAll},                  // new adventurer (a world exists)
        {32791, 32791, kTown},                 // retire
        {32792, 32792, {ModeNoGame, ModeTown}},  // load during play
        {32793, 32793, kAll},                  // the tool palette
        {32801, 32805, kPlay},                 // windows
        {32811, 32817, kPartyPlay},
        {32818, 32819, {ModeTown, ModeDungeon}},  // separate, approach: not outside a town
        {32820, 32822, kPartyPlay},               // formation, keys, share-out
        {32823, 32823, {ModeDungeon}},            // rest
        {32825, 32825, kAll},                     // prologue
        {32831, 32840, kTown},
        {32851, 32859, {ModeDungeon}},  // moves, search, stop, leave, test battle
        {32861, 32861, kAll},           // the end of the world
        {32865, 32875, {ModeBattle}},
        {32880, 32881, kPartyPlay},  // title, symbol
        {32882, 32883, kPlay},       // the game's and the battle's settings
        {32884, 32898, kAll},        // music, effects, movies, wallpaper
        {32901, 32913, kPlay},       // one member's windows
        {40003, 40003, kAll},        // pause
        {57600, 57602, kAll},        // new world, load, close the world
        {57603, 57603, kTown},       // save
        {57649, 57651, kAll},        // cascade, tile, arrange
        {57664, 57664, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14}},  // about: not over a modal window
        {57665, 57666, kAll},        // exit, help
        {59392, 59393, kAll},        // tool bar, status bar
    };
    return rules;
}

const Rule* RuleOf(UINT id)
{
    for (const Rule& rule : Rules())
        if (id >= rule.first && id <= rule.last) return &rule;
    return nullptr;
}

class FrameRuleTest : public FrameCommandTest {
protected:
    // The party in a town with every facility, where the player owns a
    // house, with a won item to share out.
    void OpenEveryRule()
    {
        const CTownManager& towns = *app->m_pGame->m_pTowns;
        int town = 0;
        while (town < 16 && !(towns.HasFacility(town, FACILITY_ITEM_SHOP) && towns.HasFacility(town, FACILITY_TRAINING_HALL) &&
                              towns.HasFacility(town, FACILITY_INN) && towns.HasFacility(town, FACILITY_WEAPON_SHOP) &&
                              towns.HasFacility(town, FACILITY_TEMPLE) && towns.HasFacility(town, FACILITY_INFORMATION_BROKER)))
            ++town;
        ASSERT_LT(town, 16);
        for (int index : {5, 7, 9}) Roster().Record(index).CurrentTown = town;
        Roster().Record(5).House.State = 0;
        Roster().Record(5).House.Town = town;
        ItemRecord item{};
        item.Id = 12;
        app->m_pGame->m_pWorld->AddWonItem(item);
    }
};

TEST_F(FrameRuleTest, EachCommandIsEnabledInTheModesOfItsRule)
{
    OpenEveryRule();
    for (int mode = 0; mode < FrameModeCount; ++mode) {
        frame->m_nMode = mode;
        for (const Rule& rule : Rules()) {
            for (UINT id = rule.first; id <= rule.last; ++id)
                EXPECT_EQ(Enabled(id), rule.modes.count(mode) == 1) << "command " << id << ", mode " << mode;
        }
    }
}

// The menus, keys and bars issue no command without a rule, nor does the
// world.
TEST_F(FrameRuleTest, EveryCommandThatCanReachTheFrameHasARule)
{
    std::set<UINT> ids = {ID_RETIRE, ID_DIVIDE_ITEMS, ID_WORLD_DESTRUCTION, ID_GO_TO_OTHER_TOWN, ID_SHEET_CLOSED};
    std::vector<const CMenu*> menus;
    CMenu loaded[4];
    for (UINT id = 128; id <= 131; ++id) {
        ASSERT_TRUE(loaded[id - 128].LoadMenu(id)) << id;
        menus.push_back(&loaded[id - 128]);
    }
    for (size_t i = 0; i < menus.size(); ++i) {
        for (const CMenu::Item& item : menus[i]->Items()) {
            if (item.popup) menus.push_back(item.popup.get());
            if (item.id) ids.insert(item.id);
        }
    }
    const platform::AcceleratorResource* keys = platform::FindAcceleratorResource(128);
    ASSERT_NE(keys, nullptr);
    for (size_t i = 0; i < keys->count; ++i) ids.insert(keys->entries[i].command);
    for (int mode : {ModeTown, ModeDungeon, ModeBattle}) {
        frame->SetMode(mode);
        for (const platform_testing::ToolButtonState& button : platform_testing::ToolBarButtonStates())
            ids.insert(button.command);
        for (const platform_testing::ToolButtonState& button : platform_testing::PaletteButtonStates())
            ids.insert(button.command);
    }
    for (UINT id : ids) EXPECT_NE(RuleOf(id), nullptr) << "command " << id;
    // The walk reached the submenus, the keys and the palettes.
    for (UINT id : {32805u, 32898u, 40003u, 32872u}) EXPECT_EQ(ids.count(id), 1u) << id;
}

// Whatever sent it (a menu opened before the mode changed, a key, a button),
// a command reaching the frame outside the modes of its rule opens, closes,
// asks and changes nothing.
TEST_F(FrameRuleTest, ACommandOutsideTheModesOfItsRuleDoesNothing)
{
    OpenEveryRule();
    CDungeon& dungeon = *app->m_pGame->m_pDungeon;
    CBattle& battle = *app->m_pGame->m_pBattle;
    int refused = 0;
    for (const Rule& rule : Rules()) {
        for (UINT id = rule.first; id <= rule.last; ++id) {
            for (int mode = 0; mode < FrameModeCount; ++mode) {
                if (rule.modes.count(mode)) continue;
                frame->m_nMode = mode;
                battle.AwaitingCommand = 1;  // a battle command would open its window at once
                battle.ActiveMenuCommand = battle.PendingMenuCommand = 0;
                const int command = dungeon.GetCommand();
                testing_support::MessageBoxes().Reset();
                EXPECT_EQ(CallsOf(id), Calls{}) << "command " << id << ", mode " << mode;
                EXPECT_EQ(frame->m_nMode, mode) << "command " << id;
                EXPECT_EQ(dungeon.GetCommand(), command) << "command " << id << ", mode " << mode;
                EXPECT_EQ(battle.ActiveMenuCommand, 0) << "command " << id << ", mode " << mode;
                EXPECT_EQ(battle.PendingMenuCommand, 0) << "command " << id << ", mode " << mode;
                EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty()) << "command " << id << ", mode " << mode;
                if (HasFailure()) return;  // the first command that slipped its rule
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 500);
}

TEST_F(FrameCommandTest, PartyAndTownCommandsFollowTheWorld)
{
    CCharRoster& roster = Roster();
    roster.Record(7).Flags |= CharFlagDead;
    EXPECT_TRUE(Enabled(32816));  // 9 is alive
    roster.Record(9).Flags |= CharFlagDead;
    EXPECT_FALSE(Enabled(32816));
    EXPECT_FALSE(Enabled(32817));
    roster.Record(7).PartyLink = -1;
    roster.Record(9).PartyLink = -1;
    EXPECT_FALSE(Enabled(32818));  // alone

    roster.Record(5).House.State = 0;
    roster.Record(5).House.Town = 3;
    EXPECT_TRUE(Enabled(32838));
    roster.Record(5).House.Town = 4;
    EXPECT_FALSE(Enabled(32838));

    ItemRecord item{};
    item.Id = 12;
    app->m_pGame->m_pWorld->AddWonItem(item);
    EXPECT_TRUE(Enabled(32822));

    roster.Record(5).CurrentTown = 16;  // the fairy realm
    EXPECT_TRUE(Enabled(32831));
    EXPECT_FALSE(Enabled(32819));
    EXPECT_FALSE(Enabled(32839));
    EXPECT_FALSE(Enabled(32832));
}

TEST_F(FrameCommandTest, SettingsAreCheckedByTheirSwitches)
{
    Command(ID_MOVIE_LARGE);
    EXPECT_EQ(Checked(ID_MOVIE_LARGE), 1);
    EXPECT_EQ(Checked(ID_MOVIE_NORMAL), 0);
    Command(32893);
    EXPECT_EQ(Checked(32893), 1);
    EXPECT_EQ(Checked(32890), 0);
    Command(ID_MUSIC_OFF);
    EXPECT_EQ(Checked(ID_MUSIC_ON), 0);
    EXPECT_EQ(Checked(ID_MUSIC_OFF), 1);

    delete app->m_pGame;  // without a world the palette's mark stays as it is
    EXPECT_EQ(Checked(ID_TOOL_PALETTE), -1);
}

// The share-out the world asks for after a battle, a journey or a hand-over
// opens whatever the mode; the menu's, on a journey, does nothing.
TEST_F(FrameRuleTest, TheWorldsShareOutOpensInAnyMode)
{
    OpenEveryRule();
    frame->m_nMode = ModeTravelling;
    EXPECT_EQ(CallsOf(ID_DIVIDE_ITEMS), Calls{});
    testing_support::CallLog().clear();
    Screen().SendCommand(ID_DIVIDE_ITEMS);
    EXPECT_EQ(Count("OpenWindow(30,-1,-1)"), 1);
}

TEST_F(FrameRuleTest, EachCommandOpensItsRowWithItsLayout)
{
    const struct {
        UINT id;
        Calls calls;
    } cases[] = {
        {32801, {"OpenWindow(3,-1,-1)"}},
        {32802, {"OpenWindow(4,-1,-1)"}},
        {32804, {"OpenWindow(5,-1,-1)"}},
        {32803, {"OpenWindow(6,-1,-1)", "OpenWindow(7,-1,-1)", "OpenWindow(8,-1,-1)"}},
        {32805, {"OpenWindow(12,-1,-1)", "OpenWindow(13,-1,-1)", "OpenWindow(14,-1,-1)"}},
        {32903, {"OpenWindow(8,-1,-1)"}},
        {32910, {"OpenWindow(14,-1,-1)"}},
        {32811, {"ClosePartyCommandWindows"}},
        {32812, {"OpenWindow(20,33105,0)"}},
        {32813, {"OpenWindow(34,33110,0)"}},
        {32814, {"OpenWindow(35,33111,0)"}},
        {32815, {"OpenWindow(26,-1,-1)"}},
        {32816, {"OpenWindow(45,1073,0)"}},
        {32817, {"OpenWindow(43,33114,0)"}},
        {32818, {"OpenWindow(27,-1,-1)"}},
        {32819, {"CloseWindow(19)", "OpenWindow(28,33112,0)"}},
        {32820, {"OpenWindow(23,-1,-1)"}},
        {32821, {"OpenWindow(29,-1,-1)"}},
        {32822, {"OpenWindow(30,-1,-1)"}},
        {32831, {"CloseWindow(28)", "OpenWindow(19,33100,0)"}},
        {32832, {"CloseWindow(28)", "OpenWindow(19,33101,0)"}},
        {32833, {"CloseWindow(28)", "OpenWindow(19,33102,0)"}},
        {32834, {"CloseWindow(28)", "OpenWindow(19,33103,0)"}},
        {32835, {"CloseWindow(28)", "OpenWindow(19,33104,0)"}},
        {32837, {"CloseWindow(28)", "OpenWindow(19,33106,0)"}},
        {32838, {"CloseWindow(28)", "OpenWindow(19,33107,0)"}},
        // back in the street first (the information window follows)
        {32839, {"CloseWindow(28)", "RefreshWindows(4)", "OpenWindow(24,33109,0)"}},
        {32840, {"CloseWindow(28)", "RefreshWindows(4)", "OpenWindow(22,-1,-1)"}},
        {102, {"RefreshWindows(4096)"}},
        {32880, {"RefreshWindows(4096)"}},
    };
    OpenEveryRule();
    // The new title's input, left with the title it offers.
    platform_testing::AnswerNextModal([](CWnd* input) { platform_testing::PressKeyIn(input, 0x1B); });
    for (const auto& c : cases) EXPECT_EQ(CallsOf(c.id), c.calls) << "command " << c.id;
    EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
}

TEST_F(FrameCommandTest, InTheFairyRealmTheInnIsTheFairies)
{
    Roster().Record(5).CurrentTown = 16;
    EXPECT_EQ(CallsOf(32831), (Calls{"CloseWindow(28)", "OpenWindow(19,33115,0)"}));
}

TEST_F(FrameCommandTest, TownCommandsWaitWhileAnEventIsPending)
{
    app->m_pGame->m_pTowns->EventPending = 1;
    EXPECT_EQ(CallsOf(32831), Calls{});
    EXPECT_EQ(CallsOf(32838), Calls{});
    EXPECT_EQ(CallsOf(32839), (Calls{"CloseWindow(28)", "RefreshWindows(4)"}));
    EXPECT_EQ(CallsOf(32840), (Calls{"CloseWindow(28)", "RefreshWindows(4)"}));
}

TEST_F(FrameCommandTest, ABattleCommandWaitsForTheBattleAndThenOpensItsWindow)
{
    CBattle& battle = *app->m_pGame->m_pBattle;
    frame->m_nMode = ModeBattle;
    battle.AwaitingCommand = 0;
    EXPECT_EQ(CallsOf(32867), Calls{});
    EXPECT_EQ(battle.PendingMenuCommand, 32867);

    battle.AwaitingCommand = 1;
    const Calls closing = {"CloseWindow(46)", "CloseWindow(47)", "CloseWindow(34)", "CloseWindow(35)",
                           "CloseWindow(36)", "CloseWindow(48)", "CloseWindow(50)", "CloseWindow(51)"};
    const struct {
        UINT id;
        std::string open;
    } cases[] = {{32866, "OpenWindow(46,-1,-1)"}, {32867, "OpenWindow(34,33110,1)"}, {32868, "OpenWindow(35,33111,1)"},
                 {32869, "OpenWindow(47,-1,-1)"}, {32870, "OpenWindow(48,-1,-1)"}, {32871, "OpenWindow(36,33116,0)"},
                 {32872, "OpenWindow(50,-1,-1)"}, {32873, "OpenWindow(51,-1,-1)"}, {32875, ""}};
    for (const auto& c : cases) {
        Calls expected = closing;
        if (!c.open.empty()) expected.push_back(c.open);
        EXPECT_EQ(CallsOf(c.id), expected) << c.id;
        EXPECT_EQ(battle.ActiveMenuCommand, static_cast<int>(c.id));
    }
}

TEST_F(FrameCommandTest, ARowWithoutItsWindowIsRefusedWithAMessage)
{
    EXPECT_EQ(CallsOf(32881), Calls{});  // the symbol dialog
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, "這個功能尚未完成。");
}

TEST_F(FrameCommandTest, TheGameSpeedDialogWaitsWhileThePlayersEndIsPending)
{
    app->m_pGame->m_pWorld->EndPending = 1;
    Command(ID_GAME_SETTINGS);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    EXPECT_EQ(frame->m_nMode, ModeTown);

    app->m_pGame->m_pWorld->EndPending = 0;
    frame->SetGameSpeed(3);
    int modeInside = -1;
    platform_testing::AnswerNextModal([&](CWnd* dialog) {
        modeInside = frame->m_nMode;
        EXPECT_EQ(platform_testing::CaptionText(dialog), "遊戲的設定");
        platform_testing::StepTrackbar(dialog, 1071, true);
        platform_testing::ClickButton(dialog, platform::IDOK);
    });
    Command(ID_GAME_SETTINGS);
    EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
    EXPECT_EQ(modeInside, ModeModal);
    EXPECT_EQ(frame->GetGameSpeed(), 2);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    EXPECT_EQ(frame->m_nMode, ModeTown);
}

TEST_F(FrameCommandTest, TheDungeonCommandsSetThePartysCommand)
{
    CDungeon& dungeon = *app->m_pGame->m_pDungeon;
    frame->m_nMode = ModeDungeon;
    const struct {
        UINT id;
        int command;
    } cases[] = {{32851, 5}, {32852, 6}, {32854, 7}, {32853, 8}, {32855, 13}, {32856, 14}};
    for (const auto& c : cases) {
        Command(c.id);
        EXPECT_EQ(dungeon.GetCommand(), c.command) << c.id;
    }
    dungeon.m_nTimedCounter = 40;  // resting: refused
    Command(32851);
    EXPECT_EQ(dungeon.GetCommand(), 14);
}

TEST_F(FrameCommandTest, AMovieFoundNowhereSaysTheDiscIsNotReady)
{
    Command(ID_PROLOGUE);
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, "ＣＤ－ＲＯＭ還沒準備好。");
}

}  // namespace
