// vg95_soundgen RUN_FOLDER SCORES_FOLDER: writes the game's sound effects
// under RUN_FOLDER/res and its music tracks under RUN_FOLDER/cdaudio, each
// only when its bytes change.
#include <chrono>
#include <cstdio>

#include "resources/vg95_strings.h"
#include "tools/soundgen/generator.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUN_FOLDER SCORES_FOLDER\n", argv[0]);
        return 2;
    }
    resources::InstallVg95StringTable();
    const auto start = std::chrono::steady_clock::now();
    const soundgen::Result result = soundgen::GenerateSounds(argv[1], argv[2]);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("sounds: %d written, %d unchanged, %.2f s\n", result.written, result.unchanged, seconds);
    return result.ok ? 0 : 1;
}
