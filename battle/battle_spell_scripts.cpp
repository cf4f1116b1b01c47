// Casting a spell: the caster's magic circle, its costs, and the release of
// the spell's effect as an event to the target, to the first fighter of a
// side (the start of a chain) or to the group participants that play the
// scene-wide effects.
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"

namespace {

constexpr int kCircle = 8192;
constexpr int kCircleWidth = 96;
constexpr int kCircleHeight = 304;
constexpr int kCircleFrames = 5;
constexpr int kSilenceLine = 400;
constexpr int kWisdomOrb = 41;
constexpr int kCastSound = 15;

}  // namespace

// Gives -1 when no cell of the side is occupied; SendSpellEffect then reports that nothing was
// queued.
int CBattle::FirstFighterOf(int side) const
{
    const int cell = NextOccupiedCell(-1, side);
    return cell == -1 ? -1 : Formation[side == 0 ? 0 : 1][cell];
}

// The result is nonzero only when the events were accepted, and ActCastSpell ends the command on
// 0. With two receivers the second is tried only after the first succeeded.
int CBattle::SendSpellEffect(int id, const BattleQueueEntry& entry, int event, int useAction, int slot)
{
    auto send = [&](int to) { return to != -1 && QueueEvent(to, id, entry.Parameter, event, useAction, slot); };
    switch (event) {
    // This overrides the EffectSide that ActCastSpell has just derived from the target, so that
    // assignment has to come before this call.
    case 62:
        EffectSide = 0;
        return send(FirstFighterOf(0));
    case 70: return send(FirstFighterOf(GetSide(entry.Other)));
    case 63:
    case 64:
    case 72:
    case 73:
    case 82:
    case 83:
    case 91: return send(PARTICIPANT_GROUP_OVER);
    case 68: return send(PARTICIPANT_GROUP_UNDER);
    case 84: return send(PARTICIPANT_GROUP_OVER) && send(PARTICIPANT_GROUP_UNDER);
    case 92: return send(id) && send(entry.Other);
    default: return send(entry.Other);
    }
}

// Each call plays one step and counts entry.Step down from 7: check and pay, four circle frames,
// release at 2, waiting at 1. A result of 0 goes with a finished command.
int CBattle::ActCastSpell(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 7: {
        // Silence is tested only here, before the costs: a silenced caster pays nothing, while
        // silence that lands during the circle no longer stops the spell.
        if (TestFlags(id, CondSilence)) {
            if (!TestFlags(id, kFlagOut)) Speak(id, entry.Parameter, ChooseSpeechLine(id, kSilenceLine));
            FinishCommand(id);
            return 0;
        }
        ActionTypeRecord action;
        CarriedUseAction(id, entry.Value, action);
        PayCostsWithoutFloor(id, action);
        RefreshParticipantWindows(id);
        SetPose(id, 1);
        if (!Settings.AnimationOn) {
            entry.Step = 2;
            return 1;
        }
        if (Settings.DialogueOn && !PromptShown && !ItemBalloonShown) ItemBalloonShown = 1;
        SetOverlay(id, kCircle, kCircleWidth, kCircleHeight, kCircleFrames, 1);
        SetLayerOffset(id, 0, 0);
        SetOverlayFrame(id, 0);
        SetBattleFlags(id, BattleFlagOverlay);
        entry.Step = 6;
        return 1;
    }
    case 6:
    case 5:
    case 4:
    case 3:
        if (entry.Step == 6) PlayBattleSound(id, kCastSound);
        // Steps 6, 5, 4 and 3 show frames 1, 2, 3 and 4; frame 0 was set in step 7, which makes up
        // kCircleFrames.
        SetOverlayFrame(id, 7 - entry.Step);
        --entry.Step;
        return 1;
    case 2: {
        ClearBattleFlags(id, BattleFlagOverlay);
        ActionTypeRecord action;
        int useAction = CarriedUseAction(id, entry.Value, action);
        if (useAction == kWisdomOrb) {
            // The orb's spell is chosen on a copy of the fighter's state, and the target left in
            // that copy becomes the entry's, so that EffectSide and the event below follow the new
            // target.
            FighterState pending{};
            if (const FighterState* state = StateOf(id)) pending = *state;
            pending.Target = entry.Other;
            useAction = ChooseOrbSpell(id, pending);
            entry.Other = pending.Target;
        }
        const int event = useAction == -1 ? -1 : GetActionScript(useAction);
        if (event == -1) {
            FinishCommand(id);
            return 0;
        }
        EffectSide = IsSceneOrGroup(entry.Other) ? -1 : GetSide(entry.Other);
        if (!SendSpellEffect(id, entry, event, useAction, PlannedItemSlot(id, entry.Value))) {
            FinishCommand(id);
            return 0;
        }
        entry.Step = 1;
        return 1;
    }
    case 1: return WaitForOthers(id, entry);
    default:
        FinishCommand(id);
        return 0;
    }
}
