// The opening popup on screen: the picture drawn through the surface, the
// opening's palette slot and the popup's own painting, as the player sees it;
// and the frame holding the keyboard once it is gone.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/dib.h"
#include "base/graphics_manager.h"
#include "base/memory_block.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/load_data_dlg.h"
#include "shell/start_popup_wnd.h"
#include "shell/wnd_layout.h"
#include "tests/shell/frame_fixture.h"

namespace {

uint32_t Rgb(const platform::RGBQUAD& c) { return (uint32_t(c.rgbRed) << 16) | (uint32_t(c.rgbGreen) << 8) | c.rgbBlue; }

TEST_F(FrameTest, TheOpeningPopupShowsThePictureInItsOwnColours)
{
    LinkGameData();
    Start();
    void* dib = LoadDibFromSource(211, true);
    ASSERT_NE(dib, nullptr);
    const auto& header = *static_cast<const BITMAPINFOHEADER*>(dib);
    ASSERT_EQ(header.biWidth, CStartPopupWnd::kWidth);
    ASSERT_EQ(header.biHeight, CStartPopupWnd::kHeight);
    const auto* table = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(dib) + sizeof header);
    const uint8_t* bits = GetDibBits(dib);
    const size_t stride = (static_cast<size_t>(header.biWidth) + 3) / 4 * 4;

    CStartPopupWnd popup;
    CWndLayout layout;
    ASSERT_EQ(popup.CreateFromLayout(&layout), 1);
    popup.ShowWindow(true);
    EXPECT_EQ(CGraphicsManager::Instance()->GetCurrentSlot(), 5);
    const std::vector<uint32_t> shown = platform_testing::TopLevelWindowPixels(CStartPopupWnd::kWidth, CStartPopupWnd::kHeight);
    ASSERT_EQ(shown.size(), size_t(CStartPopupWnd::kWidth) * CStartPopupWnd::kHeight);

    // Every pixel has the colour its index has in the picture's own table
    // (the ends of the table are shared with the game palettes).
    int black = 0, wrong = 0;
    for (int y = 0; y < header.biHeight; ++y) {
        const uint8_t* row = bits + stride * static_cast<size_t>(header.biHeight - 1 - y);
        for (int x = 0; x < header.biWidth; ++x) {
            const uint32_t pixel = shown[static_cast<size_t>(y) * header.biWidth + x];
            black += pixel == 0;
            if (pixel != Rgb(table[row[x]]) && ++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y << " index " << int(row[x]);
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_LT(black, static_cast<int>(shown.size()) / 10);
    FreeBlock(dib);
}

TEST_F(FrameTest, TheOpeningPopupOpensWithinTheFramesClient)
{
    LinkGameData();
    Start();
    const platform::RECT client = CMDIChildWnd::GetClientAreaRect(frame);
    ASSERT_GT(client.top, 0);  // under the frame's caption and menu
    CStartPopupWnd popup;
    CWndLayout layout;
    ASSERT_EQ(popup.CreateFromLayout(&layout), 1);
    platform::RECT rect;
    popup.GetWindowRect(&rect);
    EXPECT_GE(rect.left, client.left);
    EXPECT_GE(rect.top, client.top);
    EXPECT_LE(rect.right, client.right);
    EXPECT_LE(rect.bottom, client.bottom);
    EXPECT_EQ(rect.right - rect.left, CStartPopupWnd::kWidth);
}

// The popup takes no keyboard: once the opening is over, the frame is the
// active window and takes a key at once.
TEST_F(FrameTest, TheFrameTakesTheKeyboardAsSoonAsTheOpeningIsGone)
{
    LinkGameData();
    Start();
    Tick();  // the opening: its popup shown for its time and closed
    Pump();
    EXPECT_TRUE(platform_testing::IsActiveWindow(frame));
    bool loading = false;
    platform_testing::AnswerNextModal([&](CWnd* dialog) {
        loading = dynamic_cast<CLoadDataDlg*>(dialog) != nullptr;
        platform_testing::ClickButton(dialog, platform::IDCANCEL);
    });
    platform_testing::PressKey('O', true);
    Pump();
    EXPECT_TRUE(loading);
    EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
}

// The frame closed while the opening picture is up (the desktop's close, a
// session's end): the picture goes with it and the program ends in order.
TEST_F(FrameTest, ClosingTheFrameDuringTheOpeningTakesThePictureWithIt)
{
    LinkGameData();
    Start();
    bool closed = false;
    bool pictureLeft = true;
    waits.onWait = [&] {
        CStartPopupWnd* picture = nullptr;
        for (CWnd* window : platform_testing::VisibleTopLevelWindows())
            if (auto* popup = dynamic_cast<CStartPopupWnd*>(window)) picture = popup;
        if (closed || !picture) return;
        closed = true;
        frame->SendMessage(platform::WM_CLOSE);
        pictureLeft = picture->GetSafeHwnd() != nullptr;
    };
    Tick();  // the opening
    Pump();
    waits.onWait = nullptr;
    ASSERT_TRUE(closed);
    EXPECT_EQ(frame->GetSafeHwnd(), nullptr);
    EXPECT_FALSE(pictureLeft);
    EXPECT_TRUE(platform_testing::VisibleTopLevelWindows().empty());
}

}  // namespace
