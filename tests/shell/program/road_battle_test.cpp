// A new world's first fight as the player fights it: out of town on the
// most dangerous road until the day brings an encounter (a vendor's stall
// met on the way looked at and closed), then at every prompt the attack
// button and the first enemy of the list, until the battle ends and the
// journey goes on; the party has its experience and its loot. And, when
// VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh), the frame
// with a speech balloon over the battle scene, with the order sheet open and
// with the balloon of an order the player shouts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "adventure/town_manager.h"
#include "adventure/ui/travel_dlg.h"
#include "battle/battle.h"
#include "game/char_roster.h"
#include "platform/testing/frame_probe.h"
#include "resources/road_tables.h"
#include "shell/base_sheet.h"
#include "shell/window_table.h"
#include "tests/shell/program/new_game_fixture.h"
#include "tests/support/recording_message_box.h"

namespace {

constexpr uint32_t kSeed = 7;

class RoadBattleTest : public NewGameTest {
protected:
    CTravelDlg* Travel() { return static_cast<CTravelDlg*>(Manager()->GetOpenWindow(WND_TRAVEL)); }

    // The row of the most dangerous road out of the party's town.
    int MostDangerousRow(const CTravelDlg& travel) const
    {
        int best = 0;
        for (int row = 0; row < travel.m_nRowCount; ++row) {
            const int slot = travel.m_Rows[row];
            const int bestSlot = travel.m_Rows[best];
            if (slot < 0 || slot > 4) continue;
            if (resources::RoadDangerTable[resources::RoadTable[travel.m_nTown][slot]]
                > resources::RoadDangerTable[resources::RoadTable[travel.m_nTown][bestSlot]])
                best = row;
        }
        return best;
    }

    // A travelling vendor met on the road opens the stall when the player
    // agrees to look: he looks and leaves through its close button.
    void CloseAVendorsStall()
    {
        CWnd* stall = Manager()->GetOpenWindow(WND_TOWN_FACILITY);
        if (!stall) return;
        platform_testing::ClickButton(stall, ID_SHEET_CLOSE);
        Pump();
        EXPECT_EQ(Manager()->GetOpenWindow(WND_TOWN_FACILITY), nullptr);
    }

    // Leaves town and travels, from road to road, until a day brings a
    // battle; false when none came in the journeys allowed.
    bool TravelUntilABattle()
    {
        frame->SendMessage(platform::WM_COMMAND, ID_GO_TO_OTHER_TOWN);
        Pump();
        for (int journey = 0; journey < 40; ++journey) {
            CTravelDlg* travel = Travel();
            if (!travel) return false;
            platform_testing::ChooseRow(travel, 1000, MostDangerousRow(*travel));
            platform_testing::ClickButton(travel, 112);
            Pump();
            for (int tick = 0; tick < 2000 && frame->m_nMode == ModeTravelling; ++tick) {
                Tick();
                Pump();
                CloseAVendorsStall();
            }
            if (frame->m_nMode == ModeBattle) return true;
        }
        return false;
    }

    // The palette's magic, item and greeting buttons: a button whose window
    // can't open yet says so and leaves no command active, so the command
    // countdown goes on.
    void TryTheWaitingButtons(CBattle& battle)
    {
        const struct {
            platform::UINT id;
            int row;
        } buttons[] = {{32867, WND_MAGIC}, {32868, WND_ITEM}, {32871, WND_SHOUT}};
        for (const auto& button : buttons) {
            SCOPED_TRACE(button.id);
            testing_support::MessageBoxes().Reset();
            battle.ActiveMenuCommand = 0;
            frame->SendMessage(platform::WM_COMMAND, button.id);
            Pump();
            if (WindowTable[button.row].runtimeClass) {
                EXPECT_EQ(battle.ActiveMenuCommand, static_cast<int>(button.id));
                continue;
            }
            ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
            EXPECT_EQ(testing_support::MessageBoxes().boxes[0].text, "這個功能尚未完成。");
            EXPECT_EQ(battle.ActiveMenuCommand, 0);
        }
    }

    static int Experience(const CharRecord& c)
    {
        int sum = 0;
        for (int32_t value : c.AbilityExperience) sum += value;
        return sum;
    }
};

TEST_F(RoadBattleTest, ANewPlayerMeetsAFightOnTheRoadAndWinsItThroughTheDialogs)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    CharRecord& me = roster.Record(player);
    // Fares for many roads, the stamina to outlast any first fight and the
    // arm to end it soon.
    me.Gold = 200000;
    me.HP = me.MaxHP = 5000;
    me.Ability[AbilityStrength] = me.AbilityMaximum[AbilityStrength] = 100;
    roster.RecalcCombatValues(player);
    ASSERT_TRUE(TravelUntilABattle());
    CBattle& battle = *game.m_pBattle;
    ASSERT_TRUE(battle.IsRunning);
    const int experience = Experience(me);
    const int gold = me.Gold;

    EXPECT_GT(FightToTheEnd(battle, [&] { TryTheWaitingButtons(battle); }), 0);
    EXPECT_FALSE(battle.IsRunning);
    EXPECT_NE(frame->m_nMode, ModeBattle);
    EXPECT_EQ(game.m_pWorld->LastBattleResult, BattleResultVictory);
    EXPECT_FALSE(me.Flags & CharFlagDead);
    EXPECT_GT(Experience(me), experience);
    // The loot: the enemies' gold in the purse or an item in the pool to share.
    EXPECT_TRUE(me.Gold > gold || game.m_pWorld->HasWonItems()) << "gold " << gold << " -> " << me.Gold;
}

TEST_F(RoadBattleTest, ScreenshotsOfASpeechBalloonTheOrderSheetAndAShoutedOrder)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewWorld(kSeed);
    CGame& game = *GetGame();
    const int player = game.m_pRoster->PlayerIndex;
    CharRecord& me = game.m_pRoster->Record(player);
    me.Gold = 200000;
    me.HP = me.MaxHP = 5000;
    ASSERT_TRUE(TravelUntilABattle());
    CBattle& battle = *game.m_pBattle;
    // The player's own line at the prompt stands in its balloon: the tick
    // after the battle begins to wait shows it.
    const auto prompted = [&] { return battle.AwaitingCommand && Manager()->GetOpenWindow(WND_BATTLE_POPUP); };
    for (int tick = 0; tick < 2000 && !prompted(); ++tick) {
        Tick();
        Pump();
    }
    ASSERT_TRUE(prompted());
    ArrangeWindowsForAPicture();
    frame->ForceRepaint();
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/battle_balloon_scene.png"));

    // The order sheet from the battle's palette; the player shouts its first
    // order and stands with the sweat mark under the order's balloon.
    frame->SendMessage(platform::WM_COMMAND, 32871);
    Pump();
    auto* sheet = dynamic_cast<CBaseSheet*>(Manager()->GetOpenWindow(WND_SHOUT));
    ASSERT_NE(sheet, nullptr);
    ArrangeWindowsForAPicture();
    sheet->GetParent()->SetWindowPos(360, 80);
    CWnd* page = sheet->GetPage(0);
    platform_testing::ChooseRow(page, 1036, 0);
    Pump();
    frame->ForceRepaint();
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/battle_shout_sheet_frame.png"));

    platform_testing::ClickButton(page, platform::IDOK);
    Pump();
    bool marked = false;
    for (int tick = 0; tick < 500 && !marked; ++tick) {
        Tick();
        Pump();
        marked = (battle.GetBattleFlags(player) & BattleFlagOverlay) && Manager()->GetOpenWindow(WND_BATTLE_POPUP);
    }
    ASSERT_TRUE(marked);
    EXPECT_EQ(Manager()->GetOpenWindow(WND_SHOUT), nullptr);  // the tick took the order and closed the sheet
    frame->ForceRepaint();
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/battle_shouted_order.png"));
}

}  // namespace
