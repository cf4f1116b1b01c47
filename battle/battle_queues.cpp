// Every participant's event and action queues, reached by participant id.
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_record.h"
#include "game/char_roster.h"

// Turns a participant id into the array that holds its pending events or actions, then appends,
// removes or reads entries there. QueueOf tries a group first, then monsters and roster
// characters, and hands back null when the id has no storage, which its callers take as nothing to
// do. Appending passes RefusesEntries first and leaves monsters and characters to their own
// containers, so only groups reach AppendQueueEntry here. Broadcasts go through QueueEvent one
// fighter at a time, so one refusal does not stop the rest.
BattleQueueEntry* CBattle::QueueOf(int id, bool actions, int& size)
{
    size = kFighterQueueSize;
    if (GroupParticipant* group = Group(id)) {
        size = kGroupQueueSize;
        return actions ? group->ActionQueue : group->EventQueue;
    }
    if (IsSceneOrGroup(id)) return nullptr;
    if (IsMonsterParticipant(id)) {
        MonsterSlot* slot = Monsters.Slot(id);
        return !slot ? nullptr : actions ? slot->ActionQueue : slot->EventQueue;
    }
    if (!IsRosterIndex(id) || !Roster) return nullptr;
    CharRecord& record = Roster->Record(id);
    return actions ? record.ActionQueue : record.EventQueue;
}

int CBattle::RefusesEntries(int id)
{
    // An id from the scene or group range with no group record behind it has nowhere to keep
    // entries.
    if (IsSceneOrGroup(id) && !Group(id)) return 1;
    // Groups are accepted before the out and fled tests below, which concern fighters.
    if (Group(id)) return 0;
    // A fighter that has fled takes nothing more aimed at it.
    const FighterState* state = StateOf(id);
    // A missing state counts as not fled, so the flag alone decides then.
    return TestFlags(id, kFlagOut) || (state && state->Command == BattleCommandFled);
}

int CBattle::QueueEvent(int id, int other, int parameter, int type, int value, int step)
{
    if (RefusesEntries(id)) return 0;
    if (IsMonsterParticipant(id)) return Monsters.AppendBattleEvent(id, other, parameter, type, value, step);
    if (IsRosterIndex(id)) return Roster->AppendBattleEvent(id, other, parameter, type, value, step);
    int size = 0;
    BattleQueueEntry* queue = QueueOf(id, false, size);
    return queue ? AppendQueueEntry(queue, size, {other, parameter, type, value, step}) : 0;
}

int CBattle::QueueAction(int id, int other, int parameter, int type, int value, int step)
{
    if (RefusesEntries(id)) return 0;
    if (IsMonsterParticipant(id)) return Monsters.AppendBattleAction(id, other, parameter, type, value, step);
    if (IsRosterIndex(id)) return Roster->AppendBattleAction(id, other, parameter, type, value, step);
    int size = 0;
    BattleQueueEntry* queue = QueueOf(id, true, size);
    return queue ? AppendQueueEntry(queue, size, {other, parameter, type, value, step}) : 0;
}

void CBattle::RemoveEvent(int id, int position)
{
    int size = 0;
    if (BattleQueueEntry* queue = QueueOf(id, false, size)) RemoveQueueEntry(queue, size, position);
}

void CBattle::RemoveAction(int id, int position)
{
    int size = 0;
    if (BattleQueueEntry* queue = QueueOf(id, true, size)) RemoveQueueEntry(queue, size, position);
}

const BattleQueueEntry* CBattle::GetEventEntry(int id, int position) const
{
    int size = 0;
    const BattleQueueEntry* queue = const_cast<CBattle*>(this)->QueueOf(id, false, size);
    // Other at -1 marks a free place. It reads as null just like a position past the end, so a
    // caller can walk the queue upwards until null.
    if (!queue || position < 0 || position >= size || queue[position].Other == -1) return nullptr;
    return &queue[position];
}

const BattleQueueEntry* CBattle::GetActionEntry(int id, int position) const
{
    int size = 0;
    const BattleQueueEntry* queue = const_cast<CBattle*>(this)->QueueOf(id, true, size);
    if (!queue || position < 0 || position >= size || queue[position].Other == -1) return nullptr;
    return &queue[position];
}

void CBattle::EndActionWithParameter(int id, int parameter)
{
    // Groups do have an action queue, but they leave here and their entries stay as they are.
    if (IsSceneOrGroup(id)) return;
    int size = 0;
    if (BattleQueueEntry* queue = QueueOf(id, true, size)) EndQueueEntryWithParameter(queue, size, parameter);
}

void CBattle::BroadcastEvent(int other, int parameter, int type, int value, int step)
{
    for (int side = 0; side < 2; ++side) BroadcastEventToSide(side, other, parameter, type, value, step);
}

void CBattle::BroadcastEventToSide(int side, int other, int parameter, int type, int value, int step)
{
    for (int id : Formation[side == 0 ? 0 : 1]) {
        // An empty cell holds -1. The fighter named as the source does not receive its own
        // broadcast.
        if (id == -1 || id == other || TestFlags(id, kFlagOut)) continue;
        QueueEvent(id, other, parameter, type, value, step);
    }
}
