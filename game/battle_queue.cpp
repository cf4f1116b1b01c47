/*
 * Keeps fixed-size arrays as queues packed at the front, so the first free entry ends the occupied
 * part.
 */
#include "game/battle_queue_entry.h"

int AppendQueueEntry(BattleQueueEntry* queue, int size, const BattleQueueEntry& entry)
{
    if (entry.Other == -1) return 0;
    for (int i = 0; i < size; ++i) {
        if (queue[i].Other != -1) continue;
        queue[i] = entry;
        return 1;
    }
    return 0;
}

void RemoveQueueEntry(BattleQueueEntry* queue, int size, int position)
{
    if (position < 0 || position >= size || queue[position].Other == -1) return;
    for (int i = position; i < size - 1; ++i) {
        queue[i] = queue[i + 1];
        if (queue[i].Other == -1) break;
    }
    // Needed when the queue was full: removing position 0 from entries 1, 2, 3 leaves 2, 3, 3, and
    // the last copy has to be freed.
    queue[size - 1].Other = -1;
}

void EndQueueEntryWithParameter(BattleQueueEntry* queue, int size, int parameter)
{
    for (int i = 0; i < size; ++i) {
        if (queue[i].Other != -1 && queue[i].Parameter == parameter) {
            queue[i].Step = 0;
            return;
        }
    }
}

void ClearQueue(BattleQueueEntry* queue, int size)
{
    for (int i = 0; i < size; ++i) queue[i].Other = -1;
}
