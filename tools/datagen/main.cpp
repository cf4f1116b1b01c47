// vg95_datagen RUN_FOLDER [--png FOLDER]: writes the game's data files under
// RUN_FOLDER/res, each only when its bytes change; with --png also a PNG of
// every picture, to look at. Without --png, a run folder whose manifest
// (RUN_FOLDER/datagen.manifest) still holds is left as it is.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "resources/vg95_strings.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/manifest.h"

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--png") == 0)) {
        std::fprintf(stderr, "usage: %s RUN_FOLDER [--png FOLDER]\n", argv[0]);
        return 2;
    }
    // A build tool never needs a display; fonts are drawn off screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    resources::InstallVg95StringTable();
    const auto start = std::chrono::steady_clock::now();
    const std::string manifest = (std::filesystem::path(argv[1]) / "datagen.manifest").string();
    std::error_code error;
    std::filesystem::path generator = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) generator = argv[0];
    if (argc == 2 && datagen::ManifestHolds(manifest, generator.string(), argv[1])) {
        std::printf("game data: up to date\n");
        return 0;
    }
    std::filesystem::remove(manifest, error);
    const datagen::GeneratorResult result = datagen::GenerateAll(argv[1], argc == 4 ? argv[3] : "");
    if (result.ok) datagen::WriteManifest(manifest, generator.string(), argv[1], result.files);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("game data: %d written, %d unchanged, %.2f s\n", result.written, result.unchanged, seconds);
    return result.ok ? 0 : 1;
}
