// Saves an 8-bit picture (palette indexes and a colour table) as PNG, for
// pictures that live in a surface rather than a window.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dib_section.h"

namespace platform_testing {

bool SaveIndexedPicture(const platform::DibSection& picture, const platform::RGBQUAD* colours, const std::string& path);

}  // namespace platform_testing
