// What the fuzz targets that read files share: message boxes that show
// nothing and answer at once, file names of this fuzzing process in the
// temporary folder (several processes may fuzz side by side), and a small
// quarantine of freed memory.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/message_box.h"

namespace fuzz_support {

class SilentBoxes : public platform::MessageBoxBackend {
    int Show(const char*, const char*, unsigned) override { return platform::IDOK; }
};

// "<temporary folder>/<prefix><process id><suffix>".
inline std::string ProcessTempPath(const std::string& prefix, const std::string& suffix)
{
    return (std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()) + suffix)).string();
}

}  // namespace fuzz_support

// AddressSanitizer keeps freed blocks from reuse until 256 MB of them wait;
// the readers free tens of kilobytes an input, so that most inputs would
// touch fresh pages. 16 MB still catches a use after free within an input
// and several inputs after it.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
