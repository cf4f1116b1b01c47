// Every participant's event and action queues, reached by participant id.
#include "battle/battle.h"
#include "game/char_roster.h"

BattleQueueEntry* CBattle::EventQueueOf(int id, int& size)
{
    size = kFighterQueueSize;
    if (GroupParticipant* group = Group(id)) {
        size = kGroupQueueSize;
        return group->EventQueue;
    }
    if (IsSceneOrGroup(id)) return nullptr;
    if (IsMonsterParticipant(id)) {
        MonsterSlot* slot = Monsters.Slot(id);
        return slot ? slot->EventQueue : nullptr;
    }
    return IsRosterIndex(id) && Roster ? Roster->Record(id).EventQueue : nullptr;
}

BattleQueueEntry* CBattle::ActionQueueOf(int id, int& size)
{
    size = kFighterQueueSize;
    if (GroupParticipant* group = Group(id)) {
        size = kGroupQueueSize;
        return group->ActionQueue;
    }
    if (IsSceneOrGroup(id)) return nullptr;
    if (IsMonsterParticipant(id)) {
        MonsterSlot* slot = Monsters.Slot(id);
        return slot ? slot->ActionQueue : nullptr;
    }
    return IsRosterIndex(id) && Roster ? Roster->Record(id).ActionQueue : nullptr;
}

int CBattle::QueueEvent(int id, int other, int parameter, int type, int value, int step)
{
    if (IsSceneOrGroup(id) && !Group(id)) return 0;
    if (!Group(id) && TestFlags(id, kFlagOut)) return 0;
    if (IsMonsterParticipant(id)) return Monsters.AppendBattleEvent(id, other, parameter, type, value, step);
    if (IsRosterIndex(id)) return Roster->AppendBattleEvent(id, other, parameter, type, value, step);
    int size = 0;
    BattleQueueEntry* queue = EventQueueOf(id, size);
    return queue ? AppendQueueEntry(queue, size, {other, parameter, type, value, step}) : 0;
}

int CBattle::QueueAction(int id, int other, int parameter, int type, int value, int step)
{
    if (IsSceneOrGroup(id) && !Group(id)) return 0;
    if (!Group(id) && TestFlags(id, kFlagOut)) return 0;
    if (IsMonsterParticipant(id)) return Monsters.AppendBattleAction(id, other, parameter, type, value, step);
    if (IsRosterIndex(id)) return Roster->AppendBattleAction(id, other, parameter, type, value, step);
    int size = 0;
    BattleQueueEntry* queue = ActionQueueOf(id, size);
    return queue ? AppendQueueEntry(queue, size, {other, parameter, type, value, step}) : 0;
}

void CBattle::RemoveEvent(int id, int position)
{
    int size = 0;
    if (BattleQueueEntry* queue = EventQueueOf(id, size)) RemoveQueueEntry(queue, size, position);
}

void CBattle::RemoveAction(int id, int position)
{
    int size = 0;
    if (BattleQueueEntry* queue = ActionQueueOf(id, size)) RemoveQueueEntry(queue, size, position);
}

const BattleQueueEntry* CBattle::GetEventEntry(int id, int position) const
{
    int size = 0;
    const BattleQueueEntry* queue = const_cast<CBattle*>(this)->EventQueueOf(id, size);
    if (!queue || position < 0 || position >= size || queue[position].Other == -1) return nullptr;
    return &queue[position];
}

const BattleQueueEntry* CBattle::GetActionEntry(int id, int position) const
{
    int size = 0;
    const BattleQueueEntry* queue = const_cast<CBattle*>(this)->ActionQueueOf(id, size);
    if (!queue || position < 0 || position >= size || queue[position].Other == -1) return nullptr;
    return &queue[position];
}

void CBattle::EndActionWithParameter(int id, int parameter)
{
    if (IsSceneOrGroup(id)) return;
    int size = 0;
    if (BattleQueueEntry* queue = ActionQueueOf(id, size)) EndQueueEntryWithParameter(queue, size, parameter);
}

void CBattle::BroadcastEvent(int other, int parameter, int type, int value, int step)
{
    for (int side = 0; side < 2; ++side) BroadcastEventToSide(side, other, parameter, type, value, step);
}

void CBattle::BroadcastEventToSide(int side, int other, int parameter, int type, int value, int step)
{
    for (int id : Formation[side == 0 ? 0 : 1]) {
        if (id == -1 || id == other || TestFlags(id, kFlagOut)) continue;
        QueueEvent(id, other, parameter, type, value, step);
    }
}
