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

// The queue operations every participant shares. The occupied entries are
// packed at the front in arrival order; Other -1 marks a free entry.

// Writes the entry into the first free place: 1, or 0 when the queue is full
// or the entry names no one (it would read as free).
int AppendQueueEntry(BattleQueueEntry* queue, int size, const BattleQueueEntry& entry);
// Removes the entry at the position; the later ones move up.
void RemoveQueueEntry(BattleQueueEntry* queue, int size, int position);
// The first entry with the parameter ends at its next step (Step 0).
void EndQueueEntryWithParameter(BattleQueueEntry* queue, int size, int parameter);
// Every entry free.
void ClearQueue(BattleQueueEntry* queue, int size);
