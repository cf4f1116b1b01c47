// Feeds the transfer tool's readers damaged files: a saved game (of either
// kind) and the stock file. The base of each is made by hand from a small
// roster with a player, a married couple and a party, and a request record
// that names the player. An input is a patch of a base: a 4-byte offset
// (little-endian, taken modulo the file's size), one byte whose low bit ends
// the file right after the patch and whose next two bits choose the file (0
// the saved game, 1 the older kind, 2 the stock file), then the bytes that
// overwrite the file from the offset. The readers read the patched file
// from memory, as they would a file on disk; what was read then goes
// through the tool's record operations. (Writing a roster block back is two
// copies of fixed size whatever was read: the unit tests cover it.)
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "adventure/scenario_records.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/save_file_layout.h"
#include "game/save_header.h"
#include "partyporter/porter_files.h"
#include "partyporter/stock_records.h"
#include "platform/file.h"
#include "platform/message_box.h"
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

// Every record operation of the tool over what was read. The other side
// starts empty and only the slots filled here are cleared again.
void Transfer(CCharRoster& read, const ScenarioTable* scenarios, const CItemCatalog& items)
{
    static CCharRoster other;
    bool filled[kRosterSize] = {};
    for (int slot = 0; slot < kRosterSize; ++slot) {
        if (!read.IsUsed(slot)) continue;
        const int target = (slot * 7 + 3) % kRosterSize;
        PutCharIntoSlot(other, target, read.Record(slot));
        filled[target] = true;
        ResetStockedChar(other, target, slot % 2, items);
        if (CanTakeStockedChar(read, target)) CopyCharKeepBookkeeping(read, target, other.Record(target));
        if (scenarios) IsSlotInRequest(read, *scenarios, slot);
    }
    if (scenarios) IsPlayerInActiveScenario(read, *scenarios);
    for (int slot = 0; slot < kRosterSize; slot += 17) {
        if (read.IsUsed(slot)) RemoveGameChar(read, slot);
    }
    for (int slot = 0; slot < kRosterSize; ++slot) {
        if (filled[slot]) ClearRosterSlot(other, slot);
    }
}

// One file of each kind, patched by one input at a time: only what the last
// input changed goes back to the base.
struct PatchedFile {
    explicit PatchedFile(const std::vector<char>& of) : base(&of) {}

    const std::vector<char>* base;
    std::vector<char> bytes;
    size_t lastOffset = 0;
    size_t lastEnd = 0;

    // The file's length after the patch.
    size_t Patch(size_t at, const uint8_t* data, size_t size, bool cut)
    {
        if (bytes.empty()) bytes = *base;
        std::memcpy(bytes.data() + lastOffset, base->data() + lastOffset, lastEnd - lastOffset);
        const size_t patch = std::min(size, bytes.size() - at);
        std::memcpy(bytes.data() + at, data, patch);
        lastOffset = at;
        lastEnd = at + patch;
        return cut ? at + patch : bytes.size();
    }
};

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
    static PatchedFile files[3] = {PatchedFile(bases.save), PatchedFile(bases.oldSave), PatchedFile(bases.stock)};
    // What the readers fill is kept from input to input: a reader replaces
    // all of it that a file holds, and fresh 1.5 MB rosters would cost more
    // than the reading.
    static CCharRoster stock;
    static PorterSave save;
    if (size < 5) return 0;

    const int which = (data[4] >> 1) % 3;
    PatchedFile& file = files[which];
    uint32_t offset = 0;
    std::memcpy(&offset, data, 4);
    const size_t length = file.Patch(offset % file.base->size(), data + 5, size - 5, data[4] & 1);
    platform::CFile input;
    if (!input.OpenMemory(file.bytes.data(), length)) return 0;

    game.m_pItems = &items;
    SetGame(&game);
    if (which == 2) {
        if (ReadStockFile(input, stock) == StockRead::Read) Transfer(stock, nullptr, items);
    } else {
        if (ReadPorterSave(input, which, save)) Transfer(*save.roster, save.scenarios.get(), items);
    }
    SetGame(nullptr);
    game.m_pItems = nullptr;
    return 0;
}
