// The minstrel in a new world's town, opened as the tavern opens him and
// driven by the game object's per-tick hook, one tick at a time: the lines
// of a legend and how long each stands, the formatted lines, the main window
// closed to input while he sings, and the return to town when the song is
// over; and his picture for tools/take_screenshots.sh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "shell/minstrel.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"
#include "tests/shell/program/new_game_fixture.h"

namespace {

class MinstrelTest : public NewGameTest {
protected:
    // A book of legends of one entry.
    void OneLegend(int kind, const char* hero = "", int nation = 0, int monster = -1)
    {
        CGame& game = *GetGame();
        game.ResetLegends();
        game.AddLegendEntry(kind);
        game.SetLegendText(hero);
        game.SetLegendNation(nation);
        game.SetLegendMonster(monster);
    }

    CMinstrel* Open()
    {
        frame->SetMode(ModeMinstrel);
        CWndLayout layout;
        auto* minstrel = dynamic_cast<CMinstrel*>(Manager()->OpenWindow(WND_MINSTREL, &layout));
        EXPECT_NE(minstrel, nullptr);
        return minstrel;
    }

    struct Sung {
        std::string line;
        int ticks;
    };

    // Ticks until the frame is back in town: each line with the ticks it
    // stood (the tick that shows it counts).
    std::vector<Sung> SingToTheEnd(CMinstrel* minstrel)
    {
        std::vector<Sung> sung;
        std::string shown;
        for (int tick = 0; tick < 20000 && frame->m_nMode == ModeMinstrel; ++tick) {
            EXPECT_FALSE(frame->IsWindowEnabled());
            GetGame()->OnTick();
            if (frame->m_nMode != ModeMinstrel) break;
            const std::string now = static_cast<const char*>(minstrel->m_strLine);
            if (sung.empty() || now != shown || minstrel->m_nLine != static_cast<int>(sung.size())) {
                sung.push_back(Sung{now, 0});
                shown = now;
            }
            ++sung.back().ticks;
        }
        return sung;
    }
};

TEST_F(MinstrelTest, SingsALegendLineByLineAndReturnsToTown)
{
    NewWorld(7);
    ASSERT_NE(GetGame(), nullptr);
    OneLegend(LegendTower);
    CMinstrel* minstrel = Open();
    ASSERT_NE(minstrel, nullptr);
    EXPECT_EQ(std::string(static_cast<const char*>(minstrel->GetWindowText())), "吟遊詩人");
    const std::vector<Sung> sung = SingToTheEnd(minstrel);
    ASSERT_EQ(sung.size(), 8u);
    EXPECT_EQ(sung[0].line, "那是很久以前在地極發生的事情，");
    EXPECT_EQ(sung[4].line, "都無法撼動它。");
    EXPECT_EQ(sung[4].ticks, 96);  // 14 bytes: 4 x 14 + 40
    for (const Sung& s : sung) EXPECT_EQ(s.ticks, 4 * static_cast<int>(s.line.size()) + 40) << s.line;
    EXPECT_EQ(frame->m_nMode, ModeTown);
    Pump();
    EXPECT_EQ(Manager()->GetOpenWindow(WND_MINSTREL), nullptr);
    EXPECT_TRUE(frame->IsWindowEnabled());
}

TEST_F(MinstrelTest, FormattedLinesNameTheHeroTheMonsterAndTheNations)
{
    NewWorld(7);
    ASSERT_NE(GetGame(), nullptr);
    CGame& game = *GetGame();
    {
        OneLegend(LegendDestroyerDefeated, "八個大字的勇者名");  // 8 characters, 16 bytes
        CMinstrel* minstrel = Open();
        ASSERT_NE(minstrel, nullptr);
        for (int i = 0; i < 8; ++i) ASSERT_EQ(minstrel->TellNextLine(), 1);
        EXPECT_EQ(std::string(static_cast<const char*>(minstrel->m_strLine)), "八個大字的勇者名，開戰。");
        EXPECT_EQ(minstrel->m_nCountdown, 136);
        Manager()->CloseWindow(WND_MINSTREL);
        Pump();
    }
    {
        OneLegend(LegendDemonSlain, "艾琳", 1, 1047);
        CMinstrel* minstrel = Open();
        ASSERT_NE(minstrel, nullptr);
        for (int i = 0; i < 7; ++i) ASSERT_EQ(minstrel->TellNextLine(), 1);
        const std::string monster = static_cast<const char*>(game.m_pBattle->GetParticipantName(1047));
        ASSERT_FALSE(monster.empty());
        EXPECT_EQ(std::string(static_cast<const char*>(minstrel->m_strLine)), "挺立在" + monster + "之前。");
        Manager()->CloseWindow(WND_MINSTREL);
        Pump();
    }
    {
        // The seventh line of the dying king's song ends in a pair of the
        // code page's user-defined area; it is sung and drawn like any other.
        OneLegend(LegendDyingKing, "艾琳");
        CMinstrel* minstrel = Open();
        ASSERT_NE(minstrel, nullptr);
        for (int i = 0; i < 7; ++i) ASSERT_EQ(minstrel->TellNextLine(), 1);
        EXPECT_EQ(std::string(static_cast<const char*>(minstrel->m_strLine)), "艾琳\x81\x42");
        EXPECT_EQ(minstrel->Refresh(), 1);
        Manager()->CloseWindow(WND_MINSTREL);
        Pump();
    }
    frame->SetMode(ModeTown);
}

TEST_F(MinstrelTest, WithoutAnyLegendTheSongIsOverAtOnce)
{
    NewWorld(7);
    ASSERT_NE(GetGame(), nullptr);
    GetGame()->ResetLegends();
    CMinstrel* minstrel = Open();
    ASSERT_NE(minstrel, nullptr);
    EXPECT_EQ(minstrel->m_nEntry, -1);
    EXPECT_TRUE(SingToTheEnd(minstrel).empty());
    EXPECT_EQ(frame->m_nMode, ModeTown);
    Pump();
    EXPECT_EQ(Manager()->GetOpenWindow(WND_MINSTREL), nullptr);
}

TEST_F(MinstrelTest, ScreenshotOfTheMinstrelSinging)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    NewWorld(7);
    ASSERT_NE(GetGame(), nullptr);
    OneLegend(LegendDisaster, "艾琳", 2);
    CMinstrel* minstrel = Open();
    ASSERT_NE(minstrel, nullptr);
    for (int i = 0; i < 10; ++i) minstrel->TellNextLine();
    minstrel->Refresh();
    minstrel->Invalidate(1);
    minstrel->UpdateWindow();
    EXPECT_TRUE(platform_testing::SaveWindowPicture(minstrel, std::string(folder) + "/minstrel.png"));
    Manager()->CloseWindow(WND_MINSTREL);
    Pump();
    frame->SetMode(ModeTown);
}

}  // namespace
