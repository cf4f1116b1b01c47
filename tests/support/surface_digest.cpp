/*
 * Copies the rows one after another into a string, Width() bytes from each, and hashes that, so
 * row padding never reaches Sha256Hex.
 */
#include "tests/support/surface_digest.h"

#include <cstddef>

#include "base/dib_surface.h"
#include "tests/support/sha256.h"

namespace testing_support {

std::string SurfaceDigest(const CDibSurface& surface)
{
    std::string pixels;
    for (int y = 0; y < surface.Height(); ++y)
        pixels.append(reinterpret_cast<const char*>(surface.Row(y)), static_cast<size_t>(surface.Width()));
    return Sha256Hex(pixels.data(), pixels.size());
}

}  // namespace testing_support
