// The event step: every event a participant receives is handled by its
// type. Blows and effects are resolved here and start the receiver's
// reaction; the others start its turn, tick its conditions, make it speak,
// drop commands aimed at the gone, or end linked actions.
#include <initializer_list>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_roster.h"

namespace {

constexpr int kAbilityStrength = 0;
constexpr int kAbilityIntelligence = 1;
constexpr int kAbilityAgility = 2;

// Type 1117 is left out on purpose of the test, which takes 1113 to 1116 and 1118. It picks the
// step of the hit reaction and the special speech lines.
bool IsLargeDivine(int type) { return (type >= 1113 && type <= 1116) || type == 1118; }

// The family lines of events 98, 99 and 100 by the sender's relationship:
// father, mother, husband, wife, child, anyone else.
constexpr int kFamilyCalls[3][6] = {
    {10600, 10650, 10700, 10750, 10800, 650},
    {10900, 10950, 11000, 11050, 11100, 700},
    {11200, 11250, 11300, 11350, 11400, 750},
};

// The mourning line by the relationship of the fallen: father, mother,
// husband, wife, child.
constexpr int kMourning[5] = {10000, 10050, 10100, 10150, 10200};

// The result is a column of kFamilyCalls, which has six. kMourning has five entries, so the index
// 5 for anyone else must be ruled out before reading it.
int RelationIndex(int relationship)
{
    switch (relationship) {
    case RelationFather: return 0;
    case RelationMother: return 1;
    case RelationHusband: return 2;
    case RelationWife: return 3;
    case RelationChild: return 4;
    default: return 5;
    }
}

}  // namespace

// Works through the queue of one participant and returns 1 if any handled event reported activity.
// Position moves on past deferred events alone; after a removal the next event is expected at the
// same position. With a deferred event at 0, the ones behind it are all handled at position 1.
int CBattle::ProcessEvents(int id)
{
    int active = 0;
    int position = 0;
    while (const BattleQueueEntry* entry = GetEventEntry(id, position)) {
        // The handlers work on a copy because they may change it, as event 97 does with Step, and
        // may queue further events while the original is still in the queue.
        BattleQueueEntry event = *entry;
        // A death or a flight is handled once the fallen has left its cell.
        if (IsDeferredEvent(event)) {
            ++position;
            continue;
        }
        if (HandleEvent(id, event)) active = 1;
        RemoveEvent(id, position);
    }
    return active;
}

// Events 109 and 110 wait as long as the fighter they speak of holds a cell. Handled earlier, they
// would make DropCommandsAimedAt look for new targets while the fallen still stood in the
// formation.
int CBattle::IsDeferredEvent(const BattleQueueEntry& event) const
{
    return (event.Type == 109 || event.Type == 110) && FormationIndex(event.Other) != -1;
}

int CBattle::React(int id, const BattleQueueEntry& event, int type, int step, int value)
{
    return React(id, event.Other, event, type, step, value);
}

// Returns 1 even when the fighter is out and nothing is queued, so the caller still sees activity.
// A group skips the test for kFlagOut. Mind the order of the arguments: React takes step before
// value, QueueAction takes value before step.
int CBattle::React(int id, int other, const BattleQueueEntry& event, int type, int step, int value)
{
    if (Group(id) || !TestFlags(id, kFlagOut)) QueueAction(id, other, event.Parameter, type, value, step);
    return 1;
}

// Speech goes through the fighter's own event queue and becomes action 90 when HandleEvent reaches
// it. A line of -1, meaning that none was chosen, is dropped here, so callers can pass the result
// of ChooseSpeechLine directly.
void CBattle::Speak(int id, int parameter, int line)
{
    if (line != -1 && !TestFlags(id, kFlagOut)) QueueEvent(id, id, parameter, EventSpeech, line, 0);
}

// The result is 0 or 1 and can index Formation directly. Events 82 to 84 read any value but 0 as
// side 1, the others just the value 1: with EffectSide at 2, event 82 falls on side 1 and event 64
// on side 0.
int CBattle::EffectSideFor(int type) const
{
    if (type >= 82 && type <= 84) return EffectSide != 0 ? 1 : 0;
    return EffectSide == 1 ? 1 : 0;
}

void CBattle::DropCommandsAimedAt(int id, int gone)
{
    // The target is read again on each pass, since finishing one command may bring up another
    // aimed at the same fighter. The limit of four ends the loop even if the target does not
    // change. A successful retarget keeps the command and stops at once.
    for (int n = 0; n < 4 && GetTarget(id) == gone; ++n) {
        if (GetActionType(id) == 97) SetBattleFlags(id, BattleFlagBody);
        if (RetargetAreaCommand(id)) return;
        FinishCommand(id);
    }
}

// Simple events are answered in the switch; the rest are offered to the blow, effect and report
// handlers in turn. The return value tells ProcessEvents whether something was set going.
int CBattle::HandleEvent(int id, BattleQueueEntry& event)
{
    const int self = id;
    const int sender = event.Other;
    const int p = event.Parameter;
    switch (event.Type) {
    case 1:
    case 113: EndActionWithParameter(self, p); return 0;
    // The parameter -2 is the marker's tag: EventMarkerOff ends the action by that same number, so
    // the two must stay equal.
    case EventMarkerOn: {
        BattleQueueEntry marker = event;
        marker.Parameter = -2;
        return React(self, PARTICIPANT_SCENE, marker, 92, 2, 0);
    }
    case EventMarkerOff: EndActionWithParameter(self, -2); return 0;
    // If the action cannot start, the fighter decides again and gets one more attempt. The turn
    // counts as activity even if that fails too.
    case EventTurn:
        if (!StartAction(self)) {
            DecideAgain(self);
            StartAction(self);
        }
        return 1;
    case EventNewTurn: {
        int changed = 0;
        if (IsMonsterParticipant(self))
            changed = Monsters.TickConditions(self);
        else if (IsRosterIndex(self) && Roster)
            changed = Roster->TickConditions(self);
        if (changed) RefreshParticipantWindows(self);
        return 0;
    }
    case EventSpeech: return React(self, self, event, 90, -1, event.Value);
    case 7: return React(self, self, event, 91, -1, 0);
    // From here on QueueAction is called directly, without the test for kFlagOut in React, so the
    // action is queued even if the poison has just put the fighter out.
    case EventPoison:
        ApplyPoisonDamage(self);
        QueueAction(self, sender, p, 94, 0, 4);
        return 1;
    case EventFloatEnded: QueueAction(self, sender, p, 95, 0, 19); return 1;
    case 120: QueueAction(self, self, p, 103, 0, 5); return 1;
    case 121:
        SetCondition(self, CondAttackUp);
        QueueAction(self, sender, p, 104, 0, 15);
        return 1;
    case EventEntrance: QueueAction(self, sender, p, 105, 0, 13); return 1;
    default: break;
    }
    // The helpers clear handled for an event they do not know but do not set it, so it has to be 1
    // again before each call. Their return value means something only while it stays 1.
    int handled = 1;
    int active = HandleBlowEvent(self, event, handled);
    if (handled) return active;
    handled = 1;
    active = HandleEffectEvent(self, event, handled);
    if (handled) return active;
    handled = 1;
    active = HandleReportEvent(self, event, handled);
    if (handled) return active;
    // Any other event ends the linked action on both ends.
    EndActionWithParameter(sender, p);
    EndActionWithParameter(self, p);
    return 0;
}

// Checks in order whether another fighter steps in, whether item 432 averts the blow, and how the
// attack turns out. The first two return before ResolveAttack, so the blow is not resolved here
// against the receiver.
int CBattle::HandleAttackEvent(int id, const BattleQueueEntry& event)
{
    const int sender = event.Other;
    // A protector is sought just for blows from the other side; its id travels as the value of
    // reaction 71.
    if (GetSide(sender) != GetSide(id)) {
        const int protector = ChooseProtector(id);
        if (protector != -1) return React(id, event, 71, -1, protector);
    }
    const bool carries = IsMonsterParticipant(id) ? Monsters.HasItem(id, 432, 1) != 0
                         : IsRosterIndex(id) && Roster ? Roster->HasItem(id, 432, 1) : false;
    // One chance in six for a carrier. Step 25 is the first step of type 89 in the effect table.
    if (carries && RandomRange(0, 5) == 0) return React(id, event, 89, 25);
    const int result = ResolveAttack(id, event, 1);
    if (result == 1) return React(id, event, 85, 5);
    if (result == 2) return React(id, event, 86, 5);
    const int type = GetTypeId(id);
    // The starting step depends on the receiver: fixed for certain types, by side for one that
    // floats, and otherwise random. The last formula gives 1 * 3 - 1 = 2 or 2 * 3 - 1 = 5.
    int step;
    if ((type >= 1024 && type <= 1030) || type == 1084)
        step = 14;
    else if (IsLargeDivine(type))
        step = 2;
    else if (TestFlags(id, CondFloat) && !IsSceneOrGroup(id))
        step = GetSide(id) == 1 ? 8 : 11;
    else
        step = RandomRange(1, 2) * 3 - 1;
    return React(id, event, 88, step);
}

// Damage is resolved before the reaction is queued. Blows at several fighters are resolved for all
// of them here, while the reaction is queued for the receiver or passed on by a further event.
int CBattle::HandleBlowEvent(int id, BattleQueueEntry& event, int& handled)
{
    const int self = id;
    const int sender = event.Other;
    const int v = event.Value;
    auto hitSide = [&](int side) {
        for (int target : Formation[side])
            if (target != -1) ResolveAttack(target, event, 0);
    };
    // A blow that the fighter sent to itself sets its last damage to 0 and resolves no attack, but
    // the reaction still follows.
    auto hitOrSelf = [&]() {
        if (sender == self)
            SetLastDamage(self, 0);
        else
            ResolveAttack(self, event, 0);
    };
    switch (event.Type) {
    case 39: ResolveAttack(self, event, 0); return React(self, event, 1, 11, v);
    case 40: hitOrSelf(); return React(self, event, 2, 8, v);
    case 41: ResolveAttack(self, event, 0); return React(self, event, 3, 15, v);
    case 42: ResolveAttack(self, event, 0); return React(self, event, 4, 15, v);
    case 43: ResolveAttack(self, event, 0); return React(self, event, 68, 30, v);
    case 44:
        hitSide(GetSide(self) == 0 ? 0 : 1);
        BroadcastEventToSide(GetSide(self), sender, event.Parameter, 77, v, event.Step);
        return 1;
    case 45:
        for (int side : {1, 0})
            for (int target : Formation[side])
                if (target != -1 && InSameColumn(target, sender)) ResolveAttack(target, event, 0);
        return React(self, event, 9, 22, v);
    // The event is ignored if the receiver has since turned to another target.
    case 47: return GetTarget(self) == sender ? React(self, event, 6, 22, v) : 0;
    case 48: ResolveAttack(self, event, 0); return React(self, event, 7, 6, v);
    // The group strikes fall on the side opposite the striker.
    case 50: hitSide(StruckSide(sender)); return React(self, event, 10, 20, v);
    // All of side 0 is struck, but one event 56 stands for the whole side, with the cell as its
    // value. The break lies outside the test for kFlagOut: if the first occupied cell holds a
    // fighter who is out, no one further on gets the event.
    case 51:
        hitSide(0);
        for (int cell = 0; cell < 9; ++cell) {
            const int first = Formation[0][cell];
            if (first == -1) continue;
            if (!TestFlags(first, kFlagOut)) QueueEvent(first, sender, event.Parameter, 56, cell, 0);
            break;
        }
        return 0;
    case 52: hitSide(StruckSide(sender)); return React(self, event, 11, 18);
    case 53: hitSide(StruckSide(sender)); return React(self, event, 12, 18);
    case 54: hitSide(StruckSide(sender)); return React(self, event, 13, 17);
    case 55: return HandleAttackEvent(self, event);
    case 56: return React(self, event, 87, 5, v);
    case 97: {
        // The step is saved for the reaction's value and then set to -1 before ResolveAttack sees
        // the event, so this order has to be kept.
        const int s = event.Step;
        event.Step = -1;
        return ResolveAttack(self, event, 1) ? React(self, event, 72, 8, s) : React(self, event, 73, 6, s);
    }
    case 116: hitOrSelf(); return React(self, event, 100, 8, v);
    case 117: return React(self, event, 101, 8, v);
    case 118: hitOrSelf(); return React(self, event, 85, 5);
    default: handled = 0; return 0;
    }
}

// The second argument of ResolveEffectDamage, 0 to 3, is fixed per event, except for event 49,
// which takes it from the event's Step. Where the result is passed on as the reaction's value, as
// for types 40, 47, 63, 64 and 69, the table has an ending or hit that depends on whether the
// effect took hold.
int CBattle::HandleEffectEvent(int id, BattleQueueEntry& event, int& handled)
{
    const int self = id;
    const int sender = event.Other;
    const int p = event.Parameter;
    const int v = event.Value;
    const int type = event.Type;
    auto effectOnSide = [&](int side, int alignment) {
        for (int target : Formation[side])
            if (target != -1) ResolveEffectDamage(target, alignment, event);
    };
    // Effect 1 on the occupied cells given and, unless out, the event to each.
    auto effectOnCells = [&](const int cells[3], int side, int next) {
        for (int n = 0; n < 3; ++n) {
            const int target = Formation[side][cells[n]];
            if (target == -1) continue;
            ResolveEffectDamage(target, 1, event);
            // Tested after the damage, so a fighter put out by this very effect gets no follow-up
            // event.
            if (!TestFlags(target, kFlagOut)) QueueEvent(target, sender, p, next, v, event.Step);
        }
    };
    switch (type) {
    case 46: ResolveEffectDamage(self, 1, event); return React(self, event, 5, 41, v);
    case 49:
        if (ResolveEffectDamage(self, event.Step, event)) return React(self, event, 8, 17, v);
        if (!TestFlags(sender, kFlagOut)) QueueEvent(sender, self, p, 115, 0, 0);
        return 0;
    case 57: ResolveEffectDamage(self, 0, event); return React(self, event, 39, 9);
    case 58: return React(self, event, 40, 11, ResolveEffectDamage(self, 0, event));
    case 59: ResolveEffectDamage(self, 0, event); return React(self, event, 41, 11);
    // If the effect fails, the receiver does not react and the sender gets event 107 directly, so
    // that its linked action can still end.
    case 60:
        if (ResolveEffectDamage(self, 0, event)) return React(self, event, 43, 19);
        if (!TestFlags(sender, kFlagOut)) QueueEvent(sender, self, p, 107, 0, 0);
        return 0;
    case 61: ResolveEffectDamage(self, 0, event); return React(self, event, 45, 15);
    case 62: return React(self, event, 46, 17);
    case 63:
        for (int side : {1, 0})
            for (int target : Formation[side])
                if (target != -1 && InSameColumn(target, sender)) ResolveEffectDamage(target, 0, event);
        return React(self, event, 44, 22);
    // Strikes the first occupied cell in each column, counted from row 0; column 1 is searched
    // through cells 1, 4 and 7. The break also applies to a fighter who is out, so that fighter
    // still shields those behind.
    case 64: {
        const int side = EffectSideFor(type);
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < 3; ++row) {
                const int target = Formation[side][row * 3 + column];
                if (target == -1) continue;
                ResolveEffectDamage(target, 1, event);
                if (!TestFlags(target, kFlagOut)) QueueEvent(target, sender, p, 65, v, event.Step);
                break;
            }
        }
        return 0;
    }
    case 65: return React(self, event, 42, 33);
    case 66: return React(self, event, 47, 11, ResolveEffectDamage(self, 1, event));
    case 67: ResolveEffectDamage(self, 1, event); return React(self, event, 48, 11);
    case 68: effectOnSide(EffectSideFor(type), 1); return React(self, event, 49, 20);
    case 70:
        effectOnSide(EffectSideFor(type), 1);
        BroadcastEventToSide(EffectSideFor(type), sender, p, 71, v, event.Step);
        return 0;
    case 71: return React(self, event, 52, 15);
    case 72: effectOnSide(EffectSideFor(type), 1); return React(self, event, 53, 12);
    // Strikes both sides except the sender, whose last damage is set to 1 instead.
    case 73:
        for (const auto& side : Formation)
            for (int target : side)
                if (target != -1 && target != sender) ResolveEffectDamage(target, 1, event);
        SetLastDamage(sender, 1);
        return React(self, event, 54, 19);
    case 74:
    case 75: {
        const int cell = FormationIndex(self);
        // A fighter in no cell has no column or row to strike.
        if (cell < 0) return 0;
        const int side = GetSide(self) == 0 ? 0 : 1;
        // The first list is the column for event 74, the second the row for event 75. A fighter in
        // cell 5 gives 2, 5, 8 and 3, 4, 5.
        const int cells[2][3] = {{cell % 3, cell % 3 + 3, cell % 3 + 6}, {cell / 3 * 3, cell / 3 * 3 + 1, cell / 3 * 3 + 2}};
        effectOnCells(cells[type - 74], side, 76);
        return 0;
    }
    case 76: return React(self, event, 50, 25);
    case 77: return React(self, event, 51, 25);
    case 78: ResolveEffectDamage(self, 2, event); return React(self, event, 55, 20);
    case 79: ResolveEffectDamage(self, 2, event); return React(self, event, 56, 20);
    case 80: ResolveEffectDamage(self, 2, event); return React(self, event, 57, 9);
    case 81: ResolveEffectDamage(self, 2, event); return React(self, event, 58, 17);
    case 82: effectOnSide(EffectSideFor(type), 2); return React(self, event, 60, 31);
    case 83:
        for (int target : Formation[EffectSideFor(type)])
            if (target != -1) SetCondition(target, CondMagicDefenseUp);
        return React(self, event, 59, 22);
    case 84: effectOnSide(EffectSideFor(type), 2); return React(self, event, 61, 31);
    case 85: ResolveEffectDamage(self, 3, event); return React(self, event, 62, 11);
    case 86: return React(self, event, 63, 15, ResolveEffectDamage(self, 3, event));
    case 87: return React(self, event, 64, 15, ResolveEffectDamage(self, 3, event));
    case 88: ResolveEffectDamage(self, 3, event); return React(self, event, 66, 23);
    case 89: ResolveEffectDamage(self, 3, event); return React(self, event, 68, 30);
    case 90: return React(self, event, 69, 11, ResolveEffectDamage(self, 0, event));
    case 91: effectOnSide(EffectSideFor(type), 1); return React(self, event, 67, 22);
    case 92:
        // The sender takes no damage from its own effect but still shows the reaction.
        if (self != sender) ResolveEffectDamage(self, 3, event);
        return React(self, event, 65, 33);
    case 93: return React(self, event, 75, 9, v);
    default: handled = 0; return 0;
    }
}

// Reports tell a fighter how its action ended or what befell another. Most of the branches end the
// linked action, add experience or queue speech, and return 0 because they start no reaction.
int CBattle::HandleReportEvent(int id, const BattleQueueEntry& event, int& handled)
{
    const int self = id;
    const int sender = event.Other;
    const int p = event.Parameter;
    const bool sameSide = GetSide(sender) == GetSide(self);
    const bool charmed = TestFlags(self, CondCharm) != 0;
    // Roster characters alone learn from a report. The agility points come on top of the first
    // ability: event 101 gives 10 strength and 5 agility.
    auto gain = [&](int first, int firstPoints) {
        if (!IsRosterIndex(self) || !Roster) return;
        Roster->AddExperience(self, first, firstPoints);
        Roster->AddExperience(self, kAbilityAgility, 5);
    };
    switch (event.Type) {
    case 94: {
        const int answer = ObeyOrder(self, event);
        if (answer == -1) return 0;
        const int line = ChooseSpeechLine(self, answer);
        if (line != -1 && RandomRange(1, 3) == 1) Speak(self, p, line);
        return 0;
    }
    case 98:
    case 99:
    case 100: {
        // The event picks the row and the relationship the column: event 99 from the mother reads
        // kFamilyCalls[1][1], which is 10950.
        const int situation = kFamilyCalls[event.Type - 98][RelationIndex(GetRelationship(self, sender))];
        const int line = ChooseSpeechLine(self, situation);
        if (line == -1) return 0;
        return React(self, self, event, 90, -1, line);
    }
    case 101:
    case 102:
        EndActionWithParameter(self, p);
        gain(event.Type == 101 ? kAbilityStrength : kAbilityIntelligence, event.Type == 101 ? 10 : 20);
        // Toward its own side the fighter speaks unless charmed or its own target; toward the
        // other side it does so one time in five.
        if (sameSide) {
            if (!charmed && self != sender) Speak(self, p, ChooseSpeechLine(self, 1150));
        } else if (RandomRange(1, 5) == 1) {
            Speak(self, p, ChooseSpeechLine(self, IsLargeDivine(GetTypeId(sender)) ? 5100 : 150));
        }
        return 0;
    case 103:
    case 104:
        // Called before EndActionWithParameter, while the action that p refers to has not yet been
        // ended.
        CursedSwordGrows(self, p);
        EndActionWithParameter(self, p);
        gain(event.Type == 103 ? kAbilityStrength : kAbilityIntelligence, event.Type == 103 ? 20 : 40);
        if (sameSide && !charmed) Speak(self, p, ChooseSpeechLine(self, 1150));
        if (IsLargeDivine(GetTypeId(sender)))
            Speak(self, p, ChooseSpeechLine(self, 5200));
        else if (RandomRange(1, 5) == 1)
            Speak(self, p, ChooseSpeechLine(self, 350));
        return 0;
    case 105:
        EndActionWithParameter(self, p);
        if (sameSide && !charmed) Speak(self, p, ChooseSpeechLine(self, 1150));
        if (RandomRange(1, 5) == 1) Speak(self, p, ChooseSpeechLine(self, IsLargeDivine(GetTypeId(sender)) ? 5150 : 200));
        return 0;
    case 106:
    case 107:
        EndActionWithParameter(self, p);
        gain(kAbilityIntelligence, 20);
        return 0;
    case 109:
    case 110:
        // The fallen has left its cell by now, as ProcessEvents held the event back until then.
        // Commands are dropped for both events, while mourning follows 109 alone.
        DropCommandsAimedAt(self, sender);
        if (event.Type == 109 && sameSide && !charmed) {
            const int relation = RelationIndex(GetRelationship(self, sender));
            if (relation < 5)
                Speak(self, p, ChooseSpeechLine(self, kMourning[relation]));
            else if (RandomRange(1, 5) == 1)
                Speak(self, p, ChooseSpeechLine(self, 300));
        }
        return 0;
    case 111:
        // The player's own commands are left as they are, and so are those of fighters on the
        // other side. For the rest, commands of type 74 or 55 aimed at the sender are finished,
        // four at most.
        if ((Roster && self == Roster->GetPlayerIndex()) || !sameSide) return 0;
        for (int n = 0; n < 4 && GetTarget(self) == sender && (GetActionType(self) == 74 || GetActionType(self) == 55); ++n)
            FinishCommand(self);
        return 0;
    default: handled = 0; return 0;
    }
}
