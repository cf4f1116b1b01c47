// The saved-game file: a 184-byte header, the game object's fixed part
// (window layout, settings, chronicle, counters, legends), then one block per
// manager in a fixed order. Integers are 32-bit little-endian; texts are code
// page 950, zero-terminated and zero-padded to their field. The file is a raw
// image of these records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/game_chronicle.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "saved games hold the managers' records as they lie in memory");

constexpr int32_t kSaveFormat = 44;
// The older kind that can be imported: formats 38 to 43.
constexpr int32_t kFirstImportFormat = 38;
constexpr int32_t kSaveConstant = 3;
constexpr int kSavedWindowRows = 55;
constexpr int kSaveTextField = 64;

struct SaveHeader {
    char Magic[4];            // "qx:" and a zero byte
    int32_t Format;           // 44
    int32_t Constant;         // 3
    uint32_t Version;         // the writing system's version word
    int32_t Windows4;         // 1 on Windows 4 or later
    int32_t Win32s;           // 1 on Win32s
    char Title[48];
    char Notice[48];
    char Description[kSaveTextField];
};
static_assert(sizeof(SaveHeader) == 184, "the header is 184 bytes");
static_assert(offsetof(SaveHeader, Format) == 4 && offsetof(SaveHeader, Constant) == 8 &&
                  offsetof(SaveHeader, Version) == 12 && offsetof(SaveHeader, Windows4) == 16 &&
                  offsetof(SaveHeader, Win32s) == 20 && offsetof(SaveHeader, Title) == 24 &&
                  offsetof(SaveHeader, Notice) == 72 && offsetof(SaveHeader, Description) == 120,
              "the header's fields lie where every reader looks for them");

// One chronicle entry's four texts.
struct SaveTextRecord {
    char HistoryText1[kSaveTextField];
    char HistoryText2[kSaveTextField];
    char LegendText1[kSaveTextField];
    char LegendText2[kSaveTextField];
};
static_assert(sizeof(SaveTextRecord) == 256, "a text record is 256 bytes");

struct SaveFixedPart {
    SaveHeader Header;
    uint8_t Placements[2420];  // 55 slots of 44 bytes; the bars' state in slots 1 and 2
    int32_t OpenCount;         // open MDI children, -1 none
    int32_t OpenRows[kSavedWindowRows];
    int32_t GameSpeed;  // 0-10
    int32_t DialogueOn;
    int32_t AnimationOn;
    int32_t ShowDamage;
    int32_t DialogueSpeed;
    int32_t InputTime;
    int32_t HistoryCount;
    int32_t HistoryKind[kChronicleEntries];
    int32_t HistoryYear[kChronicleEntries];
    int32_t HistoryMonth[kChronicleEntries];
    int32_t HistoryDay[kChronicleEntries];
    int32_t HistoryAge[kChronicleEntries];
    SaveTextRecord Texts[kChronicleEntries];
    int32_t PlayCounters[kPlayCounterCount];
    int32_t LegendCount;
    int32_t LegendKind[kChronicleEntries];
    int32_t LegendNation[kChronicleEntries];
    int32_t LegendReserved1[kChronicleEntries];
    int32_t LegendReserved2[kChronicleEntries];
    int32_t LegendMonster[kChronicleEntries];
};
static_assert(sizeof(SaveFixedPart) == 62120, "the fixed part is 62,120 bytes");
static_assert(offsetof(SaveFixedPart, Placements) == 184 && offsetof(SaveFixedPart, OpenCount) == 2604 &&
                  offsetof(SaveFixedPart, GameSpeed) == 2828 && offsetof(SaveFixedPart, HistoryCount) == 2852 &&
                  offsetof(SaveFixedPart, HistoryKind) == 2856 && offsetof(SaveFixedPart, HistoryYear) == 3656 &&
                  offsetof(SaveFixedPart, HistoryMonth) == 4456 && offsetof(SaveFixedPart, HistoryDay) == 5256 &&
                  offsetof(SaveFixedPart, HistoryAge) == 6056 && offsetof(SaveFixedPart, Texts) == 6856 &&
                  offsetof(SaveFixedPart, PlayCounters) == 58056 && offsetof(SaveFixedPart, LegendCount) == 58116 &&
                  offsetof(SaveFixedPart, LegendKind) == 58120 && offsetof(SaveFixedPart, LegendNation) == 58920 &&
                  offsetof(SaveFixedPart, LegendReserved1) == 59720 &&
                  offsetof(SaveFixedPart, LegendReserved2) == 60520 && offsetof(SaveFixedPart, LegendMonster) == 61320,
              "the fixed part's fields lie where the file keeps them");

// The manager blocks after the fixed part, in file order.
enum SaveBlock : int {
    SaveBlockWorld,
    SaveBlockScenarios,
    SaveBlockRoster,
    SaveBlockTowns,
    SaveBlockDungeons,
    SaveBlockItems,
    SaveBlockRobberBands,
    SaveBlockBanditGangs,
    SaveBlockVendors,
    SaveBlockCount,
};
constexpr size_t kSaveBlockSizes[SaveBlockCount] = {56073, 476756, 1604340, 261344, 568960, 1668, 1024, 272, 224};

constexpr size_t SaveBlockOffset(int block)
{
    size_t offset = sizeof(SaveFixedPart);
    for (int i = 0; i < block; ++i) offset += kSaveBlockSizes[i];
    return offset;
}
constexpr size_t kSaveFileSize = SaveBlockOffset(SaveBlockCount);
static_assert(SaveBlockOffset(SaveBlockRoster) == 594949 && SaveBlockOffset(SaveBlockVendors) == 3032557,
              "the blocks lie where the transfer tool finds them");
static_assert(kSaveFileSize == 3032781, "a saved game is 3,032,781 bytes");

// The older kind: the few fields an import (and the transfer tool) reads.
constexpr size_t kImportWorldNameOffset = 61876;
constexpr size_t kImportWorldNameSize = 33;
constexpr size_t kImportForcesOffset = 61937;
constexpr size_t kImportTrendsOffset = 117273;
constexpr size_t kImportPassesOffset = 117285;
constexpr size_t kImportScenarioOffset = 117849;
constexpr size_t kImportRosterOffset = 593925;
