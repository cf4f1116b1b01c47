// The frame's wallpaper on screen: its colours follow the game's palette, and
// when they change the whole client area shows the new look, not only the
// part a closed window uncovers.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/graphics_manager.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/testing/frame_probe.h"
#include "platform/wait.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "tests/shell/frame_fixture.h"

using namespace platform;

namespace {

// The palette the death's ending takes (its first picture's).
constexpr unsigned kEndingPicture = 530;
constexpr int kEndingSlot = 5;

class WallpaperTest : public FrameTest {
protected:
    // Paints what is marked, and what that painting marks in turn: a pass
    // of the message loop each, a few deep.
    static void Settle()
    {
        for (int pass = 0; pass < 4; ++pass) Pump();
    }
};

TEST_F(WallpaperTest, ANewPaletteRepaintsTheWholeWallpaperWhenAWindowClosesOverIt)
{
    LinkGameData();
    Start("[Switch]\r\nMall=1\r\n");
    CMDIChildWnd child;
    ASSERT_TRUE(child.Create("狀態", WS_CAPTION, RECT{200, 150, 400, 300}, frame));
    child.ShowWindow(SW_SHOW);
    frame->Invalidate();
    frame->UpdateWindow();
    Settle();
    const POINT corner{6, 6};  // far from the window
    const uint32_t before = platform_testing::MainClientShownPixel(corner.x, corner.y);

    CGraphicsManager* graphics = CGraphicsManager::Instance();
    ASSERT_NE(graphics, nullptr);
    ASSERT_TRUE(graphics->LoadPalette(kEndingPicture, kEndingSlot, true));
    graphics->SetCurrentPalette(kEndingSlot);
    child.DestroyWindow();  // uncovers its part of the client only
    Settle();
    const uint32_t shown = platform_testing::MainClientShownPixel(corner.x, corner.y);

    frame->Invalidate();
    frame->UpdateWindow();
    Settle();
    const uint32_t repainted = platform_testing::MainClientShownPixel(corner.x, corner.y);
    ASSERT_NE(repainted, before) << "the ending's palette changes the wallpaper there";
    EXPECT_EQ(shown, repainted);
}

}  // namespace
