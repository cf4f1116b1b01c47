#include <cstring>
#include <string>
#include <vector>

#include "game/save_file_layout.h"
#include "tests/game/save/save_test.h"

using testing_support::MakeLivedWorld;
using testing_support::PutInt;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

// An older saved game of the format: the header, the world's name, forces,
// trends and passes where that kind keeps them, and a roster block written
// by the roster of a lived world (adventurer 20 the player, in town 3).
std::vector<char> OlderSave(int format, const std::string& rosterPath)
{
    std::vector<char> bytes(kImportRosterOffset, 0);
    std::memcpy(bytes.data(), "qx:", 4);
    PutInt(bytes, 4, format);
    PutInt(bytes, 8, 3);
    std::strcpy(bytes.data() + 120, "  88年 1月 2日 舊的人");
    std::strcpy(bytes.data() + kImportWorldNameOffset, "古老的世界");
    const int forces[6] = {300, 200, 250, 150, 220, 180};
    for (int i = 0; i < 6; ++i) PutInt(bytes, kImportForcesOffset + 4 * i, forces[i]);
    PutInt(bytes, kImportTrendsOffset, 1);
    PutInt(bytes, kImportTrendsOffset + 4, -1);
    PutInt(bytes, kImportTrendsOffset + 8, 0);
    const int passes[4] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) PutInt(bytes, kImportPassesOffset + 4 * i, passes[i]);
    const std::vector<char> roster = ReadBytes(rosterPath);
    bytes.insert(bytes.end(), roster.begin(), roster.end());
    return bytes;
}

}  // namespace

TEST_F(SaveTest, AnOlderSaveOfEachFormatImportsItsWorldAndItsAdventurers)
{
    const std::string rosterPath = folder.File("ROSTER.DAT");
    CString playerName;
    {
        auto world = MakeLivedWorld(1);
        ASSERT_EQ(testing_support::SaveTo(*world->roster, rosterPath), 1);
        playerName = world->roster->GetName(20);
    }
    for (int format = 38; format <= 43; ++format) {
        SCOPED_TRACE(format);
        const std::string path = folder.File("VESPS000.VGE");
        WriteBytes(path, OlderSave(format, rosterPath));
        EXPECT_STREQ(CGame::ReadImportDescription(path.c_str()), "  88年 1月 2日 舊的人");

        auto fresh = MakeLivedWorld(2);
        CGame& game = fresh->game;
        game.AddHistoryEntry(HistoryBorn);
        ResetRecorders();
        ASSERT_EQ(game.ImportSave(path.c_str()), 1);
        EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
        CString name;
        fresh->world->GetWorldName(name);
        EXPECT_STREQ(name, "古老的世界");
        EXPECT_EQ(fresh->world->Passes[1], 1);
        EXPECT_EQ(fresh->world->Passes[0], 0);
        EXPECT_EQ(fresh->world->FreshWorld, 0);
        EXPECT_EQ(fresh->roster->PlayerIndex, 20);
        EXPECT_STREQ(fresh->roster->GetName(20), playerName);
        // Nothing of the older world's chronicle comes with it.
        EXPECT_EQ(game.GetLegendCount(), 4);
    }
}

TEST_F(SaveTest, AnOlderSaveThatEndsEarlyGivesNoAdventurersButAWorldToPlayIn)
{
    const std::string rosterPath = folder.File("ROSTER.DAT");
    {
        auto world = MakeLivedWorld(1);
        ASSERT_EQ(testing_support::SaveTo(*world->roster, rosterPath), 1);
    }
    std::vector<char> bytes = OlderSave(40, rosterPath);
    bytes.resize(bytes.size() - 1000);
    const std::string path = folder.File("VESPS001.VGE");
    WriteBytes(path, bytes);
    auto fresh = MakeLivedWorld(2);
    const int player = fresh->roster->PlayerIndex;
    ResetRecorders();
    EXPECT_EQ(fresh->game.ImportSave(path.c_str()), 0);
    EXPECT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(fresh->roster->PlayerIndex, player);  // the roster as it was
    EXPECT_EQ(fresh->world->FreshWorld, 0);
}
