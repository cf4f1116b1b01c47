// A new world's first fight as the player fights it: out of town on the
// most dangerous road until the day brings an encounter (a vendor's stall
// met on the way looked at and closed), then at every prompt the attack
// button and the first enemy of the list, until the battle ends and the
// journey goes on; the party has its experience and its loot. And, when
// VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh), the frame
// with a speech balloon over the battle scene, with the order sheet open and
// with the balloon of an order the player shouts.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "battle/ui/battle_popup_wnd.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/base_sheet.h"
#include "shell/main_frame.h"
#include "shell/mv_tool_bar.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"
#include "shell/yesno_dlg.h"
#include "tests/shell/program/road_battle_fixture.h"

namespace {

constexpr uint32_t kSeed = 7;

TEST_F(RoadBattleTest, ANewPlayerMeetsAFightOnTheRoadAndWinsItThroughTheDialogs)
{
    CharRecord& me = NewPlayerForTheRoad(kSeed);
    ExpectInTownWithTheFramesWindows();
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    // The arm to end the fight soon.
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

// While the battle waits for the player's command, the player's balloon in
// the picture's top-left corner lies clear of the battle palette floated
// there: its eight buttons stay in sight, and its attack button opens the
// attack dialog.
TEST_F(RoadBattleTest, AtAPromptThePlayersBalloonLeavesTheBattlePaletteInSight)
{
    NewPlayerForTheRoad(kSeed);
    CGame& game = *GetGame();
    ASSERT_TRUE(TravelUntilABattle());
    CWnd* picture = Manager()->GetOpenWindow(WND_VISUAL);
    ASSERT_NE(picture, nullptr);
    platform::RECT corner;
    picture->GetWindowRect(&corner);
    CToolPaletteBar& palette = frame->m_wndToolPalette;
    palette.FloatAt(platform::POINT{corner.left, corner.top});
    ASSERT_TRUE(StepToThePrompt(*game.m_pBattle));

    ASSERT_TRUE(palette.IsWindowVisible());
    EXPECT_EQ(platform_testing::PaletteButtonStates().size(), 8u);
    auto* balloon = static_cast<CBattlePopupWnd*>(Manager()->GetOpenWindow(WND_BATTLE_POPUP));
    EXPECT_EQ(balloon->m_strText, CString("怎麼辦．．．"));
    platform::RECT shown, place;
    balloon->GetWindowRect(&shown);
    palette.GetWindowRect(&place);
    EXPECT_FALSE(RectsOverlap(shown, place))
        << "balloon " << shown.left << "," << shown.top << "-" << shown.right << "," << shown.bottom << ", palette "
        << place.left << "," << place.top << "-" << place.right << "," << place.bottom;

    EXPECT_TRUE(platform_testing::ClickPaletteButton(32866));
    Pump();
    CWnd* attack = Manager()->GetOpenWindow(WND_SELECT_ATTACK);
    ASSERT_NE(attack, nullptr);
    platform_testing::ClickButton(attack, platform::IDCANCEL);
    Pump();
}

// A lone player with one hit point left meets a fight on the road and
// falls; the question whether to go on in this world comes from inside the
// frame's handling of what the fall posted. Answered "否" by its click, the
// world ends at the title; left unanswered, the test fails at once naming
// the question (and the question ends as a "否").
class RoadDeathTest : public RoadBattleTest {
protected:
    // Falls on the road; true once the world has ended at the title.
    bool FallOnTheRoad()
    {
        CharRecord& me = NewPlayerForTheRoad(kSeed);
        me.HP = me.MaxHP = 1;
        EXPECT_EQ(GetGame()->m_pRoster->CountPartyMembers(GetGame()->m_pRoster->PlayerIndex), 1);
        if (!TravelUntilABattle()) return false;
        seen.clear();
        FightToTheEnd(*GetGame()->m_pBattle);
        for (int tick = 0; tick < 100 && GetGame(); ++tick) {
            Tick();
            Pump();
        }
        return GetGame() == nullptr && frame->m_nMode == ModeNoGame;
    }

    static bool AskedToGoOn(const std::vector<std::string>& seen)
    {
        return std::count(seen.begin(), seen.end(), "ask 要繼續在這個世界探險嗎？") == 1;
    }
};

TEST_F(RoadDeathTest, NoToGoingOnAfterAFallOnTheRoadEndsTheWorld)
{
    yes = false;
    EXPECT_TRUE(FallOnTheRoad());
    EXPECT_TRUE(AskedToGoOn(seen));
}

TEST_F(RoadDeathTest, AnUnansweredQuestionAfterAFallOnTheRoadFailsAtOnce)
{
    answerFirst = [this](CWnd* dialog) {
        if (!dynamic_cast<CYesnoDlg*>(dialog)) return false;
        seen.push_back("ask " + platform_testing::CaptionText(dialog));
        return true;  // and no answer
    };
    testing::TestPartResultArray failures;
    bool ended = false;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ended = FallOnTheRoad();
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(AskedToGoOn(seen));
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    EXPECT_NE(message.find(u8"要繼續在這個世界探險嗎？"), std::string::npos) << message;
}

TEST_F(RoadBattleTest, ScreenshotsOfASpeechBalloonTheOrderSheetAndAShoutedOrder)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewPlayerForTheRoad(kSeed);
    CGame& game = *GetGame();
    const int player = game.m_pRoster->PlayerIndex;
    ASSERT_TRUE(TravelUntilABattle());
    CBattle& battle = *game.m_pBattle;
    ASSERT_TRUE(PictureAtThePrompt(battle, std::string(folder) + "/battle_balloon_scene.png"));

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
