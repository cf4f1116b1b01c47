// The data generator's manifest: it holds while the generator and every file
// keep their stamps, and no longer once any of them changes or goes; the
// tests' check of a run folder by it stops at a file of another size than the
// generator wrote, shorter or longer, or missing, naming it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/run_data.h"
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

TEST(DatagenManifest, TheTestsCheckStopsAtAFileOfAnotherSizeNamingIt)
{
    testing_support::TempFolder folder;
    folder.WriteFile("gen", "generator");
    folder.WriteFile("res/a.bmh", "aaaa");
    folder.WriteFile("res/b.dat", "bb");
    const std::string run = folder.Path().string();
    ASSERT_TRUE(datagen::WriteManifest(run + "/datagen.manifest", run + "/gen", run, {"res/a.bmh", "res/b.dat"}));
    EXPECT_NO_THROW(testing_support::RequireRunFilesIn(folder.Path()));

    const struct {
        const char* what;
        std::string bytes;  // empty: the file goes
        const char* told;
    } changes[] = {
        {"shorter", "aaa", "holds 3 bytes, not the 4"},
        {"longer", "aaaaa", "holds 5 bytes, not the 4"},
        {"missing", "", "is missing"},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        if (change.bytes.empty())
            fs::remove(folder.Path() / "res/a.bmh");
        else
            folder.WriteFile("res/a.bmh", change.bytes);
        for (const std::vector<std::string>& names : {std::vector<std::string>{}, std::vector<std::string>{"res/a.bmh"}}) {
            try {
                testing_support::RequireRunFilesIn(folder.Path(), names);
                ADD_FAILURE() << "not stopped";
            } catch (const testing_support::MissingRunData& stop) {
                EXPECT_NE(std::string(stop.what()).find("res/a.bmh"), std::string::npos) << stop.what();
                EXPECT_NE(std::string(stop.what()).find(change.told), std::string::npos) << stop.what();
            }
        }
        EXPECT_NO_THROW(testing_support::RequireRunFilesIn(folder.Path(), {"res/b.dat"}));
    }
}

}  // namespace
