// Bitmap 129, the 4 x 4 marker of a character's place on the personality
// chart: a white 2 x 2 centre, cyan edge pixels and navy corners, so that it
// shows on the chart's navy disc and on its grey cross alike.
#include <cstdint>

#include "art.h"

namespace art {

Bitmap ChartMarker()
{
    enum : uint8_t { Navy, Cyan, White };
    Bitmap b{129, 4, 4, {}, {0x000080, 0x00FFFF, 0xFFFFFF}, Kind::Bitmap};
    b.pixels = {Navy, Cyan,  Cyan,  Navy,
                Cyan, White, White, Cyan,
                Cyan, White, White, Cyan,
                Navy, Cyan,  Cyan,  Navy};
    return b;
}

}  // namespace art
