// A created, peopled world with adventurer 20 as the player in a town, a few
// days lived, and a folder of its own for saved games (the current folder
// stays where the towns find their plans).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "game/char_record.h"
#include "game/game.h"
#include "tests/game/game_fixture.h"
#include "tests/support/block_files.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with
// everything in it afterwards.
class SaveFolder {
public:
    SaveFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vg95-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        m_path = pattern;
    }
    ~SaveFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // The absolute path of a file in the folder.
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// A lived-in world: seeded, peopled, adventurer 20 the player in town 3,
// thirty days gone by.
inline std::unique_ptr<TestGame> MakeLivedWorld(uint32_t seed)
{
    auto test = std::make_unique<TestGame>(BalanceSliders{}, seed);
    test->MakePlayer(20);
    CharRecord& player = test->roster->Record(20);
    player.CurrentTown = 3;
    player.Lifespan = 120;
    test->AdvanceDays(30);
    return test;
}

}  // namespace testing_support

class SaveTest : public testing::Test {
protected:
    SaveTest() { ResetRecorders(); }

    static void ResetRecorders()
    {
        testing_support::CallLog().clear();
        testing_support::MessageBoxes().Reset();
    }

    // The bytes the game writes now, through a save into the folder.
    std::vector<char> SavedBytes(CGame& game, const std::string& name = "NOW.VGP")
    {
        const std::string path = folder.File(name);
        EXPECT_EQ(game.SaveGame(path.c_str()), 1);
        return testing_support::ReadBytes(path);
    }

    // The entries of the call log that hold the text.
    static std::vector<std::string> Logged(const std::string& text)
    {
        std::vector<std::string> found;
        for (const std::string& call : testing_support::CallLog())
            if (call.find(text) != std::string::npos) found.push_back(call);
        return found;
    }

    testing_support::SaveFolder folder;
};
