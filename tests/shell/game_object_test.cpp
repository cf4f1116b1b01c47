// The game object's shared pictures: loaded with the world, freed with it.
#include <gtest/gtest.h>

#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "base/dib.h"
#include "game/game.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/recording_message_box.h"

namespace {

TEST_F(FrameTest, TheGameObjectHoldsTheSharedPicturesWhileItLives)
{
    Start();
    testing_support::MessageBoxes().Reset();
    EnterTown();
    CGame& game = *app->m_pGame;
    struct Size {
        int width, height;
    };
    // Marks, level cells 0-90, window icons, the status card and the item icon sheets.
    const Size sizes[6] = {{256, 32}, {256, 384}, {256, 32}, {200, 120}, {512, 608}, {512, 288}};
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(game.m_pSurface[i], nullptr) << i;
        EXPECT_EQ(game.m_pSurface[i]->Width(), sizes[i].width) << CGame::kSurfacePictures[i];
        EXPECT_EQ(game.m_pSurface[i]->Height(), sizes[i].height) << CGame::kSurfacePictures[i];
    }
    for (void* bitmap : game.m_pStatusBitmap) {
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(static_cast<const BITMAPINFOHEADER*>(bitmap)->biWidth, 280);
    }
    EXPECT_EQ(game.m_pVisualSurface, nullptr);  // no picture window yet
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    delete app->m_pGame;
    EXPECT_EQ(app->m_pGame, nullptr);
}

TEST_F(FrameTest, AMissingSharedPictureIsReportedAndLeavesAnEmptySurface)
{
    Start();
    Tick();
    Pump();
    testing_support::MessageBoxes().Reset();
    new CGame(app, frame);  // no data files in this folder
    CGame& game = *app->m_pGame;
    ASSERT_NE(game.m_pSurface[0], nullptr);
    EXPECT_EQ(game.m_pSurface[0]->Width(), 0);
    EXPECT_EQ(game.m_pStatusBitmap[0], nullptr);
    const auto& boxes = testing_support::MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 6u);  // one for each picture; the status pages are read quietly
    EXPECT_EQ(boxes[0].text, "檔案讀取失敗 = res\\wp_light.bmh");
}

}  // namespace
