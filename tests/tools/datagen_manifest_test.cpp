// The data generator's manifest: it holds while the generator and every file
// keep their stamps, and no longer once any of them changes or goes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"
#include "tools/datagen/manifest.h"

namespace {

namespace fs = std::filesystem;

TEST(DatagenManifest, HoldsUntilTheGeneratorOrAFileChangesOrGoes)
{
    testing_support::TempFolder folder;
    folder.WriteFile("gen", "generator");
    folder.WriteFile("res/a.bmh", "aaaa");
    folder.WriteFile("res/b c.dat", "bb");
    const std::string manifest = (folder.Path() / "datagen.manifest").string();
    const std::string gen = (folder.Path() / "gen").string();
    const std::string run = folder.Path().string();
    EXPECT_FALSE(datagen::ManifestHolds(manifest, gen, run));  // none yet
    ASSERT_TRUE(datagen::WriteManifest(manifest, gen, run, {"res/a.bmh", "res/b c.dat"}));
    EXPECT_TRUE(datagen::ManifestHolds(manifest, gen, run));

    struct Change {
        const char* what;
        std::string file;
        std::string bytes;  // empty: the file goes
    };
    const Change changes[] = {
        {"a file altered", "res/a.bmh", "aaab"},
        {"a file resized", "res/b c.dat", "bbb"},
        {"a file deleted", "res/a.bmh", ""},
        {"the generator rebuilt", "gen", "generator 2"},
    };
    for (const Change& change : changes) {
        ASSERT_TRUE(datagen::WriteManifest(manifest, gen, run, {"res/a.bmh", "res/b c.dat"})) << change.what;
        const fs::path path = folder.Path() / change.file;
        // A later time, as a write some moments after the run gives.
        if (change.bytes.empty()) {
            fs::remove(path);
        } else {
            folder.WriteFile(change.file, change.bytes);
            fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
        }
        EXPECT_FALSE(datagen::ManifestHolds(manifest, gen, run)) << change.what;
        folder.WriteFile("res/a.bmh", "aaaa");
    }
}

}  // namespace
