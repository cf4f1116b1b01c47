// Closing the game's modeless windows as the player does, by Escape and by
// the close box, in town and in a battle waiting for the player's command:
// Escape leaves the frame where the close box leaves it (the travel dialog
// enters the town, or only closes once the world has stopped; the share-out
// stays while it must be done), the sheets close by either, and no way
// leaves the player without a way on: the
// window is still there, or the palette has a button to press. When the
// world's windows all close (its end, another world loaded, the program's
// end), the share-out that must be done goes with them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/window_messages.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"
#include "tests/shell/program/road_battle_fixture.h"

namespace {

using namespace platform_testing;

constexpr uint32_t kSeed = 7;
constexpr int kEscape = 0x1B;

class ModelessCloseTest : public RoadBattleTest {
protected:
    void Command(unsigned id)
    {
        frame->SendMessage(platform::WM_COMMAND, id);
        Pump();
    }

    // What the player is left with: the frame's mode, the row's window, and
    // whether the palette has a button that takes a click.
    std::string Left(int row) const
    {
        bool palette = false;
        for (const ToolButtonState& button : PaletteButtonStates()) palette = palette || button.usable;
        return "mode " + std::to_string(frame->m_nMode) + (Manager()->GetOpenWindow(row) ? ", open" : ", closed")
               + (palette ? ", palette" : ", no palette");
    }

    // Opens the row, closes it by Escape or by its close box and says what
    // is left; the window stays open for the caller to close.
    std::string CloseBy(bool escape, int row, const std::function<void()>& open)
    {
        open();
        CWnd* window = Manager()->GetOpenWindow(row);
        if (!window) return "not opened";
        if (escape) {
            PressKeyIn(window, kEscape);
        } else {
            ClickCloseBox(window);
        }
        Pump();
        return Left(row);
    }

    static bool HasWayOn(const std::string& left)
    {
        return left.find(", open") != std::string::npos || left.find(", palette") != std::string::npos;
    }

    // Three adventurers of the player's town follow him.
    void CompanionsJoin()
    {
        CCharRoster& roster = *GetGame()->m_pRoster;
        const int player = roster.PlayerIndex;
        CharRecord& me = roster.Record(player);
        int joined = 0;
        for (int i = 0; i < 246 && joined < 3; ++i) {
            CharRecord& other = roster.Record(i);
            if (i == player || other.CurrentTown != me.CurrentTown || other.PartyLink != -1
                || (other.Flags & (CharFlagDead | CharFlagStateBits)))
                continue;
            other.PartyLink = player;
            ++joined;
        }
        ASSERT_EQ(joined, 3);
        me.PartyLink = kPartyLeader;
    }
};

TEST_F(ModelessCloseTest, InTownEscapeLeavesTheFrameWhereTheCloseBoxDoes)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    CGame& game = *GetGame();
    CWorld& world = *game.m_pWorld;
    for (int& pass : world.Passes) pass = 1;  // the town lets the party in
    CompanionsJoin();
    const auto loot = [&](int required) {
        ItemRecord record;
        game.m_pItems->GetItemRecord(record, 0);
        world.ClearWonItems();
        world.AddWonItem(record);
        world.DivisionRequired = required;
    };
    const std::string town = "mode " + std::to_string(ModeTown);
    const struct {
        const char* what;
        int row;
        std::function<void()> open;
        std::string left;  // by Escape and by the close box alike
    } cases[] = {
        {"the travel dialog", WND_TRAVEL, [&] { Command(ID_GO_TO_OTHER_TOWN); }, town + ", closed, palette"},
        {"the formation", WND_FORMATION, [&] { Command(ID_FORMATION); }, town + ", closed, palette"},
        {"the lock settings", WND_KEY, [&] { Command(ID_KEY_SETTINGS); }, town + ", closed, palette"},
        {"the missions", WND_MISSION, [&] { Command(ID_MISSIONS); }, town + ", closed, palette"},
        {"the parting", WND_REMOVE, [&] { Command(ID_SEPARATE); }, town + ", closed, palette"},
        {"a request's details", WND_SCENARIO_DETAILS, [&] { Manager()->OpenWindow(WND_SCENARIO_DETAILS, nullptr); },
         town + ", closed, palette"},
        {"the share-out asked for", WND_DIVIDE,
         [&] {
             loot(0);
             Command(ID_DIVIDE_ITEMS);
         },
         town + ", closed, palette"},
        {"the share-out that must be done", WND_DIVIDE,
         [&] {
             loot(1);
             Command(ID_DIVIDE_ITEMS);
         },
         "mode " + std::to_string(ModeDividingLoot) + ", open, no palette"},
        {"the equipment", WND_EQUIP, [&] { Command(ID_EQUIP); }, town + ", closed, palette"},
        {"the items", WND_ITEM, [&] { Command(ID_USE_ITEM); }, town + ", closed, palette"},
        {"the party talk", WND_PARTY_TALK, [&] { Command(ID_PARTY_TALK); }, town + ", closed, palette"},
        {"the hand-over", WND_GIVE, [&] { Command(ID_HAND_OVER); }, town + ", closed, palette"},
        {"the contacts", WND_CONTACT, [&] { Command(ID_APPROACH); }, town + ", closed, palette"},
        {"the inn", WND_TOWN_FACILITY, [&] { Command(ID_INN); }, town + ", closed, palette"},
        // Last: the world stopped (the player's end) leaves the frame stopped.
        {"the travel dialog, the world stopped", WND_TRAVEL,
         [&] {
             Command(ID_GO_TO_OTHER_TOWN);
             frame->SetMode(ModeStopped);
         },
         "mode " + std::to_string(ModeStopped) + ", closed, no palette"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool escape : {true, false}) {
            SCOPED_TRACE(escape ? "Escape" : "the close box");
            const std::string left = CloseBy(escape, c.row, c.open);
            EXPECT_EQ(left, c.left);
            if (frame->m_nMode != ModeStopped) {
                EXPECT_TRUE(HasWayOn(left)) << left;
            }
            // Back in the street for the next.
            if (frame->m_nMode == ModeStopped) frame->SetMode(ModeTown);
            world.DivisionRequired = 0;
            if (CWnd* still = Manager()->GetOpenWindow(c.row)) ClickCloseBox(still);
            Pump();
            world.ClearWonItems();
            ASSERT_EQ(Manager()->GetOpenWindow(c.row), nullptr);
        }
    }
}

TEST_F(ModelessCloseTest, TheWorldsWindowsCloseWithTheShareOutThatMustBeDone)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    CGame& game = *GetGame();
    CWorld& world = *game.m_pWorld;
    const struct {
        const char* what;
        std::function<void()> close;
    } cases[] = {
        {"every window", [&] { Manager()->CloseAll(); }},
        {"every window but the picture", [&] { Manager()->CloseAllButVisual(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemRecord record;
        game.m_pItems->GetItemRecord(record, 0);
        world.ClearWonItems();
        ASSERT_TRUE(world.AddWonItem(record));
        world.DivisionRequired = 1;
        Command(ID_DIVIDE_ITEMS);
        ASSERT_NE(Manager()->GetOpenWindow(WND_DIVIDE), nullptr);
        c.close();
        Pump();
        EXPECT_EQ(Manager()->GetOpenWindow(WND_DIVIDE), nullptr);
        for (CWnd* window : VisibleTopLevelWindows())
            EXPECT_EQ(CaptionText(window).find("分配"), std::string::npos) << CaptionText(window);
        world.DivisionRequired = 0;
        frame->SetMode(ModeTown);
        Manager()->Reset();
    }
}

TEST_F(ModelessCloseTest, InABattleEscapeLeavesTheBattleWaitingWhereTheCloseBoxDoes)
{
    NewPlayerForTheRoad(kSeed);
    ASSERT_TRUE(TravelUntilABattle());
    CBattle& battle = *GetGame()->m_pBattle;
    ASSERT_TRUE(StepToThePrompt(battle));
    const std::string waiting = "mode " + std::to_string(ModeBattle) + ", closed, palette";
    const struct {
        const char* what;
        int row;
        unsigned command;
    } cases[] = {
        {"the attack", WND_SELECT_ATTACK, 32866},     {"the defence", WND_SELECT_DEFENCE, 32869},
        {"the flight", WND_RUNAWAY, 32870},           {"the skills", WND_SELECT_SKILL, 32872},
        {"the turn", WND_TURN_FORMATION, 32873},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool escape : {true, false}) {
            SCOPED_TRACE(escape ? "Escape" : "the close box");
            EXPECT_EQ(CloseBy(escape, c.row, [&] { Command(c.command); }), waiting);
            EXPECT_TRUE(battle.AwaitingCommand);
            EXPECT_EQ(battle.ActiveMenuCommand, 0);  // another command may be given
        }
    }
}

}  // namespace
