// A character's battle values: readying for a battle, the event and action
// queues, the leader's orders and the end of a command.
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_enums.h"

namespace {

// Readies a character's record for battle and keeps the lists it works through while fighting.
// Events and actions wait in two queues of ten entries inside the record, handled by shared queue
// helpers, while up to three orders wait in PendingOrders of the fighter state.
// FinishBattleCommand makes the first waiting order the current command and moves the rest up.
constexpr int kQueueSize = 10;

}  // namespace

FighterState& CCharRoster::FighterStateOf(int index)
{
    // The state is laid over the record's own BattleState storage, so writing through the
    // reference changes the record itself. FighterState must therefore fit in that storage.
    return *reinterpret_cast<FighterState*>(Record(index).BattleState);
}

ParticipantSprite& CCharRoster::SpriteOf(int index)
{
    return *reinterpret_cast<ParticipantSprite*>(Record(index).BattleValues);
}

// Returns the index, or -1 for a dead character, whose battle values are then left as they were.
int CCharRoster::PrepareForBattle(int index, int /*monsterSet*/, int side)
{
    CharRecord& record = Record(index);
    if (record.Flags & CharFlagDead) return -1;
    record.BattleSide = side;
    record.BattleFlags = BattleFlagBody | BattleFlagShadow;
    ResetSpriteForBattle(SpriteOf(index));
    FighterState& state = FighterStateOf(index);
    state.Pose = 0;
    state.BodyOffset[0] = state.BodyOffset[1] = 0;
    state.Lift = 0;
    state.WaitTicks = -1;
    state.Command = 0;
    state.Target = -1;
    state.ActionType = 0;
    state.Argument = -1;
    state.Extra = -1;
    ClearBattleOrders(index);
    ClearQueue(record.EventQueue, kQueueSize);
    ClearQueue(record.ActionQueue, kQueueSize);
    ClearAllConditions(index);
    // The battle works on a copy of the tactics, so AdjustBattleTactics changes only this battle's
    // word and the character's own one survives.
    record.BattleTactics = record.OwnBattleTactics;
    // Side 1 starts with full HP and MP; any other side enters with what it has.
    if (side == 1) {
        int maxima[2];
        GetMaxHPMP(maxima, index);
        SetHPMP(index, maxima[0], maxima[1]);
    }
    return index;
}

int CCharRoster::AppendBattleEvent(int index, int other, int parameter, int type, int value, int step)
{
    return AppendQueueEntry(Record(index).EventQueue, kQueueSize, {other, parameter, type, value, step});
}

int CCharRoster::AppendBattleAction(int index, int other, int parameter, int type, int value, int step)
{
    return AppendQueueEntry(Record(index).ActionQueue, kQueueSize, {other, parameter, type, value, step});
}

void CCharRoster::RemoveBattleEvent(int index, int position) {
    RemoveQueueEntry(Record(index).EventQueue, kQueueSize, position);
}

void CCharRoster::RemoveBattleAction(int index, int position) {
    RemoveQueueEntry(Record(index).ActionQueue, kQueueSize, position);
}

void CCharRoster::EndBattleActionWithParameter(int index, int parameter)
{
    EndQueueEntryWithParameter(Record(index).ActionQueue, kQueueSize, parameter);
}

// A Kind of 0 marks a free place, so a real order needs another kind. The order takes the first
// free place, and 0 is returned when all three are taken.
int CCharRoster::QueueBattleOrder(int index, int kind, int argument)
{
    for (BattleOrder& order : FighterStateOf(index).PendingOrders) {
        if (order.Kind != 0) continue;
        order = BattleOrder{kind, argument};
        return 1;
    }
    return 0;
}

void CCharRoster::ClearBattleOrders(int index)
{
    for (BattleOrder& order : FighterStateOf(index).PendingOrders) order = BattleOrder{0, -1};
}

void CCharRoster::RemoveFirstBattleOrder(int index)
{
    BattleOrder* orders = FighterStateOf(index).PendingOrders;
    orders[0] = orders[1];
    orders[1] = orders[2];
    orders[2] = BattleOrder{0, -1};
}

void CCharRoster::FinishBattleCommand(int index)
{
    FighterState& state = FighterStateOf(index);
    state.Pose = 0;
    // The order is copied out before the list moves up. With nothing waiting this yields command 0
    // and target -1, the same idle state that PrepareForBattle sets.
    state.Command = state.PendingOrders[0].Kind;
    state.Target = state.PendingOrders[0].Argument;
    state.ActionType = 0;
    state.Argument = -1;
    state.Extra = -1;
    state.WaitTicks = -1;
    RemoveFirstBattleOrder(index);
}

int CCharRoster::GetBattleSpriteId(int index) const
{
    const CharRecord& record = Record(index);
    // The two bases lie 32 apart, room for symbols 0 to 31: symbol 5 gives 4133 on side 1 and 4101
    // otherwise.
    return (record.BattleSide == 1 ? 4128 : 4096) + record.Symbol;
}

// No weapon, an empty slot and a negative kind all come back as 0, so callers never see a negative
// value.
int CCharRoster::GetWeaponKind(int index) const
{
    const CharRecord& record = Record(index);
    const int slot = record.Equipment[PosWeapon];
    if (slot < 0 || slot >= kCarriedSlots || record.Items[slot].Id == -1) return 0;
    const int kind = record.Items[slot].BattleWordE;
    return kind < 0 ? 0 : kind;
}
