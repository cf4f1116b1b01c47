// The golden digest of a picture: SHA-256 of its pixel rows, top to bottom,
// without the row padding.
#pragma once

#include <string>

class CDibSurface;

namespace testing_support {

std::string SurfaceDigest(const CDibSurface& surface);

}  // namespace testing_support
