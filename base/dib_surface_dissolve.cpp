// The dissolves, step by step in the player's time with the wait cursor up:
// they wait on the platform's message loop, so they stay in base while the
// rest of the surface is in base_core.
#include "base/dib_surface.h"

#include <algorithm>
#include <cstdint>

#include "base/repaint_target.h"
#include "base/wait_timer.h"
#include "platform/geometry.h"
#include "platform/wait.h"

void CDibSurface::Dissolve(RepaintTarget* window, const CDibSurface& source, platform::POINT point,
                           const platform::RECT& rect, bool transparent, uint32_t msPerStep)
{
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    // Only the part of the window the dissolve draws in is shown again, so
    // that a step's drawing stays a small part of its time.
    const platform::RECT changed{std::max(0, point.x), std::max(0, point.y), std::min(Width(), point.x + w),
                                 std::min(Height(), point.y + h)};
    platform::ShowWaitCursor(true);
    for (int step = 0; step < 64; ++step) {
        CWaitTimer wait(msPerStep, false, 0);
        const int o = (23 * step) % 64;
        const int dx = o % 8;
        const int dy = o / 8;
        for (int cy = dy; cy < h; cy += 8) {
            const int sy = rect.top + cy;
            const int ty = point.y + cy;
            if (sy < 0 || sy >= source.Height() || ty < 0 || ty >= Height()) continue;
            for (int cx = dx; cx < w; cx += 8) {
                const int sx = rect.left + cx;
                const int tx = point.x + cx;
                if (sx < 0 || sx >= source.Width() || tx < 0 || tx >= Width()) continue;
                const uint8_t c = source.Row(sy)[sx];
                if (!transparent || c != 0) Row(ty)[tx] = c;
            }
        }
        if (window) {
            window->InvalidateRect(changed, true);
            window->UpdateWindow();
        }
    }
    platform::ShowWaitCursor(false);
}

void CDibSurface::DissolveFrom(RepaintTarget* window, const CDibSurface& source, uint32_t msPerStep)
{
    Dissolve(window, source, platform::POINT{0, 0}, platform::RECT{0, 0, Width(), Height()}, false, msPerStep);
}

void CDibSurface::DissolveTransparentFrom(RepaintTarget* window, const CDibSurface& source, uint32_t msPerStep)
{
    Dissolve(window, source, platform::POINT{0, 0}, platform::RECT{0, 0, Width(), Height()}, true, msPerStep);
}

void CDibSurface::DissolveRectTransparentFrom(RepaintTarget* window, const CDibSurface& source, platform::POINT point,
                                              const platform::RECT& rect, uint32_t msPerStep)
{
    Dissolve(window, source, point, rect, true, msPerStep);
}
