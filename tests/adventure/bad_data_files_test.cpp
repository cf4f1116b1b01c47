// The damaged data files a careful tester tries, as a table: each data file
// of the run folder deleted, emptied, cut in half and with three seeded
// single-bit flips, read by the game's reader of its kind (pictures drawn,
// sprite sets drawn frame by frame, dungeon maps and town plans loaded into
// their managers, sounds and music tracks read as wave files, movies decoded
// frame by frame). Each case runs in a child process of its own, so that a
// crash is counted, not fatal; a case must end with the file read, or
// refused (with the one box naming the file, for the readers that tell it).
//
// The test below takes a few files of each kind; the sweep over every file
// is DataFileTable.DISABLED_EveryFileOfEveryKind (run it with
// --gtest_also_run_disabled_tests; about four minutes). Its counts:
//   pictures        527 files: 3,162 tried, 1,771 refused, 1,391 read
//   status pictures   4 files:    24 tried,    12 refused,    12 read
//   sprite sets      47 files:   282 tried,   153 refused,   129 read
//   dungeon maps     70 files:   420 tried,   210 refused,   210 read
//   town plans        1 file:      6 tried,     3 refused,     3 read
//   sounds          144 files:   864 tried,   288 refused,   576 read
//   music            17 files:   102 tried,    34 refused,    68 read
//   movies            2 files:    12 tried,     6 refused,     6 read
// crashed 0 and refused without its box 0 in every kind.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "game/game.h"
#include "platform/movie_file.h"
#include "platform/wave_format.h"
#include "tests/support/bit_flips.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/run_data.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// How a case ended, as the child's exit code; any other end is a crash.
enum Outcome : int {
    kRead = 10,
    kRefused = 11,  // refused, with the box naming the file where the reader tells it
    kUnclean = 12,  // refused with no box, several boxes or another text where one is due
};

// "res\NAME" or "cdaudio\NAME": the game's name of a file of the run folder.
using Reader = std::function<Outcome(const std::string& gameName, const std::string& fileName)>;

// Exactly one box, saying that name can't be read.
bool ToldOnce(const std::string& name)
{
    const auto& boxes = testing_support::MessageBoxes().boxes;
    return boxes.size() == 1 && boxes[0].text == "檔案讀取失敗 = " + name;
}

Outcome ReadPicture(const std::string& gameName, const std::string&)
{
    void* dib = LoadDib(gameName.c_str());
    if (!dib) return ToldOnce(gameName) ? kRefused : kUnclean;
    CDibSurface surface(64, 48, nullptr, nullptr);
    surface.DrawDib(-7, -5, dib, 0);
    surface.DrawDib(40, 30, dib, -1);
    FreeBlock(dib);
    return testing_support::MessageBoxes().boxes.empty() ? kRead : kUnclean;
}

Outcome ReadSpriteSet(const std::string& gameName, const std::string&)
{
    void* set = LoadSpriteSet(gameName.c_str());
    if (!set) return ToldOnce(gameName) ? kRefused : kUnclean;
    CDibSurface surface(96, 80, nullptr, nullptr);
    surface.SetRunLengthSet(set, BlockSize(set), 64, 96);
    for (int n = 0; n < 64; ++n) {
        surface.DrawRunLengthSprite(n, -10, 4);
        surface.DrawRunLengthSpriteCheckered(n, 30, -6);
    }
    FreeBlock(set);
    return testing_support::MessageBoxes().boxes.empty() ? kRead : kUnclean;
}

// The detailed-status pages are drawn bare without their picture; it is
// read quietly.
Outcome ReadStatusPicture(const std::string&, const std::string& fileName)
{
    void* picture = CGame::LoadStatusPicture(CGame::kStatusPictures[fileName[7] - '0']);
    if (!picture) return kRefused;
    CDibSurface page(400, 400, nullptr, nullptr);
    page.DrawDib(0, 0, picture, -1);
    FreeBlock(picture);
    return kRead;
}

Outcome ReadDungeonMap(const std::string& gameName, const std::string& fileName)
{
    CDungeon dungeon;
    dungeon.m_nCurrentDungeon = std::stoi(fileName.substr(4, 2));
    dungeon.LoadMap();
    if (testing_support::MessageBoxes().boxes.empty()) return kRead;
    return ToldOnce("RES\\" + fileName) || ToldOnce(gameName) ? kRefused : kUnclean;
}

Outcome ReadTownPlans(const std::string& gameName, const std::string& fileName)
{
    CTownManager towns;
    for (int town = 0; town < 16; ++town) towns.LoadTownPlan(town);
    if (testing_support::MessageBoxes().boxes.empty()) return kRead;
    return ToldOnce("RES\\" + fileName) || ToldOnce(gameName) ? kRefused : kUnclean;
}

// A sound that can't be read is not played (the sound manager names an
// effect it can't register when it starts).
Outcome ReadWave(const std::string& gameName, const std::string&)
{
    platform::PCMWAVEFORMAT format;
    std::vector<uint8_t> samples;
    return platform::LoadWaveFile(gameName.c_str(), &format, &samples) == platform::WaveError::None ? kRead : kRefused;
}

// A movie that can't be read is passed over.
Outcome ReadMovie(const std::string& gameName, const std::string&)
{
    platform::MovieFile movie;
    if (!movie.Open(gameName.c_str())) return kRefused;
    std::vector<uint8_t> picture(static_cast<size_t>(movie.Width()) * static_cast<size_t>(movie.Height()));
    while (movie.DecodeNext(picture)) {
    }
    return kRead;
}

struct Kind {
    const char* name;
    const char* folder;
    std::function<bool(const std::string& upperName)> matches;
    Reader read;
};

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool IsStatusPicture(const std::string& upperName)
{
    return upperName.size() == 12 && upperName.rfind("WI_STA0", 0) == 0 && upperName[7] >= '0' && upperName[7] <= '3'
           && EndsWith(upperName, ".BMH");
}

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        {"pictures", "res", [](const std::string& n) { return EndsWith(n, ".BMH") && !IsStatusPicture(n); },
         ReadPicture},
        {"status pictures", "res", IsStatusPicture, ReadStatusPicture},
        {"sprite sets", "res", [](const std::string& n) { return EndsWith(n, ".TIL"); }, ReadSpriteSet},
        {"dungeon maps", "res", [](const std::string& n) { return n.rfind("DUNG", 0) == 0 && EndsWith(n, ".DAT"); },
         ReadDungeonMap},
        {"town plans", "res", [](const std::string& n) { return n == "C_P.DAT"; }, ReadTownPlans},
        {"sounds", "res", [](const std::string& n) { return EndsWith(n, ".WAV"); }, ReadWave},
        {"music", "cdaudio", [](const std::string& n) { return EndsWith(n, ".WAV"); }, ReadWave},
        {"movies", "avi", [](const std::string& n) { return EndsWith(n, ".AVI"); }, ReadMovie},
    };
    return kinds;
}

std::string Upper(std::string text)
{
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

std::vector<char> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Counts {
    int files = 0;
    int tried = 0;
    int refused = 0;
    int read = 0;
    int unclean = 0;
    int crashed = 0;
};

// Runs the reader on the damaged file (absent when bytes is null) in a child
// process and counts how it ended.
void RunCase(const Kind& kind, const std::string& fileName, const std::vector<char>* bytes, const std::string& what,
             Counts& counts)
{
    const fs::path path = fs::path(kind.folder) / fileName;
    fs::remove(path);
    if (bytes) std::ofstream(path, std::ios::binary).write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    const std::string gameName = std::string(kind.folder) + "\\" + fileName;
    testing_support::MessageBoxes().Reset();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(kind.read(gameName, fileName));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ++counts.tried;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == kRead) {
        ++counts.read;
    } else if (code == kRefused) {
        ++counts.refused;
    } else if (code == kUnclean) {
        ++counts.unclean;
        ADD_FAILURE() << gameName << " " << what << ": refused without its one box";
    } else {
        ++counts.crashed;
        ADD_FAILURE() << gameName << " " << what << ": crashed (status " << status << ")";
    }
    if (!bytes) {
        EXPECT_NE(code, kRead) << gameName << " read though deleted";
    }
}

// Every case of about filesPerKind files of each kind (0: all), spread over
// the run folder's sorted list, in a fresh folder; prints the counts.
void RunTable(size_t filesPerKind)
{
    testing_support::RequireRunFiles();
    const testing_support::TempFolder folder;
    std::map<std::string, Counts> table;
    for (const Kind& kind : Kinds()) {
        const fs::path source = testing_support::RunFolder() / kind.folder;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.is_regular_file() && kind.matches(Upper(entry.path().filename().string())))
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        ASSERT_FALSE(names.empty()) << kind.name;
        fs::create_directories(kind.folder);
        Counts& counts = table[kind.name];
        const size_t step = filesPerKind == 0 ? 1 : std::max<size_t>(1, names.size() / filesPerKind);
        for (size_t i = 0; i < names.size(); i += step) {
            const std::string& name = names[i];
            const std::vector<char> good = ReadBytes(source / name);
            ASSERT_FALSE(good.empty()) << name;
            ++counts.files;
            RunCase(kind, name, nullptr, "deleted", counts);
            const std::vector<char> empty;
            RunCase(kind, name, &empty, "emptied", counts);
            const std::vector<char> half(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
            RunCase(kind, name, &half, "cut in half", counts);
            testing_support::ForEachBitFlip(good, 3, [&](const std::string& flip, const std::vector<char>& bytes) {
                RunCase(kind, name, &bytes, flip, counts);
            });
            fs::remove(fs::path(kind.folder) / name);
        }
    }
    for (const auto& [name, c] : table) {
        std::printf("%-15s %4d files: %5d tried, %5d refused, %5d read, %d unclean, crashed %d\n", name.c_str(),
                    c.files, c.tried, c.refused, c.read, c.unclean, c.crashed);
    }
}

TEST(DataFileTable, AFewFilesOfEachKindDamagedAreReadOrRefusedAndNeverCrash) { RunTable(3); }

TEST(DataFileTable, DISABLED_EveryFileOfEveryKind) { RunTable(0); }

}  // namespace
