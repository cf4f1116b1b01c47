// Feeds the transfer tool's readers damaged files: a saved game (of either
// kind) and the stock file. The base of each is made by hand from a small
// roster with a player, a married couple and a party, and a request record
// that names the player. An input is a patch of a base: a 4-byte offset
// (little-endian, taken modulo the file's size), one byte whose low bit ends
// the file right after the patch and whose next two bits choose the file (0
// the saved game, 1 the older kind, 2 the stock file), then the bytes that
// overwrite the file from the offset. What was read then goes through the
// tool's record operations.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/save_file_layout.h"
#include "game/save_header.h"
#include "partyporter/porter_files.h"
#include "partyporter/stock_records.h"
#include "resources/vg95_strings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr size_t kOldFileSize = kImportRosterOffset + CCharRoster::kSaveSize;

void MakeRoster(CCharRoster& roster)
{
    for (int i = 4; i < 12; ++i) {
        CharRecord& c = roster.Record(i);
        c.Id = i;
        c.Flags = CharFlagAlive;
        c.Age = 14 + i * 5;
        c.Sex = i % 2;
        c.BirthMonth = c.BirthDay = 1;
        c.Nation = i % 4;
        c.Spouse = c.Father = c.Mother = -1;
        c.PartyLink = i == 4 ? kPartyLeader : i < 8 ? 4 : -1;
        c.Activity = ActivityIdle;
        std::memset(c.RequestLink, 0xFF, sizeof c.RequestLink);
        for (ItemRecord& item : c.Items) item.Id = -1;
        for (int32_t& worn : c.Equipment) worn = -1;
        roster.SetName(i, "艾爾文");
        roster.SetTitle(i, "流浪的");
    }
    roster.Record(8).Spouse = 9;
    roster.Record(9).Spouse = 8;
    roster.Record(10).Father = 8;
    roster.PlayerIndex = 4;
}

struct Bases {
    std::vector<char> save;
    std::vector<char> oldSave;
    std::vector<char> stock;
};

Bases MakeBases()
{
    CCharRoster roster;
    MakeRoster(roster);
    std::vector<char> block(CCharRoster::kSaveSize);
    roster.SaveBlock(block.data());
    ScenarioTable table;
    for (ScenarioRecord& r : table.Records) {
        std::memset(&r, 0, sizeof r);
        r.ScenarioId = r.Kind = r.Step = r.Client = r.Taker = r.Target = -1;
    }
    table.Records[3].Kind = 2;
    table.Records[3].Step = 0;
    table.Records[3].State = ScenarioInAction;
    table.Records[3].Taker = 4;

    Bases bases;
    auto fill = [&](std::vector<char>& image, size_t size, int32_t format, size_t scenarios, size_t at) {
        image.assign(size, 0);
        SaveHeader header = MakeSaveHeader();
        header.Format = format;
        std::memcpy(image.data(), &header, sizeof header);
        std::memcpy(image.data() + scenarios, &table, sizeof table);
        std::memcpy(image.data() + at, block.data(), block.size());
    };
    fill(bases.save, kSaveFileSize, kSaveFormat, SaveBlockOffset(SaveBlockScenarios), SaveBlockOffset(SaveBlockRoster));
    fill(bases.oldSave, kOldFileSize, 40, kImportScenarioOffset, kImportRosterOffset);
    bases.stock = block;
    return bases;
}

void WriteFile(const std::string& path, const char* bytes, size_t size)
{
    if (std::FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes, 1, size, out);
        std::fclose(out);
    }
}

// Every record operation of the tool over what was read.
void Transfer(CCharRoster& read, const ScenarioTable* scenarios, const CItemCatalog& items)
{
    static CCharRoster other;
    for (int slot = 0; slot < kRosterSize; ++slot) {
        if (!read.IsUsed(slot)) continue;
        const int target = (slot * 7 + 3) % kRosterSize;
        PutCharIntoSlot(other, target, read.Record(slot));
        ResetStockedChar(other, target, slot % 2, items);
        if (CanTakeStockedChar(read, target)) CopyCharKeepBookkeeping(read, target, other.Record(target));
        if (scenarios) IsSlotInRequest(read, *scenarios, slot);
    }
    if (scenarios) IsPlayerInActiveScenario(read, *scenarios);
    for (int slot = 0; slot < kRosterSize; slot += 17) {
        if (read.IsUsed(slot)) RemoveGameChar(read, slot);
    }
    for (int slot = 0; slot < kRosterSize; ++slot) ClearRosterSlot(other, slot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz_support::SilentBoxes boxes;
    static const Bases bases = [] {
        resources::InstallVg95StringTable();
        platform::SetMessageBoxBackend(&boxes);
        return MakeBases();
    }();
    static CItemCatalog items;
    static CGame game;
    static const std::string path = fuzz_support::ProcessTempPath("fuzz_porter_", ".VGP");
    if (size < 5) return 0;

    const int which = (data[4] >> 1) % 3;
    const std::vector<char>& base = which == 0 ? bases.save : which == 1 ? bases.oldSave : bases.stock;
    uint32_t offset = 0;
    std::memcpy(&offset, data, 4);
    const size_t at = offset % base.size();
    const bool cut = data[4] & 1;
    const size_t patch = std::min(size - 5, base.size() - at);
    std::vector<char> file(base);
    std::memcpy(file.data() + at, data + 5, patch);
    WriteFile(path, file.data(), cut ? at + patch : file.size());

    game.m_pItems = &items;
    SetGame(&game);
    if (which == 2) {
        CCharRoster stock;
        if (ReadStockFile(path.c_str(), stock) == StockRead::Read) Transfer(stock, nullptr, items);
    } else {
        PorterSave save;
        if (ReadPorterSave(path.c_str(), which, save)) {
            Transfer(*save.roster, save.scenarios.get(), items);
            if (save.writable) WritePorterSaveRoster(path.c_str(), *save.roster, save.stamp);
        }
    }
    SetGame(nullptr);
    game.m_pItems = nullptr;
    std::remove(path.c_str());
    return 0;
}
