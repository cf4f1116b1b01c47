// The static encounter groups: who the party meets in dungeons and on roads.
#pragma once

#include <cstdint>

// One group (52 bytes, 13 ints): four selection masks and a 3 x 3
// formation of monster types (cell = row x 3 + column, row 0 the front).
struct EncounterGroup {
    int32_t Mask0;  // region bits (1 << monster set), 0xFFFF every region
    int32_t Mask1;  // strength bits
    int32_t Mask2;  // kind bits
    int32_t Mask3;  // place bits
    int32_t Formation[9];
};

static_assert(sizeof(EncounterGroup) == 52, "EncounterGroup is 13 ints");

namespace resources {

constexpr int kEncounterGroupCount = 198;
extern const EncounterGroup kEncounterTable[kEncounterGroupCount];

}  // namespace resources
