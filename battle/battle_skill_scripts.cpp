// The special skills: the charge, the attack from behind and the split of
// the enemy formation, and the reactions of a fighter struck from behind
// or charged.
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_roster.h"

namespace {

// Runs three special skills as scripts that are called repeatedly and keep their place in
// entry.Step, which counts down. The striker's script pays the cost, queues an event on the target
// and then waits. ActChargeHit and ActBackstabHit play the blow on the struck fighter, showing a
// copy of the striker's body as an extra layer, and finish by sending kSequenceDoneEvent to the
// striker. The split has no reaction script and shuffles the opposing formation directly. A return
// of 1 means more steps follow, 0 that the script is over.
constexpr int kSkillCharge = 0;
constexpr int kSkillSplit = 1;
constexpr int kSkillBackstab = 3;
constexpr int kNoChargeLine = 1200;
constexpr int kChargeDivertedLine = 1250;
constexpr int kBackstabEvent = 116;
constexpr int kChargeEvent = 117;
constexpr int kChargeBlowEvent = 118;
constexpr int kSequenceDoneEvent = 102;

}  // namespace

// Gives -1 for an id outside the roster or when no roster is set.
int CBattle::SpecialSkillCost(int id, int skill) const
{
    if (IsRosterIndex(id) && Roster) return Roster->GetSpecialSkillCost(id, skill);
    return -1;
}

// Lends the source's sheet to a layer of id, leaving id's own body as it is. The flag that shows
// the layer is set last, once sheet and frame are in place.
void CBattle::CopyBodyToLayer(int id, int source, int underlay)
{
    int32_t sheet[5];
    BodySheetOf(source, sheet);
    if (underlay) {
        SetUnderlay(id, sheet[0], sheet[1], sheet[2], sheet[3], sheet[4]);
        SetUnderlayFrame(id, 0);
        SetBattleFlags(id, BattleFlagUnderlay);
    } else {
        SetOverlay(id, sheet[0], sheet[1], sheet[2], sheet[3], sheet[4]);
        SetOverlayFrame(id, 0);
        SetBattleFlags(id, BattleFlagOverlay);
    }
}

// Steps run 4, 3, 2, 1 and then the default branch, which brings back the body and shadow that
// step 2 hides.
int CBattle::ActChargeAttack(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 4: {
        const int target = FindChargeTarget(id, entry.Other);
        // With nobody to charge, the command ends here, before any MP is spent.
        if (target == -1) {
            Speak(id, entry.Parameter, ChooseSpeechLine(id, kNoChargeLine));
            FinishCommand(id);
            return 0;
        }
        if (target != entry.Other) {
            // The diverted target must be stored, because the later steps and the queued event
            // read entry.Other.
            entry.Other = target;
            Speak(id, entry.Parameter, ChooseSpeechLine(id, kChargeDivertedLine));
        }
        if (!TargetStands(id, entry.Other)) return 0;
        DamageMP(id, SpecialSkillCost(id, kSkillCharge));
        SetBodyEffect(id, 1, 255, 0, 0, 0);
        entry.Step = 3;
        return 1;
    }
    case 3:
        SetBodyEffect(id, 2, 255, 0, 0, 0);
        if (GetSide(entry.Other) != 0)
            SetBodyOffset(id, 4, -2);
        else
            SetBodyOffset(id, -4, 2);
        entry.Step = 2;
        return 1;
    case 2:
        // The striker disappears from its own cell while its copy is shown as a layer on the
        // target.
        ClearBattleFlags(id, BattleFlagBody | BattleFlagShadow);
        QueueEvent(entry.Other, id, entry.Parameter, kChargeEvent, entry.Value, -1);
        entry.Step = 1;
        return 1;
    case 1: return WaitForOthers(id, entry);
    default:
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        SetBattleFlags(id, BattleFlagBody | BattleFlagShadow);
        FinishCommand(id);
        return 0;
    }
}

int CBattle::ActBackstab(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 2:
        if (!TargetStands(id, entry.Other)) return 0;
        DamageMP(id, SpecialSkillCost(id, kSkillBackstab));
        ClearBattleFlags(id, BattleFlagShadow);
        // A target that is already out gets no event, but the script still moves on to step 1.
        if (!TestFlags(entry.Other, kFlagOut)) QueueEvent(entry.Other, id, entry.Parameter, kBackstabEvent, entry.Value, -1);
        entry.Step = 1;
        return 1;
    case 1: return WaitForOthers(id, entry);
    default:
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        SetBattleFlags(id, BattleFlagBody | BattleFlagShadow);
        FinishCommand(id);
        return 0;
    }
}

int CBattle::ActSplitFormation(int id, int /*position*/, BattleQueueEntry& entry)
{
    // Points at the live formation cells of the other side, so each shuffle changes the battle
    // itself.
    int32_t* opposing = Formation[GetSide(id) == 0 ? 1 : 0];
    if (entry.Step == 8) {
        // The split is paid in HP, where the other two skills take MP. A nonzero result from the
        // first call is followed by damage of -1.
        if (DamageHP(id, SpecialSkillCost(id, kSkillSplit))) DamageHP(id, -1);
        PlayBattleSound(id, 25);
        SetPose(id, 1);
        entry.Step = 7;
        return 1;
    }
    if (entry.Step >= 1 && entry.Step <= 7) {
        ShuffleFormation(opposing, 2);
        // The pause grows as the step falls: 3 ticks at step 7, 9 ticks at step 1. With the final
        // shuffle below, the formation is shuffled eight times.
        PauseTicks = 10 - entry.Step;
        --entry.Step;
        return 1;
    }
    ShuffleFormation(opposing, 2);
    // The reset covers the command of this fighter too, so there is no FinishCommand here.
    ResetAllCommands();
    SceneFlags |= SceneFlagShowBackground;
    return 0;
}

int CBattle::ActBackstabHit(int id, int /*position*/, BattleQueueEntry& entry)
{
    // A striker from side 1 is drawn under the struck fighter, one from side 0 over it. The same
    // choice must hold in each step, or the wrong layer would be changed or left showing.
    const int underlay = GetSide(entry.Other) != 0;
    const auto layerEffect = [&](int mode) {
        if (underlay)
            SetUnderlayEffect(id, mode, 255, 0, 0, 0);
        else
            SetOverlayEffect(id, mode, 255, 0, 0, 0);
    };
    switch (entry.Step) {
    case 8:
        CopyBodyToLayer(id, entry.Other, underlay);
        layerEffect(3);
        if (underlay)
            SetLayerOffset(id, 30, -30);
        else
            SetLayerOffset(id, -30, 30);
        break;
    case 7:
        PlayBattleSound(id, 22);
        layerEffect(2);
        break;
    case 6: layerEffect(2); break;
    case 5: layerEffect(0); break;
    case 4:
        if (underlay)
            SetUnderlayFrame(id, 1);
        else
            SetOverlayFrame(id, 1);
        break;
    case 3:
        layerEffect(2);
        QueueAction(id, entry.Other, -1, 87, 9, 5);
        break;
    case 2: layerEffect(3); break;
    default:
        // Hides the layer and resets its effect before the striker is told that the sequence is
        // done.
        ClearBattleFlags(id, underlay ? BattleFlagUnderlay : BattleFlagOverlay);
        layerEffect(0);
        QueueEvent(entry.Other, id, entry.Parameter, kSequenceDoneEvent, 0, 0);
        return 0;
    }
    --entry.Step;
    return 1;
}

// Moves the struck fighter three cells along its side's formation: up by 3 when struck from the
// other side, down by 3 when struck from its own. An enemy charge takes cell 4 to cell 7, while
// cells 6 to 8 have nowhere to go and nothing happens.
void CBattle::KnockBack(int id, const BattleQueueEntry& entry)
{
    const int cell = FormationIndex(id);
    const int side = GetSide(id);
    if (cell == -1 || (side != 0 && side != 1)) return;
    int next = -1;
    if (GetSide(entry.Other) != side && cell <= 5)
        next = cell + 3;
    else if (GetSide(entry.Other) == side && cell >= 3)
        next = cell - 3;
    if (next == -1) return;
    int32_t* cells = Formation[side];
    // An occupied cell stops the push. Its occupant takes a blow from the same striker, with the
    // same value, and nobody moves.
    if (cells[next] != -1) {
        QueueEvent(cells[next], entry.Other, entry.Parameter, kChargeBlowEvent, entry.Value, 0);
        return;
    }
    cells[next] = id;
    cells[cell] = -1;
}

int CBattle::ActChargeHit(int id, int /*position*/, BattleQueueEntry& entry)
{
    const int underlay = GetSide(entry.Other) != 0;
    // Mirrors the movement, so that one set of formulas serves strikers from both sides.
    const int sign = underlay ? 1 : -1;
    const auto layerEffect = [&](int mode, int colour) {
        if (underlay)
            SetUnderlayEffect(id, mode, colour, 0, 0, 0);
        else
            SetOverlayEffect(id, mode, colour, 0, 0, 0);
    };
    if (entry.Step >= 2 && entry.Step <= 8) {
        const int shift = 8 - entry.Step;  // 0 at the first step
        if (entry.Step == 8) {
            CopyBodyToLayer(id, entry.Other, underlay);
            layerEffect(2, 255);
        } else if (entry.Step == 7) {
            layerEffect(1, 255);
            SetBodyEffect(id, 1, 255, 0, 0, 0);
            PlayBattleSound(id, 18);
        } else if (entry.Step == 6) {
            layerEffect(1, 55);
            SetBodyEffect(id, 1, 55, 0, 0, 0);
        }
        // The layer closes in while the body is pushed away. At step 5 shift is 3, so with sign 1
        // the layer stands at (15, -15) and the body at (-12, 12); by step 2 they reach (0, 0) and
        // (-24, 24).
        const int layer = 30 - 5 * shift;
        SetLayerOffset(id, sign * layer, -sign * layer);
        if (shift > 0) SetBodyOffset(id, -sign * 4 * shift, sign * 4 * shift);
        --entry.Step;
        return 1;
    }
    // The struck fighter's own blow is queued before KnockBack, which may queue another for the
    // fighter behind it.
    QueueEvent(id, entry.Other, entry.Parameter, kChargeBlowEvent, entry.Value, 0);
    KnockBack(id, entry);
    ClearBattleFlags(id, underlay ? BattleFlagUnderlay : BattleFlagOverlay);
    layerEffect(0, 255);
    SetBodyEffect(id, 0, 255, 0, 0, 0);
    // Offsets outlive the script, so they are zeroed or the fighter would stay drawn away from its
    // cell.
    SetLayerOffset(id, 0, 0);
    SetBodyOffset(id, 0, 0);
    QueueEvent(entry.Other, id, entry.Parameter, kSequenceDoneEvent, 0, 0);
    return 0;
}
