// The data generator: writes every data file the game reads into a run
// folder, in the game's own formats.
#pragma once

#include <string>
#include <vector>

namespace datagen {

struct GeneratorResult {
    int written = 0;    // files whose bytes changed
    int unchanged = 0;  // files left as they were
    bool ok = true;
    std::vector<std::string> files;  // every file written or unchanged, relative to the run folder
};

// runFolder: where res/ goes; pngFolder: a viewable copy of every picture
// (empty: none). The game's string table must be installed. Without the
// game's font (platform/ming_face.h) nothing is written, and the result is
// not ok.
GeneratorResult GenerateAll(const std::string& runFolder, const std::string& pngFolder = std::string());

}  // namespace datagen
