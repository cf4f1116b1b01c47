// The strikes an item gives its bearer: the special weapons, the orbs, the
// thunder bomb and holy items, and the reactions that belong only to them
// (the martial-arts burst, the vanishing hit and banishment).
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/char_roster.h"
#include "game/item_record.h"

namespace {

constexpr int kBurstPicture = 8231;
constexpr int kHitChain = 87;
constexpr int kThunderBomb = 383;

// The single-target strikes: type, action record, event and its step.
struct StrikeRow {
    int type, record, event, eventStep;
};
// The last column is the step the queued event starts with. A new single-target strike needs a row
// here, because ActItemStrike drops a type it can't find.
constexpr StrikeRow kStrikes[] = {
    {15, 37, 41, -1}, {16, 38, 42, -1}, {17, 39, 43, -1}, {18, 99, 44, -1},
    {19, 98, 45, -1}, {20, 97, 66, 0},  {21, 100, 55, -1},
};

bool IsLargeShadow(int shadowClass) { return shadowClass == 5 || shadowClass == 7; }

}  // namespace

// Looks up where the planned item lies now, then loads the action record of its battle use, field
// 0. The result is -1 both when the item is gone and when it has no battle use, and callers treat
// the two alike.
int CBattle::CarriedUseAction(int id, int slot, ActionTypeRecord& action) const
{
    const int now = PlannedItemSlot(id, slot);
    ItemRecord item;
    CopyParticipantItem(item, id, now);
    GetGame()->m_pItems->GetActionType(action, now == -1 ? -1 : item.UseAction[0]);
    return now == -1 ? -1 : item.UseAction[0];
}

// Takes the MP, then the HP, of an action record; an Id of -1 costs nothing. DeathCheck runs only
// when DamageHP returns nonzero.
void CBattle::PayCostsWithoutFloor(int id, const ActionTypeRecord& action)
{
    if (action.Id == -1) return;
    DamageMP(id, action.MPCost);
    // A strike that costs the last HP still goes off; its bearer then falls
    // like anyone left without HP.
    if (DamageHP(id, action.HPCost)) DeathCheck(id);
}

// Step 1 of every performer: wait for the others, then end.
int CBattle::WaitThenFinish(int id, BattleQueueEntry& entry)
{
    if (entry.Step == 1) return WaitForOthers(id, entry);
    FinishCommand(id);
    return 0;
}

// Does its work in step 2: find the row for the type, pay, queue the event, then drop to step 1 to
// wait for the others. Steps other than 2 go to WaitThenFinish.
int CBattle::ActItemStrike(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step != 2) return WaitThenFinish(id, entry);
    const StrikeRow* row = nullptr;
    for (const StrikeRow& r : kStrikes)
        if (r.type == entry.Type) row = &r;
    if (!row || !TargetStands(id, entry.Other)) return 0;
    // Paid before the event is queued, so a refused event ends the command with the cost already
    // spent.
    PayActionCost(id, row->record);
    SetBodyEffect(id, 0, 255, 0, 0, 0);
    // Type 19 is played by the over group instead of the chosen target, though TargetStands is
    // still asked about the target.
    const int to = entry.Type == 19 ? PARTICIPANT_GROUP_OVER : entry.Other;
    if (!QueueEvent(to, id, entry.Parameter, row->event, entry.Value, row->eventStep)) {
        FinishCommand(id);
        return 0;
    }
    if (entry.Type != 20) PlayBattleSound(id, 14);
    SetPose(id, 1);
    entry.Step = 1;
    return 1;
}

int CBattle::ActGroupStrike(int id, int /*position*/, BattleQueueEntry& entry)
{
    const int type = entry.Type;
    // The types enter at different steps but share the tail. Type 37 pays at 4, poses at 3 and
    // queues event 50 at 2; type 34 pays at 3 and queues 52 at 2; types 35 and 36 pay, pose and
    // queue together at step 2.
    const int first = type == 37 ? 4 : type == 34 ? 3 : 2;
    const int eventType = type == 37 ? 50 : type == 34 ? 52 : type == 35 ? 53 : 54;
    const int group = type == 37 ? PARTICIPANT_GROUP_UNDER : PARTICIPANT_GROUP_OVER;
    if (entry.Step == first) {
        if (!TargetStands(id, entry.Other)) return 0;
        ActionTypeRecord action;
        if (CarriedUseAction(id, entry.Value, action) == -1) {
            FinishCommand(id);
            return 0;
        }
        // The cost falls due only on the entry step; the later steps skip this block, so the
        // bearer pays once.
        PayCostsWithoutFloor(id, action);
        if (type == 34) {
            PlayBattleSound(id, 9);
            PauseTicks = 10;
        }
    }
    if (type == 37 && entry.Step == 3) SetPose(id, 1);
    if ((type == 35 || type == 36) && entry.Step == 2) SetPose(id, 1);
    // The event goes to a group participant, which plays the scene-wide effect, rather than to the
    // chosen target.
    if (entry.Step == 2) QueueEvent(group, id, entry.Parameter, eventType, entry.Value, -1);
    // Steps 2 up to the entry step count down here; step 1 falls through to the wait below.
    if (entry.Step >= 2 && entry.Step <= first) {
        --entry.Step;
        return 1;
    }
    return WaitThenFinish(id, entry);
}

void CBattle::CopyBodyToOverlay(int id, int frameCharacter, int frameMonster)
{
    int32_t sheet[5];
    BodySheetOf(id, sheet);
    SetOverlay(id, sheet[0], sheet[1], sheet[2], sheet[3], sheet[4]);
    // Characters and monsters number their body frames differently, so the caller gives the frame
    // for both.
    SetOverlayFrame(id, IsMonsterParticipant(id) ? frameMonster : frameCharacter);
}

// Runs from step 4 to 0: pay and pose, lay a copy of the body over the performer, send the hit,
// wait, then take the copy away. The overlay flag set at step 3 stays on until the last step, so
// an early exit between them would leave the copy on screen.
int CBattle::ActMartialOrb(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 4:
        if (!TargetStands(id, entry.Other)) return 0;
        PayActionCost(id, 40);
        SetPose(id, 1);
        break;
    case 3:
        CopyBodyToOverlay(id, 2, 0);
        SetOverlayEffect(id, 8, GetSide(id) == 0 ? 3 : 2, 2, 2, 0);
        SetBattleFlags(id, BattleFlagOverlay);
        break;
    case 2:
        // The item value travels as the event's starting step here, while its value is -1.
        QueueEvent(entry.Other, id, entry.Parameter, 39, -1, entry.Value);
        PlayBattleSound(id, 14);
        SetOverlayFrame(id, IsMonsterParticipant(id) ? 1 : 3);
        break;
    case 1: return WaitForOthers(id, entry);
    default:
        SetOverlayEffect(id, 0, 255, 0, 0, 0);
        ClearBattleFlags(id, BattleFlagOverlay);
        FinishCommand(id);
        return 0;
    }
    --entry.Step;
    return 1;
}

// The performer fades, disappears and sends event 40 to one fighter of the target's side;
// ActVanishHit then hands the event on from victim to victim. The body comes back only in the last
// step, so step 2 must always lead there.
int CBattle::ActVanishStrike(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 4: {
        if (!TargetStands(id, entry.Other)) return 0;
        ActionTypeRecord action;
        if (CarriedUseAction(id, entry.Value, action) == -1) {
            FinishCommand(id);
            return 0;
        }
        PayActionCost(id, action.Id);
        SetBodyEffect(id, 2, 255, 0, 0, 0);
        break;
    }
    case 3: SetBodyEffect(id, 3, 255, 0, 0, 0); break;
    case 2: {
        ClearBattleFlags(id, BattleFlagBody);
        const int side = GetSide(entry.Other);
        // The search starts before cell 0, so the chain begins at the front of the grid and not at
        // the chosen target.
        const int cell = NextOccupiedCell(-1, side);
        if (cell == -1) {
            // With nobody left to hit, the wait is skipped, but step 0 still runs to show the body
            // again.
            entry.Step = 0;
            return 1;
        }
        // The entry now names the fighter really hit, replacing the one the player or monster
        // chose.
        entry.Other = Formation[side == 0 ? 0 : 1][cell];
        QueueEvent(entry.Other, id, entry.Parameter, 40, -1, -1);
        entry.Step = 1;
        return 1;
    }
    case 1: return WaitForOthers(id, entry);
    default:
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        SetBattleFlags(id, BattleFlagBody);
        FinishCommand(id);
        return 0;
    }
    --entry.Step;
    return 1;
}

// Type 26 uses record 94 and sends event 47 to the whole opposing side; the other type uses record
// 92 and sends event 46 to one target. Only the MP cost of the record is taken here.
int CBattle::ActOrbStrike(int id, int /*position*/, BattleQueueEntry& entry)
{
    const bool side = entry.Type == 26;
    const int record = side ? 94 : 92;
    switch (entry.Step) {
    case 3: {
        if (!TargetStands(id, entry.Other)) return 0;
        ActionTypeRecord action;
        GetGame()->m_pItems->GetActionType(action, record);
        DamageMP(id, action.MPCost);
        RefreshParticipantWindows(id);
        SetPose(id, 1);
        break;
    }
    case 2:
        if (side)
            BroadcastEventToSide(GetSide(id) == 0 ? 1 : 0, id, entry.Parameter, 47, record, 0);
        else
            QueueEvent(entry.Other, id, entry.Parameter, 46, record, 0);
        PlayBattleSound(id, 14);
        SetOverlayFrame(id, IsMonsterParticipant(id) ? 1 : 3);
        break;
    case 1:
        // The side-wide strike doesn't wait: it drops to step 0 and ends on its next call.
        if (side) break;
        return WaitForOthers(id, entry);
    default:
        SetOverlayEffect(id, 0, 255, 0, 0, 0);
        ClearBattleFlags(id, BattleFlagOverlay);
        FinishCommand(id);
        return 0;
    }
    --entry.Step;
    return 1;
}

int CBattle::ActThunderItem(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step != 2) return WaitThenFinish(id, entry);
    if (!TargetStands(id, entry.Other)) return 0;
    SetBodyEffect(id, 0, 255, 0, 0, 0);
    // One bomb is taken by item id from the bearer's own store before the event is queued, so a
    // refused event still uses it up.
    if (IsMonsterParticipant(id))
        Monsters.RemoveItem(id, kThunderBomb, 1);
    else if (IsRosterIndex(id) && Roster)
        Roster->RemoveItemById(id, kThunderBomb, 1);
    if (!QueueEvent(entry.Other, id, entry.Parameter, 48, entry.Value, -1)) {
        FinishCommand(id);
        return 0;
    }
    PlayBattleSound(id, 14);
    SetPose(id, 1);
    entry.Step = 1;
    return 1;
}

// The item's battle use decides the reach: action 95 strikes the single target, another action
// strikes the target's whole side as action 96. Only the single strike ends the command at once
// when its event is refused.
int CBattle::ActHolyItem(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step != 2) return WaitThenFinish(id, entry);
    if (!TargetStands(id, entry.Other)) return 0;
    SetBodyEffect(id, 0, 255, 0, 0, 0);
    ActionTypeRecord action;
    const int useAction = CarriedUseAction(id, entry.Value, action);
    if (useAction == 95) {
        if (!QueueEvent(entry.Other, id, entry.Parameter, 49, 95, 0)) {
            FinishCommand(id);
            return 0;
        }
    } else {
        BroadcastEventToSide(GetSide(entry.Other), id, entry.Parameter, 49, 96, 0);
    }
    PlayBattleSound(id, 14);
    SetPose(id, 1);
    entry.Step = 1;
    return 1;
}

// Plays ten burst frames on the struck fighter, steps 11 to 2 showing frames 0 to 9, and starts
// the hit partway through. The scene and the groups have no body to draw on and end at once.
int CBattle::ActMartialHit(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (IsSceneOrGroup(id)) return 0;
    const int step = entry.Step;
    if (step < 2 || step > 11) {
        ClearBattleFlags(id, BattleFlagOverlay);
        return 0;
    }
    SetOverlayFrame(id, 11 - step);
    if (step == 11) {
        SetOverlayEffect(id, 0, 255, 0, 0, 0);
        SetOverlay(id, kBurstPicture, 128, 128, 5, 2);
        // The frame set above went to the previous overlay picture, so it is set again once the
        // burst picture is in place.
        SetOverlayFrame(id, 0);
        const bool large = IsLargeShadow(GetShadowClass(id));
        // Large bodies get the burst moved by -30 on both axes.
        SetLayerOffset(id, large ? -30 : 0, large ? -30 : 0);
        SetBattleFlags(id, BattleFlagOverlay);
    }
    if (step == 10 || step == 6) PlayBattleSound(id, 12);
    // Step 4 is frame 7: the hit chain is queued on the struck fighter while the last burst frames
    // still play.
    if (step == 4) QueueAction(id, entry.Other, entry.Parameter, kHitChain, 9, 5);
    --entry.Step;
    return 1;
}

// Draws the attacker's body on a layer of the victim, strikes, then passes the event to the next
// victim. The layer depends on the attacker: beneath the victim for side 1, the scene, a group or
// a negative id, above it otherwise. The two lambdas keep the steps free of that choice.
int CBattle::ActVanishHit(int id, int /*position*/, BattleQueueEntry& entry)
{
    const bool below = GetSide(entry.Other) == 1 || IsSceneOrGroup(entry.Other) || entry.Other < 0;
    const int flag = below ? BattleFlagUnderlay : BattleFlagOverlay;
    auto effect = [&](int mode) {
        if (below)
            SetUnderlayEffect(id, mode, 255, 0, 0, 0);
        else
            SetOverlayEffect(id, mode, 255, 0, 0, 0);
    };
    auto frame = [&](int f) {
        if (below)
            SetUnderlayFrame(id, f);
        else
            SetOverlayFrame(id, f);
    };
    switch (entry.Step) {
    case 8: {
        int32_t sheet[5];
        BodySheetOf(entry.Other, sheet);
        if (below)
            SetUnderlay(id, sheet[0], sheet[1], sheet[2], sheet[3], sheet[4]);
        else
            SetOverlay(id, sheet[0], sheet[1], sheet[2], sheet[3], sheet[4]);
        effect(3);
        frame(0);
        SetBattleFlags(id, flag);
        // The two layers are shifted in opposite directions, so the attacker appears on its own
        // side of the victim.
        SetLayerOffset(id, below ? 30 : -30, below ? -30 : 30);
        break;
    }
    case 7:
        PlayBattleSound(id, 22);
        effect(2);
        break;
    case 6: effect(2); break;
    case 5: effect(0); break;
    case 4: frame(1); break;
    case 3:
        effect(2);
        // The chain gets -1 as its parameter because the last step below passes on the real one
        // itself, with event 40 or 102.
        QueueAction(id, entry.Other, -1, kHitChain, 9, 5);
        break;
    case 2: effect(3); break;
    default: {
        ClearBattleFlags(id, flag);
        effect(0);
        int hp[2];
        GetHPMP(hp, entry.Other);
        // The chain goes on only while the attacker has HP, and the search continues from this
        // victim's cell, so earlier cells aren't struck again.
        const int next = hp[0] > 0 ? NextOccupiedCell(FormationIndex(id), GetSide(id)) : -1;
        if (next != -1) {
            if (entry.Parameter != -1)
                QueueEvent(Formation[GetSide(id) == 0 ? 0 : 1][next], entry.Other, entry.Parameter, 40, entry.Value, -1);
        } else {
            // Nobody is left to strike or the attacker has fallen, so the attacker gets event 102
            // in place of another hit.
            QueueEvent(entry.Other, id, entry.Parameter, 102, -1, -1);
        }
        return 0;
    }
    }
    --entry.Step;
    return 1;
}

// Fades the fighter, scatters it and takes it out of the battle. The effect values step down from
// 79 to 73 over steps 17 to 11; steps 10 to 2 then use the scatter values from 2 up to 256.
int CBattle::ActBanish(int id, int /*position*/, BattleQueueEntry& entry)
{
    static constexpr int kFade[5] = {78, 77, 76, 75, 74};
    static constexpr int kScatter[9] = {2, 3, 4, 8, 16, 32, 64, 128, 256};
    // With animation off the step counts as 0, so the fighter leaves on the first call without
    // fading.
    const int step = GetAnimationOn() ? entry.Step : 0;
    if (step == 17) {
        PlayBattleSound(id, 25);
        SetBodyEffect(id, 1, 79, 0, 0, 0);
    } else if (step >= 12 && step <= 16) {
        SetBodyEffect(id, 1, kFade[16 - step], 0, 0, 0);
    } else if (step == 11) {
        PlayBattleSound(id, 2);
        SetBodyEffect(id, 1, 73, 0, 0, 0);
    } else if (step >= 2 && step <= 10) {
        SetBodyEffect(id, 8, 2, 1, kScatter[10 - step], 0);
    } else {
        // The body effect is reset before the body and shadow are hidden, so no half-scattered
        // effect stays set on the fighter.
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        ClearBattleFlags(id, BattleFlagBody | BattleFlagShadow);
        QueueEvent(entry.Other, id, entry.Parameter, 102, 0, 0);
        SetParticipantFlags(id, kFlagOut);
        // Records the battle tick at which the fighter went out.
        if (FighterState* state = StateOf(id)) state->WaitTicks = ElapsedTicks;
        RefreshParticipantWindows(id);
        return 0;
    }
    --entry.Step;
    return 1;
}
