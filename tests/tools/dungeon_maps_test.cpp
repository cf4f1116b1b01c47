// The 70 dungeon maps the build wrote keep every rule of the map files, and
// the checker names the rule a broken map breaks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"
#include "tests/support/run_data.h"
#include "tools/datagen/dungeon_map_check.h"
#include "tools/datagen/dungeon_maps.h"
#include "tools/datagen/picture_files.h"

namespace {

// Sets the map files in the run folder, the map maker and the checker against one another. A
// written file must both pass the checker and equal a map made afresh for the same dungeon. The
// other tests stay in memory: they copy a fresh map's bytes into a DungeonMapFile, to read its
// fields or to damage it, and a damaged map goes back into bytes for the checker to answer.
std::vector<uint8_t> ReadRunFile(unsigned stringId)
{
    // A file that cannot be opened gives an empty vector, which then fails the comparison with the
    // fresh map.
    std::ifstream in(testing_support::RunFile(datagen::Output::FileNameOf(stringId)), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DungeonMaps, EveryWrittenMapKeepsTheRules)
{
    for (int d = 0; d < kDungeonCount; ++d) {
        const std::vector<uint8_t> bytes = ReadRunFile(IDS_DUNG00 + d);
        EXPECT_EQ(datagen::CheckDungeonMap(d, bytes), "") << "dungeon " << d;
        // Catches a file that keeps the rules but is not what the maker gives now.
        EXPECT_EQ(bytes, datagen::MakeDungeonMap(d)) << "dungeon " << d;
    }
}

TEST(DungeonMaps, FamiliesHaveTheirShape)
{
    auto map = [](int d) {
        DungeonMapFile m;
        const std::vector<uint8_t> bytes = datagen::MakeDungeonMap(d);
        std::memcpy(&m, bytes.data(), sizeof m);
        return m;
    };
    const DungeonMapFile tower = map(63);
    EXPECT_EQ(tower.EntranceFloor, 4);
    EXPECT_EQ(tower.SpecialFloor, 0);
    const DungeonMapFile ruin = map(57);
    EXPECT_EQ(ruin.SpecialFloor, 4);
    const DungeonMapFile trial = map(50);
    EXPECT_EQ(trial.SizeClass, 4);
    const DungeonMapFile square = map(65);
    // Floor 0 is left out of the count; on the floors above it in number, every cell must be of
    // the wall class.
    int openCells = 0;
    for (int f = 1; f < kDungeonFloors; ++f)
        for (int c = 0; c < kFloorCells; ++c)
            openCells += resources::TileClassOf(square.Base[f][c]) != TileClassWall;
    EXPECT_EQ(openCells, 0);
}

// One damage to a sound map: breakIt changes the map of dungeon d in place, and rule only labels a
// failure.
struct Broken {
    const char* rule;
    int d;
    std::function<void(DungeonMapFile&)> breakIt;
    const char* reason;  // a part of the expected reason
};

// Cells lie row by row, 64 to a row: {3, 17, 20} is floor 3, x 17, y 20, so cell 20 * 64 + 17 =
// 1297. The range is not checked, so the place must lie on the map.
uint8_t& Base(DungeonMapFile& m, const DungeonPlace& p) { return m.Base[p.Floor][p.Y * 64 + p.X]; }

TEST(DungeonMaps, BrokenMapsAreRejectedWithTheirReason)
{
    const Broken cases[] = {
        {"base value", 3, [](DungeonMapFile& m) { m.Base[0][5] = 64; }, "base value beyond 63"},
        {"box look in the map", 3, [](DungeonMapFile& m) { m.Overlay[1][70] = 4; }, "kept for boxes"},
        {"lock flag", 3, [](DungeonMapFile& m) { m.Flags[0][70] = 0x20; }, "flag other than 0x80"},
        {"entrance inland", 3, [](DungeonMapFile& m) { m.EntranceX = 20; m.EntranceY = 20; }, "not on an edge"},
        {"entrance facing out", 3, [](DungeonMapFile& m) { m.EntranceFacing = (m.EntranceFacing + 2) % 4; },
         "not on an edge"},
        {"hole in the edge", 3, [](DungeonMapFile& m) { m.Base[1][63] = 24; }, "walkable edge cell"},
        {"stairs without a partner", 3,
         [](DungeonMapFile& m) {
             // Only floor 1 loses its stairs back, so the stairs on that led to them stay behind
             // unpaired.
             for (int c = 0; c < kFloorCells; ++c)
                 if (resources::TileClassOf(m.Base[1][c]) == TileClassStairsBack) m.Base[1][c] = 32;
         },
         "stairs on without stairs back"},
        {"box in a corridor", 3,
         [](DungeonMapFile& m) {
             // The cell next to the entrance, on the only way in.
             const int step[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
             // The facing picks the step: 0 is y - 1, 1 is x + 1, 2 is y + 1, 3 is x - 1.
             m.BoxPlaces[5] = {m.EntranceFloor, m.EntranceX + step[m.EntranceFacing][0],
                               m.EntranceY + step[m.EntranceFacing][1]};
         },
         "cuts the way"},
        {"group in the rock", 10, [](DungeonMapFile& m) { m.GroupPlaces[9] = {m.GroupPlaces[9].Floor, 0, 0}; },
         "group place"},
        {"trap on the entrance", 10,
         [](DungeonMapFile& m) { m.TrapPlaces[2] = {m.EntranceFloor, m.EntranceX, m.EntranceY}; }, "trap on the entrance"},
        {"warning point walled", 57, [](DungeonMapFile& m) { Base(m, {3, 17, 20}) = 0; }, "warning point"},
        {"altar walled", 65, [](DungeonMapFile& m) { Base(m, {m.SpecialFloor, m.SpecialX, m.SpecialY}) = 0; },
         "special point"},
        {"place off the map", 66, [](DungeonMapFile& m) { m.BoxPlaces[0].X = 64; }, "outside the map"},
    };
    for (const Broken& c : cases) {
        // Each case starts from a fresh map, so no damage carries over to the next.
        std::vector<uint8_t> bytes = datagen::MakeDungeonMap(c.d);
        DungeonMapFile map;
        std::memcpy(&map, bytes.data(), sizeof map);
        c.breakIt(map);
        std::memcpy(bytes.data(), &map, sizeof map);
        const std::string reason = datagen::CheckDungeonMap(c.d, bytes);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.rule << ": " << reason;
    }
    // One byte short, 62,247; here the whole reason is compared, not a part.
    std::vector<uint8_t> truncated = datagen::MakeDungeonMap(0);
    truncated.pop_back();
    EXPECT_EQ(datagen::CheckDungeonMap(0, truncated), "file size is not 62,248 bytes");
}

}  // namespace
