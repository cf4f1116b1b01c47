// The character's battle-behaviour word: two levels of three bits (bits 0-2
// and 4-6) and the preference for weapons (bit 16) or magic (bit 17).
#include <cstdint>

#include "base/random.h"
#include "game/char_record.h"
#include "game/char_roster.h"

namespace {

constexpr int kLevelMask = 7;
constexpr int kMaxLevel = 7;
constexpr int kPrefersWeapons = 0x10000;
constexpr int kPrefersMagic = 0x20000;

// A level 0-6 from a draw of 1-100; the middle levels are the common ones.
int DrawTacticsLevel()
{
    static const int kUpperDraw[] = {1, 4, 19, 49, 79, 94, 100};
    const int draw = RandomRange(1, 100);
    int level = 0;
    while (draw > kUpperDraw[level]) ++level;
    return level;
}

}  // namespace

void CCharRoster::InitBattleTactics(int index)
{
    CharRecord& record = Record(index);
    const int first = DrawTacticsLevel();
    const int second = DrawTacticsLevel();
    record.OwnBattleTactics = first | (second << 4);
    record.ReservedC = 0;
}

void CCharRoster::AdjustBattleTactics(int index, int field, int delta)
{
    int32_t& word = Record(index).BattleTactics;
    switch (field) {
    case 0:
    case 1: {
        const int shift = field * 4;
        int level = ((word >> shift) & kLevelMask) + delta;
        level = level < 0 ? 0 : level > kMaxLevel ? kMaxLevel : level;
        word = (word & ~(kLevelMask << shift)) | (level << shift);
        break;
    }
    case 2: word = (word | kPrefersWeapons) & ~kPrefersMagic; break;
    case 3: word = (word | kPrefersMagic) & ~kPrefersWeapons; break;
    default: break;
    }
}
