// One entry of a fighter's event or action queue.
#pragma once

#include <cstdint>

struct BattleQueueEntry {
    int32_t Other;      // participant id; -1 = free entry
    int32_t Parameter;
    int32_t Type;
    int32_t Value;
    int32_t Step;
};

static_assert(sizeof(BattleQueueEntry) == 20, "BattleQueueEntry is part of a file format");
