// Saved games and stock files made by hand for the tool's readers: the
// header, the request records and the roster block at the offsets of the
// current or the older kind, zeros elsewhere.
#pragma once

#include <cstring>
#include <vector>

#include "adventure/scenario_records.h"
#include "game/char_roster.h"
#include "game/save_file_layout.h"
#include "game/save_header.h"
#include "partyporter/stock_records.h"

namespace porter_testing {

constexpr size_t kOldScenarioOffset = 117849;
constexpr size_t kOldFileSize = kImportRosterOffset + CCharRoster::kSaveSize + 1000;

inline void EmptyTable(ScenarioTable& table)
{
    for (ScenarioRecord& r : table.Records) {
        std::memset(&r, 0, sizeof r);
        r.ScenarioId = r.Kind = r.Step = r.Client = r.Taker = r.Target = -1;
    }
}

inline std::vector<char> RosterBlock(const CCharRoster& roster)
{
    std::vector<char> block(CCharRoster::kSaveSize);
    roster.SaveBlock(block.data());
    return block;
}

inline std::vector<char> MakeSaveImage(const CCharRoster& roster, const ScenarioTable& table, bool oldKind = false)
{
    std::vector<char> image(oldKind ? kOldFileSize : kSaveFileSize);
    SaveHeader header = MakeSaveHeader();
    if (oldKind) header.Format = 40;
    std::memcpy(image.data(), &header, sizeof header);
    std::memcpy(image.data() + (oldKind ? kOldScenarioOffset : SaveBlockOffset(SaveBlockScenarios)), &table,
                sizeof table);
    const std::vector<char> block = RosterBlock(roster);
    std::memcpy(image.data() + (oldKind ? kImportRosterOffset : SaveBlockOffset(SaveBlockRoster)), block.data(),
                block.size());
    return image;
}

}  // namespace porter_testing
