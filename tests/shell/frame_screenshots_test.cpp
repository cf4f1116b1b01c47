// A picture of the frame in town with the game's windows open: the picture
// window, the information and map windows and the status cards of a party
// of three; and one of an item's explanation popup. Taken only when
// VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/char_roster.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/wnd.h"
#include "shell/base_child_wnd.h"
#include "shell/explanation_wnd.h"
#include "shell/info_wnd.h"
#include "shell/map_wnd.h"
#include "shell/status_wnd.h"
#include "shell/visual_wnd.h"
#include "shell/wnd_layout.h"
#include "tests/shell/frame_fixture.h"

namespace {

// Builds a small world by writing straight into the roster and town records, then opens the real
// windows on it and saves one picture. Without VG95_SCREENSHOTS the test is skipped before
// anything is started, so ordinary runs do no work here.
TEST_F(FrameTest, ScreenshotOfTheTownWindows)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    LinkGameData();  // the palettes too
    Start();
    EnterTown();
    CGame& game = *app->m_pGame;
    CCharRoster& roster = *game.m_pRoster;
    const struct {
        int index;
        const char* name;
        int symbol, age, sex, hp, maxHp, mp, maxMp;
        int flags;
    } members[] = {
        {5, "艾琳", 12, 24, 1, 88, 96, 30, 42, 0},
        {7, "巴德", 1, 35, 0, 20, 110, 0, 0, CondPoison},
        {9, "小龍", 8, 14, 0, 40, 52, 12, 20, CondAgilityUp},
    };
    for (const auto& m : members) {
        CharRecord& c = roster.Record(m.index);
        c.Id = m.index;
        c.Flags = CharFlagAlive | m.flags;
        // Record 5 leads; 7 and 9 hold the leader's index as their link, which puts them in the
        // same party. A changed leader index has to be changed here and in PlayerIndex below.
        c.PartyLink = m.index == 5 ? kPartyLeader : 5;
        c.CurrentTown = 2;
        c.TownStanding[2] = 64;
        c.Symbol = m.symbol;
        c.Age = m.age;
        c.Sex = m.sex;
        c.HP = m.hp;
        c.MaxHP = m.maxHp;
        c.MP = m.mp;
        c.MaxMP = m.maxMp;
        roster.SetName(m.index, m.name);
    }
    roster.PlayerIndex = 5;
    // Four nations' influence in tenths, so 620 stands for 62.0. Town 2 is used because it is the
    // CurrentTown set for the three members above.
    const int influence[4] = {620, 300, 150, 480};
    std::copy(influence, influence + 4, game.m_pTowns->Town(2).Influence);
    game.m_pTowns->Town(2).Population = 3180;

    std::vector<std::unique_ptr<CBaseChildWnd>> windows;
    // The row and resource id must be set before CreateFromLayout, which gets no layout here to
    // take them from. Once created, a window belongs to the vector, which deletes it when the test
    // body ends, before the fixture's TearDown.
    auto open = [&](CBaseChildWnd* window, int row, int resource, int x, int y) {
        window->m_nRow = row;
        window->m_nResourceId = resource;
        ASSERT_EQ(window->CreateFromLayout(nullptr), 1);
        window->SetWindowPos(x, y);
        windows.emplace_back(window);
    };
    auto* picture = new CVisualWnd;
    open(picture, WND_VISUAL, 132, 0, 0);
    picture->FadeToFrame();
    open(new CInfoWnd, WND_INFO, 135, 640, 0);
    open(new CMapWnd, WND_MAP, 134, 640, 130);
    // Cards stand side by side at x = 0, 212 and 424, each with a window row of its own counted up
    // from WND_STATUS_FIRST.
    for (int slot = 0; slot < 3; ++slot) open(new CStatusWnd, WND_STATUS_FIRST + slot, 133, slot * 212, 360);
    Pump();
    frame->ForceRepaint();  // the palette as when the program is active
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/frame_town.png"));
}

TEST_F(FrameTest, ScreenshotOfAnItemsExplanation)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    LinkGameData();
    Start();
    EnterTown();
    ItemRecord spear;
    app->m_pGame->m_pItems->GetItemRecord(spear, 58);
    spear.StrengthenLevel = 1;
    spear.Enhancement[0] = 4;
    spear.Enhancement[2] = 2;
    bool saved = false;
    // The picture has to be taken from inside the popup's wait: by the time CreateFromLayout
    // returns the wait is over. The hook runs at every recorded wait, so the cast picks out the
    // explanation window, and saved stays false if it was never found.
    waits.onWait = [&] {
        for (CWnd* window : platform_testing::VisibleTopLevelWindows()) {
            if (dynamic_cast<CExplanationWnd*>(window))
                saved = platform_testing::SaveWindowPicture(window, std::string(folder) + "/explanation.png");
        }
    };
    CWndLayout layout;
    // The layout carries the address of the local record, so the strengthened copy is what gets
    // explained, not the catalog's entry. The spear must outlive the popup.
    layout.Pointer = &spear;
    layout.Id = spear.Id;
    auto* popup = new CExplanationWnd;
    popup->m_nRow = WND_EXPLANATION;
    popup->CreateFromLayout(&layout);
    delete popup;
    EXPECT_TRUE(saved);
}

}  // namespace
