#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/system_metrics.h"
#include "platform/tool_bar.h"
#include "platform/window_styles.h"
#include "shell/window_manager.h"

#include "game/game.h"
#include "game/screen.h"
#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/native_names.h"
#include "platform/testing/frame_probe.h"
#include "platform/testing/window_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "tests/shell/frame_fixture.h"
#include "tests/shell/window_manager_double.h"
#include "tests/support/call_log.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/recording_message_box.h"

using namespace platform;

namespace {

class ClosingTest : public FrameTest {
protected:
    // Exits through the menu's command, ends the application and reads the
    // settings file it left.
    std::string ExitAndReadSettings()
    {
        frame->SendMessage(WM_COMMAND, ID_EXIT);
        Pump();
        app->ExitInstance();
        delete app;
        app = nullptr;
        return folder.ReadFile("vg95.ini");
    }
};

TEST_F(ClosingTest, ExitWithoutAWorldWritesEverySettingAndAsksNothing)
{
    Start();
    Tick();
    Pump();
    frame->m_pSoundManager->EnableMusic(0);
    frame->m_pSoundManager->m_bEffectsOn = 0;
    frame->m_wndToolBar.ShowWindow(false);
    frame->ShowStatusBar(false);
    testing_support::MessageBoxes().Reset();
    const std::string ini = ExitAndReadSettings();
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    for (const char* line : {"Music=0", "SE=0", "Movie=1", "ToolBar=0", "StatusBar=0", "ToolPalette=1", "Mall=1",
                             "[Settings]", "FrameWindowPos=0,"}) {
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
    }

    Start();
    EXPECT_EQ(frame->m_pSoundManager->m_bMusicOn, 0);
    EXPECT_EQ(frame->m_pSoundManager->m_bEffectsOn, 0);
    EXPECT_FALSE(frame->m_wndToolBar.IsWindowVisible());
    EXPECT_FALSE(frame->IsStatusBarVisible());
}

TEST_F(ClosingTest, AMaximisedFrameIsWrittenWithFlagsTwoAndComesBackMaximised)
{
    Start();
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    const std::string ini = ExitAndReadSettings();
    EXPECT_NE(ini.find("FrameWindowPos=2,3,"), std::string::npos) << ini;
    Start();
    EXPECT_TRUE(frame->IsZoomed());
}


// The texts of the boxes shown since the last reset that name the settings file.
std::vector<std::string> SettingsBoxes()
{
    std::vector<std::string> told;
    for (const auto& box : testing_support::MessageBoxes().boxes)
        if (box.text.find("vg95.ini") != std::string::npos) told.push_back(box.text);
    return told;
}

// Told at the opening, which the first tick shows.
const char kDamaged[] = "設定檔 vg95.ini 有損壞的地方，這次使用預設或最接近的設定：";

TEST_F(ClosingTest, SettingsBeyondTheirValuesAreHeldToThemAndWrittenSo)
{
    testing_support::MessageBoxes().Reset();
    Start("[Switch]\r\nMovie=99999999999999999999\r\nMusic=-5\r\nSE=7\r\nToolPalette=9\r\nMall=-1\r\n");
    Tick();
    EXPECT_EQ(frame->m_nMovieSize, 2);
    EXPECT_EQ(frame->m_pSoundManager->m_bMusicOn, 0);
    EXPECT_EQ(frame->m_pSoundManager->m_bEffectsOn, 1);
    EXPECT_EQ(frame->m_bPaletteWanted, 1);
    EXPECT_EQ(app->m_nWallpaper, 0);
    EXPECT_EQ(SettingsBoxes(),
              std::vector<std::string>{std::string(kDamaged) + "\nMall=0\nToolPalette=1\nMusic=0\nSE=1\nMovie=2"});
    const std::string ini = ExitAndReadSettings();
    for (const char* line : {"Movie=2\r\n", "Music=0\r\n", "SE=1\r\n", "ToolPalette=1\r\n", "Mall=0\r\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;

    // Written so, the file is sound again and nothing is told.
    testing_support::MessageBoxes().Reset();
    Start();
    Tick();
    EXPECT_TRUE(SettingsBoxes().empty());
    app->ExitInstance();
    delete app;
    app = nullptr;

    Start("[Switch]\r\nMovie=-3\r\nMall=12\r\n");
    Tick();
    EXPECT_EQ(frame->m_nMovieSize, 1);
    EXPECT_EQ(app->m_nWallpaper, 8);
}

TEST_F(ClosingTest, ADamagedSettingsFileIsToldOnceAtStartWithWhatIsUsedInstead)
{
    struct Case {
        const char* movie;  // the value of Movie, which may be 1 or 2
        int used;
        bool told;
    };
    const Case cases[] = {
        {"2", 2, false},          {" 0x2 ", 2, false},        {"+1", 1, false},        {"", 1, false},
        {"2147483647", 2, true},  {"-2147483648", 1, true},   {"-1", 1, true},         {"abc", 1, true},
        {"2abc", 1, true},        {"1.5", 1, true},           {"--2", 1, true},        {"0x", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movie);
        testing_support::MessageBoxes().Reset();
        Start(std::string("[Switch]\r\nMovie=") + c.movie + "\r\n");
        Tick();
        EXPECT_EQ(frame->m_nMovieSize, c.used);
        const std::vector<std::string> told = SettingsBoxes();
        if (c.told)
            EXPECT_EQ(told, std::vector<std::string>{std::string(kDamaged) + "\nMovie=" + std::to_string(c.used)});
        else
            EXPECT_TRUE(told.empty());
        app->ExitInstance();
        delete app;
        app = nullptr;
    }

    // Broken lines, a placement that isn't ten numbers, a value that isn't a
    // number and a line of a megabyte, all in one box; the game goes on with
    // the frame shown and the settings it could read.
    testing_support::MessageBoxes().Reset();
    Start("[Switch]\r\nMusic=0\r\nthis line has no value\r\nSE=on\r\nToolBar=" + std::string(1 << 20, '7')
          + "\r\n; a comment\r\n\r\n[Settings]\r\nFrameWindowPos=0,1,2\r\n" + std::string(1 << 20, 'x') + "\r\n");
    Tick();
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_FALSE(frame->IsZoomed());
    EXPECT_EQ(frame->m_pSoundManager->m_bMusicOn, 0);
    EXPECT_EQ(frame->m_pSoundManager->m_bEffectsOn, 1);
    EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible());
    EXPECT_EQ(SettingsBoxes(), std::vector<std::string>{std::string(kDamaged)
                                                        + "\nFrameWindowPos：預設的視窗位置\nToolBar=1\nSE=1"
                                                        + "\n另有 2 行無法讀懂，已略過。"});
    // Told at start only: the frame's later reads tell nothing more.
    testing_support::MessageBoxes().Reset();
    Tick();
    Pump();
    EXPECT_TRUE(SettingsBoxes().empty());
}

TEST_F(ClosingTest, TheSettingsLeftHalfWrittenByAKilledRunAreRemovedAtStart)
{
    folder.WriteFile("vg95.ini.new", "[Switch]\r\nMu");
    Start("[Switch]\r\nMovie=2\r\n");
    Tick();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "vg95.ini.new"));
    EXPECT_EQ(frame->m_nMovieSize, 2);
}

// A placement is exactly ten numbers: fewer, or anything after the tenth,
// and the frame opens at its default place with the damaged-settings box.
TEST_F(ClosingTest, APlacementThatIsNotExactlyTenNumbersIsIgnored)
{
    for (const char* position : {"0,1,-1,-1,-1,-1,33,44", "0,1,-1,-1,-1,-1,33,44,533,444,5",
                                 "0,1,-1,-1,-1,-1,33,44,533,444x", "0,1,-1,-1,-1,-1,33,44,533,444,",
                                 "0,1,-1,-1,-1,-1,33,44,533,444 and more"}) {
        SCOPED_TRACE(position);
        testing_support::MessageBoxes().Reset();
        Start(std::string("[Settings]\r\nFrameWindowPos=") + position + "\r\n");
        Tick();
        EXPECT_TRUE(frame->IsWindowVisible());
        EXPECT_FALSE(frame->IsZoomed());
        WINDOWPLACEMENT placement;
        ASSERT_TRUE(frame->GetWindowPlacement(&placement));
        EXPECT_FALSE(placement.rcNormalPosition.left == 33 && placement.rcNormalPosition.top == 44);
        EXPECT_EQ(SettingsBoxes(), std::vector<std::string>{std::string(kDamaged) + "\nFrameWindowPos：預設的視窗位置"});
        app->ExitInstance();
        delete app;
        app = nullptr;
    }
}

TEST_F(ClosingTest, APlacementThatWouldHideTheFrameShowsItNormally)
{
    for (const char* show : {"0", "12", "4294967295"}) {
        SCOPED_TRACE(show);
        testing_support::MessageBoxes().Reset();
        Start(std::string("[Settings]\r\nFrameWindowPos=0,") + show + ",-1,-1,-1,-1,10,20,630,470\r\n");
        Tick();
        EXPECT_TRUE(frame->IsWindowVisible());
        EXPECT_FALSE(frame->IsZoomed());
        EXPECT_EQ(SettingsBoxes(), std::vector<std::string>{std::string(kDamaged) + "\nFrameWindowPos：視窗照常顯示"});
        app->ExitInstance();
        delete app;
        app = nullptr;
    }
}

TEST_F(ClosingTest, AnyPlacementKeepsTheFrameWithinTheScreen)
{
    const char* positions[] = {
        "0,1,-1,-1,-1,-1,-2147483648,-2147483648,2147483647,2147483647",
        "0,1,-1,-1,-1,-1,2147483647,2147483647,-2147483648,-2147483648",
        "0,1,-1,-1,-1,-1,99999999999,-99999999999,99999999999,99999999999",
        "0,1,-1,-1,-1,-1,0,0,60000,60000",
        "0,1,-1,-1,-1,-1,5000,-5000,5640,-4520",
    };
    for (const char* position : positions) {
        SCOPED_TRACE(position);
        Start(std::string("[Settings]\r\nFrameWindowPos=") + position + "\r\n");
        WINDOWPLACEMENT placement;
        ASSERT_TRUE(frame->GetWindowPlacement(&placement));
        const RECT& r = placement.rcNormalPosition;
        // Wholly on the screen, the frame the window system adds included.
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_GT(r.right, r.left);
        EXPECT_GT(r.bottom, r.top);
        EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN));
        EXPECT_LE(r.bottom, GetSystemMetrics(SM_CYSCREEN));
        RECT window;
        frame->GetWindowRect(&window);
        EXPECT_EQ(window.left, r.left);
        EXPECT_EQ(window.top, r.top);
        app->ExitInstance();
        delete app;
        app = nullptr;
    }
}

// With no place kept, the frame opens at its default size where the screen
// has room for it; on a screen no larger than that size it is brought within
// the screen, so that its status bar shows.
TEST_F(ClosingTest, WithoutAPlaceTheFrameOpensWithinTheScreen)
{
    Start();
    Tick();
    Pump();
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(frame->GetWindowPlacement(&placement));
    const RECT& r = placement.rcNormalPosition;
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(r.bottom, GetSystemMetrics(SM_CYSCREEN));
}

// The place is the window's frame, its title bar included: a frame that
// filled an 800 x 600 screen comes back with its title bar at the screen's
// top, its client under it, and is written back as it came.
TEST_F(ClosingTest, AFramePlaceIsTheWindowsFrameTitleBarIncluded)
{
    Start("[Settings]\r\nFrameWindowPos=0,1,-1,-1,-1,-1,0,0,800,600\r\n");
    Tick();
    Pump();
    ASSERT_GE(GetSystemMetrics(SM_CXSCREEN), 800);
    ASSERT_GE(GetSystemMetrics(SM_CYSCREEN), 600);
    RECT window;
    frame->GetWindowRect(&window);
    EXPECT_EQ(window.left, 0);
    EXPECT_EQ(window.top, 0);
    POINT client{0, 0};
    frame->ClientToScreen(&client);
    EXPECT_GT(client.y, 0);  // the title bar above it, on the screen
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(frame->GetWindowPlacement(&placement));
    EXPECT_TRUE((placement.rcNormalPosition == RECT{0, 0, 800, 600}));
    const std::string ini = ExitAndReadSettings();
    EXPECT_NE(ini.find("FrameWindowPos=0,1,-1,-1,-1,-1,0,0,800,600"), std::string::npos) << ini;
}

TEST_F(ClosingTest, SettingsThatCantBeKeptAreSaidOnceWithTheFileAndWhyAndTheGameGoesOn)
{
    const std::string notAFile = "設定檔 vg95.ini 不是一般的檔案，這次使用預設的設定。";
    const std::string where = "無法寫入設定檔 " + platform::NativeToCp950(folder.Path().string()) + "/vg95.ini：";
    const std::string lost = "。\n這次的設定沒有保存。";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string atStart;  // the box at start, or none
        std::string atExit;   // the box at exit, or none
        rlim_t room = 0;      // the most a file may hold at exit, or 0: as much as it likes
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(folder.Path() / "vg95.ini"); }, notAFile, ""},
        {"a FIFO", [&] { ::mkfifo((folder.Path() / "vg95.ini").c_str(), 0600); }, notAFile, ""},
        {"read-only",
         [&] {
             folder.WriteFile("vg95.ini", "[Switch]\r\nMall=2\r\n");
             std::filesystem::permissions(folder.Path() / "vg95.ini", std::filesystem::perms::owner_read);
         },
         "", where + "檔案是唯讀的" + lost},
        {"no room", [&] { folder.WriteFile("vg95.ini", "[Switch]\r\nMall=2\r\n"); }, "",
         where + "檔案超過了系統允許的大小" + lost, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path() / "vg95.ini");
        c.make();
        testing_support::MessageBoxes().Reset();
        Start();
        EXPECT_TRUE(frame->IsWindowVisible());
        std::vector<std::string> told;
        // The settings' boxes (the pictures' may come too, where the data isn't).
        for (const auto& box : testing_support::MessageBoxes().boxes)
            if (box.text.find("vg95.ini") != std::string::npos) told.push_back(box.text);
        EXPECT_EQ(told, c.atStart.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.atStart});
        EXPECT_EQ(app->m_nWallpaper, c.atStart.empty() ? 2 : 1);
        testing_support::MessageBoxes().Reset();
        frame->SendMessage(WM_COMMAND, ID_EXIT);
        Pump();
        {
            std::optional<testing_support::FileSizeLimit> full;
            if (c.room) full.emplace(c.room);
            app->ExitInstance();
        }
        delete app;
        app = nullptr;
        told.clear();
        for (const auto& box : testing_support::MessageBoxes().boxes) told.push_back(box.text);
        EXPECT_EQ(told, c.atExit.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.atExit});
    }
    EXPECT_EQ(folder.ReadFile("vg95.ini"), "[Switch]\r\nMall=2\r\n");
}

TEST_F(ClosingTest, ClosingAWorldAsksAndNoGoesBackToTheGame)
{
    Start();
    EnterTown();
    testing_support::ManagerScript& script = testing_support::WindowManagerScript();
    // Outside town the yes/no row asks (in town the player may save first).
    frame->SetMode(ModeDungeon);
    CGame* world = app->m_pGame;
    script.Reset();
    testing_support::CallLog().clear();
    script.modalResults = {IDCANCEL};
    EXPECT_EQ(frame->QueryClose(0), 0);
    EXPECT_EQ(Count("OpenWindow(18,0,0)"), 1);
    ASSERT_EQ(script.captions.size(), 1u);
    EXPECT_EQ(script.captions[0], "強迫結束遊戲。");
    EXPECT_EQ(frame->m_nMode, ModeDungeon);
    EXPECT_EQ(app->m_pGame, world);

    script.modalResults = {IDOK};
    EXPECT_EQ(frame->QueryClose(0), 1);
    EXPECT_EQ(app->m_pGame, nullptr);
    EXPECT_EQ(frame->m_nMode, ModeNoGame);
}

TEST_F(ClosingTest, APaletteClosedByThePlayerStaysClosedUntilItsCommand)
{
    Start();
    EnterTown();
    ASSERT_TRUE(frame->m_wndToolPalette.IsWindowVisible());
    frame->SendMessage(WM_COMMAND, ID_TOOL_PALETTE);
    EXPECT_FALSE(frame->m_wndToolPalette.IsWindowVisible());
    delete app->m_pGame;
    ExitAndReadSettings();

    Start();
    EnterTown();
    EXPECT_FALSE(frame->m_wndToolPalette.IsWindowVisible());
    frame->SendMessage(WM_COMMAND, ID_TOOL_PALETTE);
    EXPECT_TRUE(frame->m_wndToolPalette.IsWindowVisible());
    EXPECT_EQ(frame->m_bPaletteWanted, 1);
}

// A bar's state as the placement block keeps it: the tool bar's at byte 44,
// the palette's at byte 88.
struct BarSlot {
    uint32_t barStyle, floating, windowStyle;
    int32_t unused[4];
    RECT rect;
};
static_assert(sizeof(BarSlot) == 44);
constexpr size_t kToolBarAt = 44;
constexpr size_t kPaletteAt = 88;

BarSlot ReadSlot(const WindowPlacements& block, size_t offset)
{
    BarSlot slot;
    std::memcpy(&slot, reinterpret_cast<const char*>(&block) + offset, sizeof slot);
    return slot;
}

void WriteSlot(WindowPlacements& block, size_t offset, const BarSlot& slot)
{
    std::memcpy(reinterpret_cast<char*>(&block) + offset, &slot, sizeof slot);
}

TEST_F(ClosingTest, TheBarsGoIntoTheSavedLayoutAndComeBackFromIt)
{
    Start();
    EnterTown();
    WindowPlacements& block = *Manager()->m_pPlacements;
    BarSlot sevens{};
    for (int32_t& word : sevens.unused) word = 7;
    WriteSlot(block, kToolBarAt, sevens);
    frame->m_wndToolBar.DockAt(CBRS_ALIGN_LEFT);
    frame->m_wndToolPalette.FloatAt(POINT{300, 200});
    Pump();
    ASSERT_EQ(frame->CollectWindowLayout(), &block);
    EXPECT_EQ(block.slots[WND_INFO].flags, kPlacementNotOpen);  // the manager's part: no window open
    const BarSlot bar = ReadSlot(block, kToolBarAt);
    EXPECT_EQ(bar.barStyle & CBRS_ALIGN_ANY, CBRS_ALIGN_LEFT);
    EXPECT_EQ(bar.floating, 0u);
    EXPECT_EQ(bar.windowStyle, WS_VISIBLE);
    EXPECT_GT(bar.rect.bottom - bar.rect.top, bar.rect.right - bar.rect.left);  // upright at the left
    for (int32_t word : bar.unused) EXPECT_EQ(word, 7);  // left alone
    const BarSlot palette = ReadSlot(block, kPaletteAt);
    EXPECT_EQ(palette.floating, 1u);
    EXPECT_EQ(palette.windowStyle, WS_VISIBLE);
    EXPECT_EQ(palette.rect.left, 300);
    EXPECT_EQ(palette.rect.top, 200);

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const struct {
        const char* what;
        BarSlot toolBar, palette;
        bool barShown, barFloats;
        uint32_t side;
        bool paletteShown;
    } cases[] = {
        {"docked at the right", {CBRS_ALIGN_RIGHT, 0, WS_VISIBLE, {}, {0, 0, 40, 300}},
         {CBRS_ALIGN_TOP | CBRS_FLOATING, 1, WS_VISIBLE, {}, {40, 50, 140, 200}}, true, false, CBRS_ALIGN_RIGHT, true},
        {"docked at the bottom", {CBRS_ALIGN_BOTTOM, 0, WS_VISIBLE, {}, {0, 0, 300, 40}},
         {0, 1, 0, {}, {40, 50, 140, 200}}, true, false, CBRS_ALIGN_BOTTOM, false},
        {"no side: the top", {0, 0, WS_VISIBLE | 0x40000000, {}, {0, 0, 300, 40}},
         {0, 1, 0, {}, {}}, true, false, CBRS_ALIGN_TOP, false},
        {"floating off the screen", {CBRS_ALIGN_TOP | CBRS_FLOATING, 1, WS_VISIBLE, {}, {screenWidth + 500, -80, screenWidth + 800, -40}},
         {0, 1, 0, {}, {}}, true, true, CBRS_ALIGN_TOP, false},
        {"hidden", {CBRS_ALIGN_LEFT, 0, 0, {}, {0, 0, 40, 300}}, {0, 1, 0, {}, {}}, false, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frame->m_wndToolBar.DockAt(CBRS_ALIGN_TOP);
        frame->m_wndToolBar.ShowWindow(true);
        frame->m_bPalettePlaced = 0;
        WriteSlot(block, kToolBarAt, c.toolBar);
        WriteSlot(block, kPaletteAt, c.palette);
        frame->RestoreWindowLayout();
        EXPECT_EQ(frame->m_wndToolBar.IsWindowVisible(), c.barShown);
        if (c.barShown) {
            EXPECT_EQ(frame->m_wndToolBar.IsFloating(), c.barFloats);
            EXPECT_EQ(frame->m_wndToolBar.GetBarStyle() & CBRS_ALIGN_ANY, c.side);
        }
        if (c.barFloats) {
            RECT r;
            frame->m_wndToolBar.GetWindowRect(&r);
            EXPECT_GE(r.top, 0);
            EXPECT_LE(r.left, screenWidth);
        }
        EXPECT_EQ(frame->m_bPaletteWanted, c.paletteShown ? 1 : 0);
        EXPECT_EQ(frame->m_bPalettePlaced, c.paletteShown ? 1 : 0);
        if (c.paletteShown) {
            RECT r;
            frame->m_wndToolPalette.GetWindowRect(&r);
            EXPECT_EQ(r.left, c.palette.rect.left);
            EXPECT_EQ(r.top, c.palette.rect.top);
        }
    }
}

// The end of the session can't wait for an answer: the world ends as it was
// last saved, without a question, and every setting is written as a closing
// writes it. A session that goes on changes nothing.
// Under a window manager that frames its windows (a title bar of 20, borders
// of 1, 1 and 5, told only once a window is on the screen), the palette's
// place saved is its frame's and comes back exactly, load after load, with
// its client area inside that frame; and so in a program whose palette was
// never on the screen before the load.
TEST_F(ClosingTest, ThePalettesPlaceComesBackExactlyUnderAFramingWindowManager)
{
    const platform_testing::FramedWindows framed(1, 20, 1, 5);
    const auto expectPlace = [this](int left, int top) {
        RECT place;
        frame->m_wndToolPalette.GetWindowRect(&place);
        EXPECT_EQ(place.left, left);
        EXPECT_EQ(place.top, top);
        int x = 0, y = 0;
        ASSERT_TRUE(platform_testing::PaletteClientOrigin(&x, &y));
        EXPECT_EQ(x, left + 1);
        EXPECT_EQ(y, top + 20);
    };
    Start();
    EnterTown();
    Pump();
    frame->m_wndToolPalette.FloatAt(POINT{201, 227});  // where the player put it
    Pump();
    expectPlace(201, 227);
    WindowPlacements& block = *Manager()->m_pPlacements;
    for (int load = 1; load <= 5; ++load) {
        SCOPED_TRACE(load);
        frame->CollectWindowLayout();
        const BarSlot saved = ReadSlot(block, kPaletteAt);
        EXPECT_EQ(saved.rect.left, 201);
        EXPECT_EQ(saved.rect.top, 227);
        // The load dialog's modal mode hides the palette; the loaded layout
        // places it and the town shows it.
        frame->SetMode(ModeModal);
        Pump();
        frame->RestoreWindowLayout();
        frame->SetMode(ModeTown);
        Pump();
        expectPlace(201, 227);
    }
    const BarSlot saved = ReadSlot(block, kPaletteAt);
    delete app->m_pGame;
    ExitAndReadSettings();

    Start();
    LinkGameData();
    Tick();
    Pump();
    testing_support::MessageBoxes().Reset();
    new CGame(app, frame);
    WriteSlot(*Manager()->m_pPlacements, kPaletteAt, saved);
    frame->RestoreWindowLayout();
    frame->SetMode(ModeTown);
    Pump();
    expectPlace(201, 227);
}

TEST_F(ClosingTest, TheSessionsEndAsksNothingEndsTheWorldUnsavedAndWritesEverySetting)
{
    Start();
    EnterTown();
    testing_support::ManagerScript& script = testing_support::WindowManagerScript();
    script.Reset();
    frame->m_pSoundManager->EnableMusic(0);
    frame->m_wndToolBar.ShowWindow(false);
    frame->SendMessage(WM_ENDSESSION, 0);
    EXPECT_NE(app->m_pGame, nullptr);
    EXPECT_NE(frame->GetSafeHwnd(), nullptr);

    frame->SendMessage(WM_ENDSESSION, 1);
    EXPECT_EQ(app->m_pGame, nullptr);
    EXPECT_EQ(frame->GetSafeHwnd(), nullptr);  // closed; the end hook deletes it
    EXPECT_TRUE(script.captions.empty());
    EXPECT_EQ(Count("OpenWindow(18,0,0)"), 0);
    std::vector<std::string> told;
    for (const auto& box : testing_support::MessageBoxes().boxes) told.push_back(box.text);
    EXPECT_EQ(told, std::vector<std::string>{});
    app->ExitInstance();
    delete app;
    app = nullptr;
    const std::string ini = folder.ReadFile("vg95.ini");
    for (const char* line : {"Music=0", "SE=", "Movie=1", "ToolBar=0", "StatusBar=1", "ToolPalette=1", "Mall=1",
                             "[Settings]", "FrameWindowPos="}) {
        EXPECT_NE(ini.find(line), std::string::npos) << line << "\n" << ini;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".VGP") << entry.path();
}

}  // namespace
