// Feeds the saved-game reader damaged saved games. The base is a real saved
// game, written by the game at start from a world created under seed 1 with
// an adventurer as the player and a few days lived. An input is a patch of
// that file: a 4-byte offset (little-endian, taken modulo the file's size),
// one byte whose low bit ends the file right after the patch, then the bytes
// that overwrite the file from the offset. An input of five bytes alone is
// the real saved game, cut or whole. The reader reads the patched file from
// memory, as it would a file on disk.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/world.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "resources/vg95_strings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::string& SavePath()
{
    // The base is written once, to a file of this fuzzing process in the
    // temporary folder.
    static const std::string path = fuzz_support::ProcessTempPath("fuzz_save_", ".VGP");
    return path;
}

std::vector<char> ReadFile(const std::string& path)
{
    std::vector<char> bytes;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
        std::fclose(in);
    }
    return bytes;
}

// The game object every input loads into; it lives for the whole run.
CGame& Game()
{
    static CGame game;
    return game;
}

std::vector<char> MakeBaseSave()
{
    CGame& game = Game();
    SeedRandom(1);
    game.m_pWorld = new CWorld;
    game.m_pItems = new CItemCatalog;
    game.m_pScenarios = new CScenarioManager;
    game.m_pRoster = new CCharRoster;
    game.m_pTowns = new CTownManager;
    game.m_pDungeon = new CDungeon;
    game.m_pGangs = new CBanditGangs;
    game.m_pBands = new CRobberBands;
    game.m_pVendors = new CTravelingVendors;
    SetGame(&game);
    game.m_pWorld->CreateWorld(3, 3, 3);
    game.m_pRoster->ChangePlayer(20);
    game.m_pWorld->AdvanceDays(5, 1);
    game.AddHistoryEntry(HistoryChildBorn);
    game.SetHistoryText1("艾爾文");
    std::vector<char> bytes;
    if (game.SaveGame(SavePath().c_str())) bytes = ReadFile(SavePath());
    std::remove(SavePath().c_str());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz_support::SilentBoxes boxes;
    static const std::vector<char> base = [] {
        resources::InstallVg95StringTable();
        platform::SetMessageBoxBackend(&boxes);
        return MakeBaseSave();
    }();
    if (base.empty() || size < 5) return 0;

    // The file keeps the base's bytes past every input: only what the last
    // input changed goes back to the base.
    static std::vector<char> file = base;
    static size_t lastOffset = 0;
    static size_t lastEnd = 0;
    std::memcpy(file.data() + lastOffset, base.data() + lastOffset, lastEnd - lastOffset);

    uint32_t offset = 0;
    std::memcpy(&offset, data, 4);
    const size_t at = offset % base.size();
    const bool cut = data[4] & 1;
    const size_t patch = std::min(size - 5, base.size() - at);
    std::memcpy(file.data() + at, data + 5, patch);
    lastOffset = at;
    lastEnd = at + patch;

    platform::CFile input;
    if (input.OpenMemory(file.data(), cut ? at + patch : file.size())) Game().LoadGame(input);
    return 0;
}
