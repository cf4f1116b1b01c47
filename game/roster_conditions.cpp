// A character's timed conditions in battle: bits 16-23 of the flag word, each
// with its counter of turns in CharRecord::ConditionTurns.
#include <cstdint>

#include "battle/battle.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"

// A condition is a flag bit paired with a turn counter. SetCondition raises the bit and, for a bit
// with a slot, fills the counter from a table; TickConditions lowers the counters whose bit is up
// and hands an expired one to ClearCondition, so running out and being cured share the same side
// effects. Innate float is the exception: both clearing methods end with its counter refilled, so
// it outlasts any tick.
void CCharRoster::SetCondition(int index, int bit)
{
    const int slot = ConditionSlot(bit);
    CharRecord& record = Record(index);
    record.Flags |= bit;
    if (slot < 0) return;
    record.ConditionTurns[slot] = kConditionTurns[slot];
    if (bit == CondFloat) record.BattleFlags |= BattleFlagFloating;
    CGame* game = GetGame();
    if (kConditionSituations[slot] < 0 || !game || !game->m_pBattle) return;
    const int line = game->m_pBattle->ChooseSpeechLine(index, kConditionSituations[slot]);
    if (line != -1) AppendBattleEvent(index, index, -1, 6, line, 0);
}

void CCharRoster::ClearCondition(int index, int bits)
{
    CharRecord& record = Record(index);
    const int slot = ConditionSlot(bits);
    // A mask of several conditions (the cure of the four harmful ones) takes
    // the bits away and leaves the counters.
    if (slot < 0) {
        // The counters left behind do no harm to later turns, because TickConditions skips a slot
        // whose bit is down and SetCondition overwrites the counter.
        record.Flags &= ~bits;
        return;
    }
    // The old count is kept because the next line zeroes it, and a charm ends the battle command
    // only if turns were left.
    const int turns = record.ConditionTurns[slot];
    record.ConditionTurns[slot] = 0;
    if (bits == CondCharm && turns > 0) FinishBattleCommand(index);
    if (bits == CondFloat) {
        if (HasInnateFloat(index)) {
            record.ConditionTurns[slot] = kPermanentFloatTurns;
            return;
        }
        AppendBattleEvent(index, index, -1, 108, 0, 0);
    }
    record.Flags &= ~bits;
}

void CCharRoster::ClearAllConditions(int index)
{
    CharRecord& record = Record(index);
    const int charmTurns = record.ConditionTurns[2];
    record.Flags &= ~0xFF0000;
    for (int32_t& turns : record.ConditionTurns) turns = 0;
    if (charmTurns > 0) FinishBattleCommand(index);
    if (HasInnateFloat(index)) {
        SetFlags(index, CondFloat);
        record.ConditionTurns[7] = kPermanentFloatTurns;
    }
}

int CCharRoster::HasInnateFloat(int index) const
{
    return (Record(index).Flags & CharFlagPermanentFloat) != 0;
}

// Returns 1 if a condition ran out or if poison or paralysis is still at work. Poison with a
// counter of 3 queues its event on two ticks (2, then 1 left) and is cleared on the third without
// one.
int CCharRoster::TickConditions(int index)
{
    CharRecord& record = Record(index);
    int result = 0;
    for (int slot = 0; slot < 8; ++slot) {
        const int bit = CondPoison << slot;
        if (!(record.Flags & bit)) continue;
        if (--record.ConditionTurns[slot] <= 0) {
            ClearCondition(index, bit);
            result = 1;
            continue;
        }
        if (bit == CondPoison) {
            AppendBattleEvent(index, 9999, -1, 8, 0, 0);
            result = 1;
        } else if (bit == CondParalysis) {
            AppendBattleEvent(index, 9999, -1, 9, 0, 0);
            result = 1;
        }
    }
    return result;
}
