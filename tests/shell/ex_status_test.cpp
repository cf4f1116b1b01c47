// The detailed status windows over hand-made adventurers, drawn from the
// generated art of the run folder: the marker and cells, the tabs and arrows
// by page and family, the new world's bare values, the caption when
// minimised, and the golden digests of the five pages.
//
// When a page's drawing or its art changes on purpose, look at the pages
// (tools/take_screenshots.sh), then put the digests this test prints into
// the table of GoldenPages.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/dib_surface.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/testing/dialog_probe.h"
#include "platform/win_types.h"
#include "resources/data_file_ids.h"
#include "shell/ex_status_pages.h"
#include "shell/ex_status_wnd.h"
#include "shell/status_wnd.h"
#include "shell/wnd_layout.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/run_data.h"
#include "tests/support/surface_digest.h"

using namespace platform;

namespace {

constexpr int kPlayer = 5;

TEST(ExStatusPages, AlignmentMarkerStandsByTheLeaningsSquareRoot)
{
    const struct {
        int32_t alignment[4];  // order, chaos, good, evil
        POINT at;
    } cases[] = {
        {{50, 50, 50, 50}, {230, 75}},
        {{100, 0, 100, 0}, {218, 63}},  // m 50, r 70: 35 x 18 / 50 = 12 up and left
        {{0, 100, 0, 100}, {242, 87}},
        {{100, 0, 50, 50}, {230, 57}},  // straight up, 18 pixels
        {{20, 80, 60, 40}, {227, 85}},  // m 30, r 31: 9 x 18 / 50 left, 29 x 18 / 50 down
    };
    for (const auto& c : cases) {
        const POINT at = CExStatusPages::AlignmentMarker(c.alignment);
        EXPECT_EQ(at.x, c.at.x) << c.alignment[0] << "/" << c.alignment[2];
        EXPECT_EQ(at.y, c.at.y) << c.alignment[0] << "/" << c.alignment[2];
    }
}

TEST(ExStatusPages, CellsStayOnTheirSheet)
{
    // Growth room: limit minus the ability's base value.
    const int rooms[][2] = {{41 - 40, 1}, {40 - 40, 0}, {35 - 40, 0}, {10, 9}, {11, 10}, {22, 20},
                            {100, 90}, {1000, 90}, {6, 5}};
    for (const auto& r : rooms) EXPECT_EQ(CExStatusPages::GrowthCell(r[0]), r[1]) << r[0];
    EXPECT_EQ(CStatusWnd::PowerLevel(120), 9);
    EXPECT_EQ(CStatusWnd::EvasionLevel(10), 0);
    EXPECT_EQ(CStatusWnd::EvasionLevel(3), 0);
    // A damaged record's values at the integer limits.
    EXPECT_EQ(CExStatusPages::GrowthCell(int64_t{INT_MAX} - INT_MIN), CExStatusPages::kLastGrowthCell);
    EXPECT_EQ(CExStatusPages::GrowthCell(int64_t{INT_MIN} - INT_MAX), 0);
    EXPECT_EQ(CStatusWnd::PowerLevel(INT_MAX), 9);
    EXPECT_EQ(CStatusWnd::PowerLevel(INT_MIN), 0);
    EXPECT_EQ(CStatusWnd::EvasionLevel(INT_MAX), 9);
    EXPECT_EQ(CStatusWnd::EvasionLevel(INT_MIN), 0);
}

class ExStatusTest : public FrameTest {
protected:
    void SetUp() override
    {
        LinkGameData();
        Start();
        EnterTown();
        roster = app->m_pGame->m_pRoster;
        app->m_pGame->m_pWorld->FreshWorld = 0;  // the first adventurer is made
        Make(kPlayer, "艾琳", 24, 1, 13);
        roster->Record(kPlayer).PartyLink = kPartyLeader;
        roster->PlayerIndex = kPlayer;
    }
    void TearDown() override
    {
        child.reset();
        popup.reset();
        FrameTest::TearDown();
    }

    CharRecord& Make(int index, const char* name, int age, int sex, int symbol)
    {
        CharRecord& c = roster->Record(index);
        std::memset(&c, 0, sizeof c);
        c.Id = index;
        c.Flags = CharFlagAlive;
        c.Age = age;
        c.Sex = sex;
        c.Symbol = symbol;
        c.BirthMonth = 3 + index % 9;
        c.BirthDay = 1 + index % 28;
        c.Father = c.Mother = c.Spouse = -1;
        c.PartyLink = -1;
        c.HomeTown = 2;
        c.CurrentTown = 2;
        c.House.State = -1;
        c.HP = c.MaxHP = 60;
        c.MP = c.MaxMP = 20;
        for (int i = 0; i < 4; ++i) {
            c.Ability[i] = 40 + 5 * i;
            c.AbilityLimit[i] = 70;
            c.Alignment[i] = 50;
        }
        for (ItemRecord& item : c.Items) item.Id = -1;
        for (int32_t& worn : c.Equipment) worn = -1;
        roster->SetName(index, name);
        roster->SetTitle(index, "旅人");
        return c;
    }

    void Arm(int index)
    {
        CharRecord& c = roster->Record(index);
        app->m_pGame->m_pItems->GetItemRecord(c.Items[0], 58);
        c.Equipment[PosWeapon] = 0;
        roster->RecalcCombatValues(index);
    }

    CExStatusPopupWnd& Popup(int character)
    {
        if (!popup) {
            popup = std::make_unique<CExStatusPopupWnd>();
            popup->m_nRow = WND_STATUS_POPUP;
            popup->m_nCaptionId = 136;
            layout.ById = 1;
            layout.CharacterId = character;
            EXPECT_EQ(popup->CreateFromLayout(&layout), 1);
        }
        layout.CharacterId = character;
        popup->Refresh();
        return *popup;
    }

    void Press(CExStatusPopupWnd& window, int id) { window.OnCommand(static_cast<WPARAM>(id), 0); }

    // The seven buttons as a text: tabs 1-5 then the arrows, each 'o' on,
    // '-' off, ' ' hidden.
    static std::string States(CExStatusPages& pages)
    {
        std::string s;
        for (int i = 0; i < 7; ++i) {
            CBitmapButton& b = pages.Button(i);
            s += i >= 5 && !b.IsWindowVisible() ? ' ' : b.IsWindowEnabled() ? 'o' : '-';
        }
        return s;
    }

    CCharRoster* roster = nullptr;
    CWndLayout layout;
    std::unique_ptr<CExStatusPopupWnd> popup;
    std::unique_ptr<CExStatusWnd> child;
};

TEST_F(ExStatusTest, TabsAndArrowsFollowThePageTheWorldAndTheFamily)
{
    for (int i = 0; i < 5; ++i) {
        CharRecord& c = Make(20 + i, "孩子", 10 + i, i % 2, 3);
        c.Mother = kPlayer;
    }
    Make(40, "阿德", 30, 0, 2);
    Make(41, "長子", 8, 0, 2).Father = 40;
    Make(42, "次女", 6, 1, 2).Father = 40;
    CExStatusPopupWnd& window = Popup(kPlayer);
    EXPECT_EQ(States(window), "-oooo  ");
    Press(window, ID_EXSTATUS_PAGE1 + 2);
    EXPECT_EQ(window.m_nPage, 2);
    EXPECT_EQ(States(window), "oo-oo-o");  // five children: rows 1-3, the next arrow on
    Press(window, ID_EXSTATUS_CHILD_DOWN);
    EXPECT_EQ(window.m_nChildScroll, 1);
    Press(window, ID_EXSTATUS_CHILD_DOWN);
    EXPECT_EQ(window.m_nChildScroll, 2);
    EXPECT_EQ(States(window), "oo-ooo-");
    Press(window, ID_EXSTATUS_CHILD_DOWN);  // nothing further
    EXPECT_EQ(window.m_nChildScroll, 2);
    Press(window, ID_EXSTATUS_CHILD_UP);
    EXPECT_EQ(States(window), "oo-oooo");
    Popup(40);  // two children: both arrows off, the scroll clamped
    EXPECT_EQ(window.m_nChildScroll, 0);
    EXPECT_EQ(States(window), "oo-oo--");
    Press(window, ID_EXSTATUS_PAGE1 + 3);
    EXPECT_EQ(States(window), "ooo-o  ");
    Press(window, ID_EXSTATUS_PAGE1 + 4);
    EXPECT_EQ(States(window), "oooo-  ");
    // The player's 12-year-old child: the page stays until page 0 is picked,
    // where every tab is off.
    Popup(22);
    EXPECT_EQ(window.m_nPage, 4);
    EXPECT_EQ(States(window), "oooo-  ");
    Press(window, ID_EXSTATUS_PAGE1);
    EXPECT_EQ(States(window), "-----  ");
    Popup(41);  // somebody else's child of 8 has the tabs
    EXPECT_EQ(States(window), "-oooo  ");
    // A new world offers no item pages.
    app->m_pGame->m_pWorld->FreshWorld = 1;
    Popup(kPlayer);
    EXPECT_EQ(States(window), "-oo--  ");
    Press(window, ID_EXSTATUS_PAGE1 + 1);
    EXPECT_EQ(States(window), "o-o--  ");
}

// The family page dates every relative whose record is there, the dead
// parents too; only a dead spouse and a record that is gone read "死亡".
TEST_F(ExStatusTest, TheFamilyPageDatesDeadParentsAndMarksOnlyADeadSpouseAndAGoneRecord)
{
    Make(30, "莉雅", 50, 1, 20).Flags |= CharFlagDead;  // born 6/3
    Make(31, "羅蘭", 27, 0, 6);                          // born 7/4
    Make(32, "小羅", 3, 0, 6);                           // born 8/5
    CExStatusPopupWnd& window = Popup(kPlayer);
    using Relative = CExStatusPages::Relative;
    const struct {
        int relative;
        Relative kind;
        bool dead;
        const char* text;
    } cases[] = {
        {30, Relative::Parent, true, " 6月 3日生  50歲"},
        {30, Relative::Parent, false, " 6月 3日生  50歲"},
        {-1, Relative::Parent, false, "死亡"},
        {36, Relative::Parent, false, "死亡"},  // an empty slot
        {31, Relative::Spouse, false, " 7月 4日生  27歲"},
        {31, Relative::Spouse, true, "死亡"},
        {32, Relative::Child, false, " 8月 5日生  3歲"},
        {32, Relative::Child, true, " 8月 5日生  3歲"},
    };
    roster->Record(36).Id = -1;
    for (const auto& c : cases) {
        if (c.relative >= 0) {
            int32_t& flags = roster->Record(c.relative).Flags;
            flags = c.dead ? flags | CharFlagDead : flags & ~CharFlagDead;
        }
        EXPECT_EQ(std::string(static_cast<const char*>(window.FamilyDates(c.relative, c.kind))), c.text)
            << c.relative << (c.dead ? " dead" : "");
    }
}

// Each ability's growth room is drawn as its own cell of the level sheet,
// however large.
TEST_F(ExStatusTest, TheGrowthCellsShowEachAbilitysRoomToItsLimit)
{
    CDibSurface levels;
    ASSERT_TRUE(levels.LoadBitmap(IDS_WP_LTILE, true));
    ASSERT_GE(levels.Height(), (CExStatusPages::kLastGrowthCell / 8 + 1) * 32);
    CharRecord& c = roster->Record(kPlayer);
    const int rooms[4] = {0, 5, 22, 60};
    const int cells[4] = {0, 4, 20, 54};
    for (int i = 0; i < 4; ++i) {
        c.Ability[i] = 30;
        c.AbilityLimit[i] = 30 + rooms[i];
    }
    CExStatusPopupWnd& window = Popup(kPlayer);
    window.m_nPage = 0;
    window.Refresh();
    const CDibSurface& page = *window.GetSurface();
    for (int i = 0; i < 4; ++i) {
        const int cell = cells[i];
        const int left = cell % 8 * 32, top = cell / 8 * 32;
        int drawn = 0, wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int pixel = levels.GetPixel(left + x, top + y);
                if (pixel == 0) continue;
                ++drawn;
                wrong += page.GetPixel(248 + x, 176 + 24 * i + y) != pixel;
            }
        EXPECT_GT(drawn, 0) << "cell " << cell;
        EXPECT_EQ(wrong, 0) << "ability " << i << ", cell " << cell;
    }
}

TEST_F(ExStatusTest, ANewWorldShowsTheAdventurerBareAndLeavesTheRosterAlone)
{
    Arm(kPlayer);
    const CharRecord before = roster->Record(kPlayer);
    ASSERT_GT(before.AttackPower, before.Ability[AbilityStrength] / 2);
    CExStatusPopupWnd& window = Popup(kPlayer);
    const CDibSurface& s = *window.GetSurface();
    CDibSurface background;
    ASSERT_TRUE(background.LoadBitmap(IDS_WI_STA00, true));
    auto differs = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += s.GetPixel(x, y) != background.GetPixel(x, y);
        return n;
    };
    EXPECT_GT(differs(13, 276, 45, 308), 0);  // the spear's icon
    app->m_pGame->m_pWorld->FreshWorld = 1;
    window.Refresh();
    EXPECT_EQ(differs(13, 276, 45, 308), 0);  // no equipment icons
    EXPECT_EQ(std::memcmp(&before, &roster->Record(kPlayer), sizeof before), 0);
}

TEST_F(ExStatusTest, AMinimisedChildWindowIsLabelledWithTheMembersName)
{
    child = std::make_unique<CExStatusWnd>();
    child->m_nRow = WND_EXSTATUS_FIRST;
    child->m_nResourceId = 136;
    ASSERT_EQ(child->CreateFromLayout(nullptr), 1);
    EXPECT_EQ(child->m_nCharacter, kPlayer);  // party slot 0
    child->OnSize(SIZE_MINIMIZED, 0, 0);
    EXPECT_EQ(std::string(static_cast<const char*>(child->GetWindowText())), "艾琳");
    child->OnSize(SIZE_RESTORED, CExStatusPages::kWidth, CExStatusPages::kHeight);
    EXPECT_EQ(std::string(static_cast<const char*>(child->GetWindowText())), "狀態");
}

// The five pages of fixture adventurers: alive and armed (pages 0, 1, 3, 4),
// dead, a child, a parent whose father is gone and whose mother has died,
// and one in battle with an order.
TEST_F(ExStatusTest, GoldenPages)
{
    testing_support::RequireGameFont();  // the picture holds texts in the game's font
    Arm(kPlayer);
    CharRecord& player = roster->Record(kPlayer);
    player.Gold = 12345;
    player.Flags |= CondPoison | CondAgilityUp;
    player.Alignment[0] = 80, player.Alignment[1] = 20, player.Alignment[2] = 35, player.Alignment[3] = 65;
    app->m_pGame->m_pItems->GetItemRecord(player.Items[9], 58);
    player.Items[9].StrengthenLevel = 2;
    std::strcpy(player.FatherName, "老艾");
    player.Father = -1;  // gone from the roster
    std::strcpy(player.MotherName, "莉雅");
    Make(30, "莉雅", 50, 1, 20).Flags |= CharFlagDead;  // dead, but dated
    player.Mother = 30;
    Make(31, "羅蘭", 27, 0, 6);
    player.Spouse = 31;
    Make(32, "小羅", 3, 0, 6).Mother = kPlayer;
    Make(33, "葛倫", 61, 0, 9).Flags |= CharFlagDead;
    Make(34, "米娜", 12, 1, 25);
    Make(35, "雷恩", 33, 0, 17);
    struct Shot {
        int character;
        int page;
        bool battle;
        const char* name;
        const char* digest;
    };
    const Shot shots[] = {
        {kPlayer, 0, false, "basic",
         "6ae4b0867c455eb91948c9e4afaac05eaae95de791778125fcb966237bf4dfd8"},
        {kPlayer, 1, false, "battle_values",
         "777a89b3b1236049b5e6357ffbae60b3b06f18bd20e6db4d4acb53ab87fe9e46"},
        {kPlayer, 2, false, "family",
         "c2b3e8243d1e10217516266c15ebc4b9f4f045a87814d3d74c0d3cdd7a77617d"},
        {kPlayer, 3, false, "items1",
         "1de1a6160552c339f19da2b4a96ea5dcb30c6d8aae65a635584119766514a43e"},
        {kPlayer, 4, false, "items2",
         "157ae3c7a1165b0c78c7995c5ae1dfeef06c7de24324216504dbcef883595d32"},
        {33, 0, false, "dead",
         "da6c892a75cbda468a3a6e0e947fadf7ffe74254d06c704952977015c9aa2aac"},
        {34, 0, false, "child",
         "e60144b6b9b8c4abd815b3c8283b3acce1c9c42ccb9cbaeeb7a9fa2f374b82c3"},
        {35, 0, true, "in_battle",
         "d6f5be2dba3fbe5eb31df66506eccc8300ae5aa50657ac6e8312dff4f9940ae3"},
    };
    roster->FighterStateOf(35).Command = 6;
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    for (const Shot& shot : shots) {
        frame->m_nMode = shot.battle ? ModeBattle : ModeTown;
        CExStatusPopupWnd& window = Popup(shot.character);
        window.m_nPage = shot.page;
        window.Refresh();
        const std::string digest = testing_support::SurfaceDigest(*window.GetSurface());
        EXPECT_EQ(digest, shot.digest) << shot.name << " now: " << digest;
        if (folder) {
            window.Invalidate(1);
            window.UpdateWindow();
            EXPECT_TRUE(platform_testing::SaveWindowPicture(&window, std::string(folder) + "/status_" + shot.name + ".png"));
        }
    }
    frame->m_nMode = ModeTown;
}

}  // namespace
