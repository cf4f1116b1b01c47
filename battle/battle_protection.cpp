// An ally covering an attacked fighter: the call for help, the protector
// stepping in and taking or blocking the blow, and what it says to the
// attacker it knows.
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"

namespace {

constexpr int kProtectPicture = 439;
constexpr int kDamageNumberAction = 91;

}  // namespace

void CBattle::ShowProtectMark(int id, int frame)
{
    SetOverlay(id, kProtectPicture, 96, 144, 3, 1);
    SetOverlayFrame(id, frame);
    const FighterState* state = StateOf(id);
    // The mark is moved by the fighter's lift, so it follows one that floats.
    SetLayerOffset(id, 0, state ? state->Lift : 0);
    SetBattleFlags(id, BattleFlagOverlay);
}

// A protector related to the attacker always looks for a line that fits the relationship. Any
// other speaks only on a one-in-five draw, and a fighter that is out says nothing.
void CBattle::ProtectorSpeech(int id, const BattleQueueEntry& entry)
{
    int situation = -1;
    switch (GetRelationship(id, entry.Other)) {
    case RelationFather: situation = 10300; break;
    case RelationMother: situation = 10350; break;
    case RelationHusband: situation = 10700; break;
    case RelationWife: situation = 10450; break;
    case RelationChild: situation = 10500; break;
    default:
        if (RandomRange(1, 5) == 1) situation = 600;
        break;
    }
    if (situation == -1) return;
    const int line = ChooseSpeechLine(id, situation);
    if (line != -1 && !TestFlags(id, kFlagOut)) QueueEvent(id, id, entry.Parameter, 6, line, 0);
}

// Returns 1 while the mark is still showing and 0 when the action is done. Step goes from -1 to 3,
// then down to 0 over three more calls, and the fifth call takes the mark away.
int CBattle::ActProtectMark(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step == -1) {
        ShowProtectMark(id, 1);
        entry.Step = 3;
        return 1;
    }
    if (entry.Step >= 1 && entry.Step <= 3) {
        --entry.Step;
        return 1;
    }
    ClearBattleFlags(id, BattleFlagOverlay);
    SetLayerOffset(id, 0, 0);
    // The fighter in entry.Value is called in only now, after the mark is gone. This fighter's id
    // travels in the last field, so the receiver knows who called.
    if (!TestFlags(entry.Value, kFlagOut)) QueueEvent(entry.Value, entry.Other, entry.Parameter, 97, -1, id);
    return 0;
}

// Plays the blow one step per call as Step counts down from 8. The mark stays up through 7 and 6,
// and the body is then jolted about until the last call puts it back in place.
int CBattle::ActProtectorHit(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 8: ShowProtectMark(id, 2); break;
    case 7:
    case 6: break;
    case 5:
        ClearBattleFlags(id, BattleFlagOverlay);
        SetBodyOffset(id, -1, 2);
        ProtectorSpeech(id, entry);
        break;
    case 4:
        SetBodyOffset(id, 0, -2);
        PlayBattleSound(id, 17);
        break;
    case 3:
        SetBodyOffset(id, 1, 2);
        // The damage number is queued while the body is still shaking, so it doesn't wait for this
        // action to end.
        QueueAction(id, entry.Other, entry.Parameter, kDamageNumberAction, 0, -1);
        break;
    case 2: SetBodyOffset(id, -2, -1); break;
    case 1: SetBodyOffset(id, 2, 1); break;
    default:
        SetBodyOffset(id, 0, 0);
        // The attacker gets its event whether or not the protector lives. The fighter in
        // entry.Value gets 98 if the protector died, and otherwise 99 on a one-in-five draw.
        QueueEvent(entry.Other, id, entry.Parameter, 0, 0, 0);
        if (DeathCheck(id))
            QueueEvent(entry.Value, id, entry.Parameter, 98, 0, 0);
        else if (RandomRange(1, 5) == 1)
            QueueEvent(entry.Value, id, entry.Parameter, 99, 0, 0);
        return 0;
    }
    --entry.Step;
    return 1;
}

// The same countdown as ActProtectorHit, but from 6 and with another sound. A blocked blow queues
// no damage number and needs no death check.
int CBattle::ActProtectorBlock(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 6: ShowProtectMark(id, 2); break;
    case 5:
    case 4: break;
    case 3:
        ClearBattleFlags(id, BattleFlagOverlay);
        SetBodyOffset(id, -1, -1);
        ProtectorSpeech(id, entry);
        break;
    case 2:
        SetBodyOffset(id, 1, 1);
        PlayBattleSound(id, 19);
        break;
    case 1: SetBodyOffset(id, 0, 0); break;
    default:
        SetBodyOffset(id, 0, 0);
        QueueEvent(entry.Other, id, entry.Parameter, 0, 0, 0);
        if (RandomRange(1, 5) == 1) QueueEvent(entry.Value, id, entry.Parameter, 100, 0, 0);
        return 0;
    }
    --entry.Step;
    return 1;
}
