// One repaint of a picture window of 1280 x 1024 on the frame's tiled
// wallpaper (the 8-bit picture drawn through the window's paint onto the
// screen, here Qt's offscreen one), beside a plain copy of the same pixels
// at the screen's 32 bits.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/dc.h"
#include "platform/dib_section.h"
#include "platform/frame_wnd.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "platform/wait.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_styles.h"
#include "platform/window_system_end.h"
#include "platform/wnd.h"
#include "ratio_reporter.h"

using namespace platform;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

void FillPicture(DibSection& section, int width, int height)
{
    RGBQUAD colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = RGBQUAD{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
    section.Create(width, height, 8, colours, 256);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) section.Row(y)[x] = static_cast<uint8_t>(x + 3 * y);
}

class WallpaperFrame : public CMDIFrameWnd {
public:
    WallpaperFrame() { FillPicture(m_tile, 64, 64); }

protected:
    BOOL OnEraseMDIClient(CDC& dc) override
    {
        CDC tile(&m_tile);
        for (int y = 0; y < 2 * kHeight; y += 64)
            for (int x = 0; x < 2 * kWidth; x += 64) dc.BitBlt(x, y, 64, 64, &tile, 0, 0, SRCCOPY);
        return 1;
    }

private:
    DibSection m_tile;
};

class PictureWindow : public CMDIChildWnd {
public:
    PictureWindow() { FillPicture(m_picture, kWidth, kHeight); }
    int paints = 0;

protected:
    void OnPaint(CDC& dc) override
    {
        ++paints;
        CDC picture(&m_picture);
        dc.BitBlt(0, 0, kWidth, kHeight, &picture, 0, 0, SRCCOPY);
    }

private:
    DibSection m_picture;
};

void BM_PlainCopy(benchmark::State& state)
{
    std::vector<uint32_t> from(size_t{kWidth} * kHeight, 0x123456), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::ClobberMemory();
    }
}

void BM_PictureWindowRepaint(benchmark::State& state)
{
    CWinApp app;
    WallpaperFrame frame;
    frame.LoadFrame(1);
    app.m_pMainWnd = &frame;
    frame.MoveWindow(0, 0, kWidth + 200, kHeight + 200);
    frame.ShowWindow(SW_SHOW);
    PictureWindow window;
    // The client area is the picture's size: the border and edges on each
    // side, the caption above.
    window.Create("picture", WS_CAPTION, RECT{10, 10, 10 + kWidth + 10, 10 + kHeight + 10 + 19}, &frame);
    window.ShowWindow(SW_SHOW);
    PumpPendingMessages();
    window.paints = 0;
    for (auto _ : state) {
        window.Invalidate(0);
        window.UpdateWindow();
    }
    if (window.paints != static_cast<int>(state.iterations())) state.SkipWithError("the window was not painted");
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

}  // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PictureWindowRepaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int result = RunBenchmarksWithRatios(argc, argv, {{"BM_PictureWindowRepaint", "BM_PlainCopy"}});
    platform::EndWindowSystem();
    return result;
}
