// A monster's timed conditions: bits 16-23 of its flag word, each with a
// counter of turns in bit order.
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/game.h"

namespace {

constexpr int kCharmSlot = 2;
// The float condition holds the last of the eight counters, so a loop that stops before this index
// covers the other seven.
constexpr int kFloatSlot = 7;

}  // namespace

int CBattleMonsters::HasPermanentFloat(int id) const
{
    const MonsterSlot* slot = Slot(id);
    return slot && (slot->KindWord & kKindFloats) ? 1 : 0;
}

// Setting a condition again restarts its counter at the full length and doesn't add to it. A bit
// that has no counter is still set in the flag word, and the method then ends without a speech
// line.
void CBattleMonsters::SetCondition(int id, int bit)
{
    MonsterSlot* slot = Slot(id);
    if (!slot) return;
    slot->Flags |= bit;
    const int index = ConditionSlot(bit);
    if (index < 0) return;
    slot->ConditionTurns[index] = kConditionTurns[index];
    if (bit == CondFloat) slot->BattleFlags |= BattleFlagFloating;
    CGame* game = GetGame();
    if (kConditionSituations[index] < 0 || !game || !game->m_pBattle) return;
    const int line = game->m_pBattle->ChooseSpeechLine(id, kConditionSituations[index]);
    if (line != -1) AppendBattleEvent(id, id, -1, EventSpeech, line, 0);
}

void CBattleMonsters::ClearCondition(int id, int bit)
{
    MonsterSlot* slot = Slot(id);
    const int index = ConditionSlot(bit);
    if (!slot || index < 0) return;
    const int turns = slot->ConditionTurns[index];
    slot->ConditionTurns[index] = 0;
    // The counter is read before it is zeroed, so the command is dropped only if charm still had
    // turns to run.
    if (bit == CondCharm && turns != 0) FinishBattleCommand(id);
    if (bit == CondFloat) {
        // A monster that floats by nature gets its counter refilled and leaves early, which keeps
        // the flag bit set and queues no end event.
        if (HasPermanentFloat(id)) {
            slot->ConditionTurns[index] = kPermanentFloatTurns;
            return;
        }
        AppendBattleEvent(id, id, -1, EventFloatEnded, 0, 0);
    }
    slot->Flags &= ~bit;
}

void CBattleMonsters::ClearAllConditions(int id)
{
    MonsterSlot* slot = Slot(id);
    if (!slot) return;
    const int charmTurns = slot->ConditionTurns[kCharmSlot];
    // The mask covers bits 16-23, all eight conditions at once. A permanent float loses its bit
    // here too and gets it back below.
    slot->Flags &= ~0xFF0000;
    if (charmTurns != 0) FinishBattleCommand(id);
    for (int index = 0; index < kFloatSlot; ++index) slot->ConditionTurns[index] = 0;
    if (HasPermanentFloat(id)) {
        slot->ConditionTurns[kFloatSlot] = kPermanentFloatTurns;
        slot->Flags |= CondFloat;
    } else {
        slot->ConditionTurns[kFloatSlot] = 0;
    }
}

int CBattleMonsters::TickConditions(int id)
{
    MonsterSlot* slot = Slot(id);
    if (!slot) return 0;
    int result = 0;
    for (int index = 0; index < 8; ++index) {
        const int bit = CondPoison << index;
        if (!(slot->Flags & bit)) continue;
        // A counter of 3 goes to 2, then 1, and the condition ends on the third tick. Poison or
        // paralysis that ends on this tick skips its event below.
        if (--slot->ConditionTurns[index] <= 0) {
            ClearCondition(id, bit);
            result = 1;
            continue;
        }
        if (bit == CondPoison || bit == CondParalysis) {
            AppendBattleEvent(id, PARTICIPANT_SCENE, -1, bit == CondPoison ? EventPoison : EventParalysis, 0, 0);
            result = 1;
        }
    }
    return result;
}
