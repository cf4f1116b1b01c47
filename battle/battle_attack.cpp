// The physical attack and the reactions to a blow: the light and the heavy
// hit, the hit that passes on along a formation, and the evasion.
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"

namespace {

// 55 and 56 are events sent to a fighter, while 91 is an action type that goes directly into the
// queue and runs ActDamageNumber.
constexpr int kAttackEvent = 55;
constexpr int kChainEvent = 56;
constexpr int kDamageNumber = 91;

}  // namespace

// Step 2 strikes, Step 1 waits for the reaction, and any other value finishes the command.
int CBattle::ActAttack(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step == 2) {
        if (!TargetStands(id, entry.Other)) return 0;
        // If the target is out or refuses the event, no reaction will follow, so the command is
        // finished here instead of waiting at Step 1.
        if (TestFlags(entry.Other, kFlagOut) ||
            !QueueEvent(entry.Other, id, entry.Parameter, kAttackEvent, entry.Value, -1)) {
            FinishCommand(id);
            return 0;
        }
        PlayBattleSound(id, 14);
        SetPose(id, 1);
        entry.Step = 1;
        return 1;
    }
    if (entry.Step == 1) return WaitForOthers(id, entry);
    FinishCommand(id);
    return 0;
}

// Common end of the light and heavy hits: puts the body back in place, checks for death and
// answers the attacker. A Parameter of -1 means that nobody awaits an answer.
int CBattle::EndHitReaction(int id, const BattleQueueEntry& entry, int skipEventOneWhenOut)
{
    SetBodyOffset(id, 0, 0);
    if (entry.Other == id) {
        // A fighter who hit itself gets event 1 as well. The light hit leaves it out for one who
        // is out of the battle, the heavy hit sends it regardless.
        if (!skipEventOneWhenOut || !TestFlags(id, kFlagOut)) QueueEvent(id, id, entry.Parameter, 1, 0, 0);
        DeathCheck(id);
        if (entry.Parameter != -1) QueueEvent(entry.Other, id, entry.Parameter, 101, 0, 0);
        return 0;
    }
    // DeathCheck must stand first in the condition, or a blow with Parameter -1 would skip it. A
    // dying fighter answers with event 103 in place of 101 and says nothing.
    if (DeathCheck(id) && entry.Parameter != -1) {
        QueueEvent(entry.Other, id, entry.Parameter, 103, 0, 0);
        return 0;
    }
    if (entry.Parameter != -1) QueueEvent(entry.Other, id, entry.Parameter, 101, 0, 0);
    SpeakAfterReaction(id, entry, 1050, 5000, 50);
    return 0;
}

int CBattle::ActHitLight(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 5: SetBodyOffset(id, -1, 2); break;
    case 4:
        SetBodyOffset(id, 0, -2);
        PlayBattleSound(id, 17);
        break;
    case 3:
        SetBodyOffset(id, 1, 2);
        // Queued as an action of its own in the middle of the shake, so the number runs alongside
        // the remaining steps.
        if (!TestFlags(id, kFlagOut)) QueueAction(id, entry.Other, entry.Parameter, kDamageNumber, 0, -1);
        break;
    case 2: SetBodyOffset(id, -2, -1); break;
    case 1: SetBodyOffset(id, 2, 1); break;
    default: return EndHitReaction(id, entry, 1);
    }
    --entry.Step;
    return 1;
}

int CBattle::ActHitHeavy(int id, int /*position*/, BattleQueueEntry& entry)
{
    // Mirrors the recoil by side: Step 4 moves side 0 by (-4, 2) and the other side by (4, -2).
    const int k = GetSide(id) == 0 ? -1 : 1;
    switch (entry.Step) {
    case 5: SetBodyEffect(id, 1, 255, 0, 0, 0); break;
    case 4:
        SetBodyEffect(id, 1, 151, 0, 0, 0);
        SetBodyOffset(id, 4 * k, -2 * k);
        PlayBattleSound(id, 18);
        break;
    case 3:
        SetBodyEffect(id, 1, 149, 0, 0, 0);
        SetBodyOffset(id, 6 * k, -8 * k);
        if (!TestFlags(id, kFlagOut)) QueueAction(id, entry.Other, entry.Parameter, kDamageNumber, 0, -1);
        break;
    case 2:
        // The body effect ends here, two steps before the recoil does, so Step 1 only has to move
        // the body.
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        SetBodyOffset(id, 8 * k, -8 * k);
        break;
    case 1: SetBodyOffset(id, 4 * k, -4 * k); break;
    default: return EndHitReaction(id, entry, 0);
    }
    --entry.Step;
    return 1;
}

// Shakes like the light hit, but passes the blow on and ends without events 101 or 103 to the
// attacker.
int CBattle::ActHitChain(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 5:
        SetBodyEffect(id, 1, 255, 0, 0, 0);
        SetBodyOffset(id, -1, 2);
        break;
    case 4:
        SetBodyOffset(id, 0, -2);
        PlayBattleSound(id, 17);
        break;
    case 3:
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        SetBodyOffset(id, 1, 2);
        if (!TestFlags(id, kFlagOut)) QueueAction(id, entry.Other, entry.Parameter, kDamageNumber, 0, -1);
        break;
    case 2: SetBodyOffset(id, -2, -1); break;
    case 1:
        SetBodyOffset(id, 2, 1);
        // The next fighter is hit in the last step of the shake, so the blow visibly runs along
        // the formation.
        PassOnChain(id, entry, entry.Value, kChainEvent);
        break;
    default:
        SetBodyOffset(id, 0, 0);
        if (entry.Other == id) QueueEvent(id, id, entry.Parameter, 1, 0, 0);
        DeathCheck(id);
        return 0;
    }
    --entry.Step;
    return 1;
}

// The starting Step selects the kind of evasion: 14 to 12 changes the body effect, 11 to 9 and 8
// to 6 move it while lifted, 5 and 2 sidestep. Each run stops at its own end and doesn't count
// into the next.
int CBattle::ActEvade(int id, int /*position*/, BattleQueueEntry& entry)
{
    const int attacker = entry.Other;
    const bool self = attacker == id;
    const bool otherFighter = !self && !IsSceneOrGroup(attacker);
    // Tells the attacker at the start of the movement, so its command needn't wait for the end.
    // Nothing is sent for the scene, a group or the fighter itself.
    auto report = [&](bool evenWhenOut) {
        if (otherFighter && (evenWhenOut || !TestFlags(attacker, kFlagOut)))
            QueueEvent(attacker, id, entry.Parameter, 105, 0, 0);
    };
    auto toItself = [&]() {
        if (self) QueueEvent(id, id, entry.Parameter, 1, 0, 0);
    };
    // Fighters with a large shadow don't move at all: they report, speak and end within one step.
    if (IsLargeShadowClass(GetShadowClass(id))) {
        if (otherFighter) QueueEvent(attacker, id, entry.Parameter, 105, 0, 0);
        SpeakAfterReaction(id, entry, 1100, 100, 100);
        toItself();
        return 0;
    }
    switch (entry.Step) {
    case 14:
        SetBodyEffect(id, 3, 255, 0, 0, 0);
        report(false);
        break;
    case 13: SetBodyEffect(id, 2, 255, 0, 0, 0); break;
    case 12:
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        toItself();
        return 0;
    case 11:
    case 8: {
        // The two runs are mirrored: Step 11 starts at (-8, 8), Step 8 at (8, -8).
        const int d = entry.Step == 11 ? -8 : 8;
        SetLift(id, -50);
        SetBodyOffset(id, d, -d);
        report(false);
        break;
    }
    case 10:
    case 7: {
        const int d = entry.Step == 10 ? -4 : 4;
        SetLift(id, -42);
        SetBodyOffset(id, d, -d);
        break;
    }
    case 9:
    case 6:
        // The lift ends at -34 and not at 0, the same height at which ActFloatRise leaves a
        // floating fighter.
        SetLift(id, -34);
        SetBodyOffset(id, 0, 0);
        toItself();
        return 0;
    case 5:
        SetBodyOffset(id, -8, -8);
        report(false);
        break;
    // Step 3 has no case, so the default ends this run in the next step.
    case 4: SetBodyOffset(id, -4, -4); break;
    case 2:
        SetBodyOffset(id, 8, 8);
        // Unlike the other runs, this one reports even to an attacker who is out.
        report(true);
        break;
    case 1: SetBodyOffset(id, 0, 0); break;
    default:
        SetBodyOffset(id, 0, 0);
        if (self)
            toItself();
        else
            SpeakAfterReaction(id, entry, 1100, 5050, 100);
        return 0;
    }
    --entry.Step;
    return 1;
}
