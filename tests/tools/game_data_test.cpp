// Every data file the game reads so far, as the generator wrote it into the
// run folder: present, readable by the game's own loaders, and of the size,
// cells and colours its readers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/dib.h"
#include "base/file_block.h"
#include "base/memory_block.h"
#include "platform/gdi_types.h"
#include "platform/string_table.h"
#include "resources/data_file_ids.h"
#include "resources/monster_table.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/run_data.h"
#include "tests/support/same_files.h"
#include "tests/support/temp_folder.h"
#include "tools/datagen/generator.h"

namespace {

namespace fs = std::filesystem;

// A picture as the game holds it after LoadDib.
struct Picture {
    int width = 0, height = 0, colours = 0;
    std::vector<uint8_t> pixels;  // top-down
    std::vector<platform::RGBQUAD> table;
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Picture FromDib(const void* dib)
{
    Picture p;
    const auto& h = *static_cast<const BITMAPINFOHEADER*>(dib);
    p.width = h.biWidth;
    p.height = h.biHeight;
    p.colours = DibColorCount(h);
    const auto* table = reinterpret_cast<const platform::RGBQUAD*>(static_cast<const uint8_t*>(dib) + sizeof h);
    p.table.assign(table, table + p.colours);
    const uint8_t* bits = GetDibBits(dib);
    const size_t stride = (static_cast<size_t>(p.width) + 3) / 4 * 4;
    for (int y = 0; y < p.height; ++y) {
        const uint8_t* row = bits + stride * (p.height - 1 - y);
        p.pixels.insert(p.pixels.end(), row, row + p.width);
    }
    return p;
}

// The game's picture route: LoadDib of the file the string names, run from
// the run folder.
class GameData : public testing::Test {
protected:
    static Picture Load(unsigned stringId)
    {
        void* dib = LoadDibFromSource(stringId, true);
        if (!dib) {
            ADD_FAILURE() << "string " << stringId << " (" << (platform::FindString(stringId) ? platform::FindString(stringId) : "no text")
                          << "): no picture";
            return Picture();
        }
        const auto& h = *static_cast<const BITMAPINFOHEADER*>(dib);
        EXPECT_EQ(h.biBitCount, 8) << stringId;
        Picture p = FromDib(dib);
        FreeBlock(dib);
        return p;
    }

    static Picture Palette(unsigned stringId) { return Load(stringId); }

private:
    testing_support::InRunFolder m_runFolder;
};

bool SameColour(const platform::RGBQUAD& a, const platform::RGBQUAD& b)
{
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

int Brightness(const platform::RGBQUAD& c)
{
    return 3 * c.rgbRed + 6 * c.rgbGreen + c.rgbBlue;
}

bool CellIsEmpty(const Picture& p, int left, int top, int width, int height)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (p.At(x, y) != 0) return false;
    return true;
}

const unsigned kPaletteIds[4] = {IDS_PLT_CITY, IDS_PLT_MAP, IDS_PLT_DUNG, IDS_PLT_BATT};

// The files the string table names that the generator does not write, each
// with its reason. A pattern matches a whole lower-case name with '/'
// between folders; '?' stands for one character, a final '*' for the rest.
// An entry that matches a file the generator writes, or no named file at
// all, fails the test: once a file is drawn its entry goes.
struct NotWritten {
    const char* pattern;
    const char* why;
};
const NotWritten kNotWritten[] = {
    {"res/dunp_??b.til", "a base tile set's second sheet: the dungeon view loads only the first"},
    {"res/dunp_??c.til", "a base tile set's third sheet: the dungeon view loads only the first"},
};

bool Matches(const std::string& name, const char* pattern)
{
    size_t i = 0;
    for (; pattern[i] != '\0'; ++i) {
        if (pattern[i] == '*' && pattern[i + 1] == '\0') return true;
        if (i >= name.size() || (pattern[i] != '?' && pattern[i] != name[i])) return false;
    }
    return i == name.size();
}

// The data files of the string table (every string naming a file under
// res\) and the files the generator wrote into the run folder are the same
// set but for the files listed above, and each loads as the game loads it, a
// picture as a whole packed bitmap of 256 colours, without a box.
TEST_F(GameData, TheStringTableNamesEveryFileTheGeneratorWritesAndEachLoads)
{
    auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::replace(text.begin(), text.end(), '\\', '/');
        return text;
    };
    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(testing_support::RunFolder() / "res")) {
        if (entry.is_regular_file())
            written.insert(lower(fs::relative(entry.path(), testing_support::RunFolder()).generic_string()));
    }
    std::set<std::string> named;
    std::vector<int> listedNames(std::size(kNotWritten), 0);
    for (unsigned id = 0; id <= 0xFFFF; ++id) {
        const char* text = platform::FindString(id);
        if (!text || lower(text).rfind("res/", 0) != 0) continue;
        const std::string name = lower(text);
        const auto listed = std::find_if(std::begin(kNotWritten), std::end(kNotWritten),
                                         [&](const NotWritten& entry) { return Matches(name, entry.pattern); });
        if (listed != std::end(kNotWritten)) {
            ++listedNames[static_cast<size_t>(listed - std::begin(kNotWritten))];
            EXPECT_EQ(written.count(name), 0u) << name << " is written: take \"" << listed->pattern << "\" ("
                                               << listed->why << ") off the list";
            continue;
        }
        named.insert(name);
        void* block = LoadFileBlockById(id);
        ASSERT_NE(block, nullptr) << id << " " << text;
        const bool picture = name.size() > 4 && (name.compare(name.size() - 4, 4, ".bmh") == 0 ||
                                                 name.compare(name.size() - 4, 4, ".bmp") == 0);
        if (picture) {
            EXPECT_TRUE(CheckPackedDib(block, BlockSize(block))) << id;
            EXPECT_EQ(DibColorCount(*static_cast<const BITMAPINFOHEADER*>(block)), 256) << id;
        }
        FreeBlock(block);
        if (picture) Load(id);  // and through the picture loader
    }
    for (size_t i = 0; i < std::size(kNotWritten); ++i)
        EXPECT_GT(listedNames[i], 0) << kNotWritten[i].pattern << " names no file of the string table";
    EXPECT_FALSE(named.empty());
    // Named in the code rather than the string table: the walking figure.
    named.insert("res/f_chr.bmh");
    EXPECT_EQ(named, written);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
}

TEST_F(GameData, PicturesHaveTheSizesTheirWindowsUse)
{
    struct Size {
        unsigned id;
        int width, height;
    };
    const Size sizes[] = {
        {IDS_OP_TITLE, 624, 336}, {IDS_WI_VMAIN, 624, 336},  // opening popup, picture window
        {IDS_WI_INFC, 280, 104}, {IDS_WI_INFD, 280, 104},  // information window
        {IDS_WI_MAPC, 280, 304}, {IDS_WI_MAPC + 1, 280, 304}, {IDS_WI_MAPC + 2, 280, 304},  // map window
        {IDS_WI_STA00, 280, 368}, {IDS_WI_STA00 + 1, 280, 368},  // detailed status
        {IDS_WI_STA00 + 2, 280, 368}, {IDS_WI_STA00 + 3, 280, 368},
        {IDS_WI_STAK, 200, 120},  // status card
        {IDS_S_MESH, 32, 32},     // the mesh and an event picture inside it
        {IDS_IV_00, 596, 308}, {IDS_IV_00 + 23, 596, 308},
    };
    for (const Size& s : sizes) {
        const Picture p = Load(s.id);
        EXPECT_EQ(p.width, s.width) << s.id;
        EXPECT_EQ(p.height, s.height) << s.id;
    }
}

TEST_F(GameData, OpaqueBackgroundsHaveNoTransparentPixel)
{
    // The status card is copied with index 0 transparent over the whole
    // surface: a 0 pixel would leave the previous card showing. The others
    // are drawn opaque, and 0 would read as a hole in any transparent copy.
    for (unsigned id : {211u, 230u, 231u, 232u, 233u, 234u, 235u, 236u, 237u, 238u, 240u}) {
        const Picture p = Load(id);
        EXPECT_TRUE(std::find(p.pixels.begin(), p.pixels.end(), 0) == p.pixels.end()) << id;
    }
}

TEST_F(GameData, TheFrameLeavesTheViewAreaTransparent)
{
    // Views are clipped to (8, 8)-(615, 327); the frame is drawn over them.
    const Picture p = Load(IDS_WI_VMAIN);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const bool border = x < 8 || y < 8 || x >= 616 || y >= 328;
            ASSERT_EQ(p.At(x, y) != 0, border) << x << ", " << y;
        }
}

TEST_F(GameData, SheetsHoldEveryCellTheirReadersDraw)
{
    struct Sheet {
        unsigned id;
        int perRow, cells;
    };
    // Alignment marker cell 0, level cells 0-90, condition icons 0-7, item
    // icons of ids 0-301 and 302-445, the battle map's six members and nine
    // enemy kinds, the ten battle orders.
    const Sheet sheets[] = {{IDS_WP_LIGHT, 8, 1},
                            {IDS_WP_MBICO, 8, 15},
                            {IDS_WP_BOICO, 10, 10},
                            {IDS_WP_LTILE, 8, 91},
                            {IDS_WP_WIICO, 8, 8},
                            {IDS_WP_ITEM, 16, 302},
                            {IDS_WP_ITEM2, 16, 144}};
    for (const Sheet& s : sheets) {
        const Picture p = Load(s.id);
        EXPECT_EQ(p.width, 32 * s.perRow) << s.id;
        ASSERT_GE(p.height, 32 * ((s.cells + s.perRow - 1) / s.perRow)) << s.id;
        for (int n = 0; n < s.cells; ++n)
            EXPECT_FALSE(CellIsEmpty(p, (n % s.perRow) * 32, (n / s.perRow) * 32, 32, 32)) << s.id << " cell " << n;
    }
}

TEST_F(GameData, BattleSheetsHoldEveryFrameTheSceneDraws)
{
    struct Sheet {
        unsigned id;
        int frameWidth, frameHeight, perRow, rows, frames;
    };
    std::vector<Sheet> sheets = {
        {IDS_BA_KAGE0, 96, 144, 5, 1, 5}, {IDS_BA_KAGE1, 288, 216, 3, 2, 5}, {IDS_BA_KAZU, 8, 16, 10, 2, 20},
        {IDS_BA_FUKI, 96, 144, 3, 1, 3},  {IDS_BA_ITEM, 96, 144, 8, 1, 8},
    };
    for (unsigned i = 0; i < 64; ++i) sheets.push_back({IDS_BA_CHR0 + i, 96, 144, 6, 2, 12});
    for (const MonsterRecord& m : resources::kMonsterTable[0]) {
        const int32_t* b = m.BodySheet;
        sheets.push_back({static_cast<unsigned>(b[0]), b[1], b[2], b[3], b[4], b[3] * b[4]});
    }
    for (const Sheet& s : sheets) {
        const Picture p = Load(s.id);
        ASSERT_EQ(p.width, s.frameWidth * s.perRow) << s.id;
        ASSERT_EQ(p.height, s.frameHeight * s.rows) << s.id;
        for (int n = 0; n < s.frames; ++n)
            EXPECT_FALSE(CellIsEmpty(p, n % s.perRow * s.frameWidth, n / s.perRow * s.frameHeight, s.frameWidth,
                                     s.frameHeight))
                << s.id << " frame " << n;
    }
    // Backgrounds and grounds fill the scene; a background is opaque.
    for (unsigned id = IDS_BA_HI00; id <= IDS_BA_HI00 + 6; ++id) {
        const Picture p = Load(id);
        EXPECT_EQ(p.width * 1000 + p.height, 624 * 1000 + 336) << id;
        EXPECT_TRUE(std::find(p.pixels.begin(), p.pixels.end(), 0) == p.pixels.end()) << id;
    }
    for (unsigned id = IDS_BA_FI00; id <= IDS_BA_FI00 + 10; ++id) {
        const Picture p = Load(id);
        EXPECT_EQ(p.width * 1000 + p.height, 624 * 1000 + 336) << id;
    }
}

TEST_F(GameData, ConditionIconsFitTheirSixteenPixelSpacing)
{
    // The windows draw the icons 16 pixels apart over the portrait: each
    // icon's art stays in the top-left 16 x 16 of its cell.
    const Picture p = Load(IDS_WP_WIICO);
    for (int n = 0; n < 8; ++n) {
        EXPECT_TRUE(CellIsEmpty(p, n * 32 + 16, 0, 16, 32)) << n;
        EXPECT_TRUE(CellIsEmpty(p, n * 32, 16, 16, 16)) << n;
    }
}

TEST_F(GameData, LevelCellsLeaveRoomForTheLabelsAbove)
{
    const Picture p = Load(IDS_WP_LTILE);
    for (int n = 0; n < 91; ++n) EXPECT_TRUE(CellIsEmpty(p, (n % 8) * 32, (n / 8) * 32, 32, 7)) << n;
}

TEST_F(GameData, PalettesShareTheEntriesEveryWindowUses)
{
    Picture palettes[4];
    for (int s = 0; s < 4; ++s) palettes[s] = Palette(kPaletteIds[s]);
    const Picture opening = Load(IDS_OP_TITLE);  // slot 5 while it is shown
    // Interface pictures are shown under whichever palette is current: each
    // index they use has the same colour in the four palettes and in the
    // opening picture's own.
    std::vector<bool> used(256, false);
    for (unsigned id : {242u, 230u, 231u, 232u, 233u, 234u, 235u, 236u, 237u, 238u, 240u, 244u, 245u, 256u, 383u, 384u}) {
        const Picture p = Load(id);
        for (uint8_t v : p.pixels) used[v] = true;
    }
    for (int i = 1; i < 256; ++i) {
        if (!used[i]) continue;
        for (int s = 1; s < 4; ++s) EXPECT_TRUE(SameColour(palettes[0].table[i], palettes[s].table[i])) << "index " << i << " slot " << s;
        EXPECT_TRUE(SameColour(palettes[0].table[i], opening.table[i])) << "index " << i << " opening picture";
    }
    // The gauge colours 10-15 and the system colours at both ends, too.
    for (int i : {0, 1, 7, 10, 11, 12, 13, 14, 15, 248, 251, 255})
        for (int s = 1; s < 4; ++s) EXPECT_TRUE(SameColour(palettes[0].table[i], palettes[s].table[i])) << i;
    // Index 1 (the dead's names) is dark red, 251 (the charts) yellow.
    EXPECT_GT(palettes[0].table[1].rgbRed, 2 * palettes[0].table[1].rgbGreen + 40);
    EXPECT_TRUE(palettes[0].table[251].rgbRed > 200 && palettes[0].table[251].rgbGreen > 200 && palettes[0].table[251].rgbBlue < 100);
}

TEST_F(GameData, BattlePaletteHonoursTheIndexesTheBattleDraws)
{
    const Picture battle = Palette(IDS_PLT_BATT);
    EXPECT_LT(Brightness(battle.table[16]), 300);  // dark scene fill
    EXPECT_EQ(Brightness(battle.table[255]), 2550);  // white fill
    // Shading moves a pixel towards the end of its ramp to darken it: ramps
    // of 8 in 32-95 and of 16 in 96-191 run from light to dark.
    for (int i = 32; i < 192; ++i) {
        const int ramp = i < 96 ? 8 : 16;
        if (i % ramp == ramp - 1) continue;
        EXPECT_GE(Brightness(battle.table[i]), Brightness(battle.table[i + 1])) << i;
    }
}

TEST_F(GameData, MapPaletteHoldsSeaColoursWhereTheFigureLooksForSea)
{
    const Picture map = Palette(IDS_PLT_MAP);
    for (int i = 0; i < 256; ++i) {
        const bool sea = (i >= 16 && i <= 31) || (i >= 128 && i <= 135) || (i >= 208 && i <= 245);
        if (!sea) continue;
        EXPECT_GT(map.table[i].rgbBlue, map.table[i].rgbRed) << i;
    }
}

TEST(GameDataGenerator, SameSourcesGiveTheSameBytesAndRewriteNothing)
{
    testing_support::RequireGameFont();  // the art's texts are drawn in it
    testing_support::TempFolder folder;
    const datagen::GeneratorResult first = datagen::GenerateAll(folder.Path().string());
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.unchanged, 0);
    EXPECT_EQ(testing_support::ExpectSameFilesAs(folder.Path(), testing_support::RunFolder()),
              static_cast<size_t>(first.written));
    const datagen::GeneratorResult second = datagen::GenerateAll(folder.Path().string());
    EXPECT_EQ(second.written, 0);
    EXPECT_EQ(second.unchanged, first.written);
}

TEST(GameDataGenerator, AWriteThatFailsKeepsTheOldFileAndLeavesNothingBeside)
{
    testing_support::RequireGameFont();  // the art's texts are drawn in it
    testing_support::TempFolder folder;
    ASSERT_TRUE(datagen::GenerateAll(folder.Path().string()).ok);
    folder.WriteFile("res/plt_city.bmh", "old");
    {
        testing_support::FileSizeLimit full(1000);
        EXPECT_FALSE(datagen::GenerateAll(folder.Path().string()).ok);
    }
    EXPECT_EQ(folder.ReadFile("res/plt_city.bmh"), "old");
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();
}

}  // namespace
