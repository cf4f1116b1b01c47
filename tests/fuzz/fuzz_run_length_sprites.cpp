// Drawing every frame of a run-length sprite set of any bytes, whole and
// clipped, plain and checkered, stays inside the set and the surface. The
// first 8 bytes choose the frame box, the position and the clip rectangle.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/dib_surface.h"
#include "platform/geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    // An exact copy, so that a read past the set is caught.
    const std::vector<uint8_t> set(data + 8, data + size);
    CDibSurface surface(96, 80, nullptr, nullptr);
    surface.SetRunLengthSet(set.data(), set.size(), data[0] % 80 + 1, data[1] % 120 + 1);
    surface.m_rcClip = platform::RECT{data[2] % 40 - 8, data[3] % 40 - 8, 40 + data[4] % 80, 30 + data[5] % 80};
    const int x = static_cast<int8_t>(data[6]);
    const int y = static_cast<int8_t>(data[7]);
    const int frames = set.size() / 4 < 32 ? static_cast<int>(set.size() / 4) + 1 : 33;
    for (int n = 0; n < frames; ++n) {
        surface.DrawRunLengthSprite(n, x, y);
        surface.DrawRunLengthSpriteCheckered(n, x + 3, y - 2);
    }
    return 0;
}
