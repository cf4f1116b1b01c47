// The effect animations on one fighter: a flip-book in the fighter's
// overlay or underlay, its sound, the hit reaction that shakes the fighter,
// coloured flashes of the body and the report to whoever caused it. One
// routine runs every row of the effect table; the few effects with a
// schedule of their own are the cases below.
#include <algorithm>
#include <cstdint>

#include "battle/battle.h"
#include "battle/battle_effects.h"
#include "battle/battle_ids.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_roster.h"

namespace {

// Plays effect animations that count the queue entry's Step down from the table row's First.
// ActEffectAnimation looks the row up by the entry's type, then calls StartEffect on the first
// step, ShowEffectStep on each later one and FinishEffect once the last is past. With animation
// switched off, EndEffectAtOnce queues the consequences straight away. The picture goes to the
// underlay or the overlay, and the small layer helpers take that choice as an argument. Hits,
// numbers and reports are queued as further actions and events, which carry the outcome to the
// fighter and to the one who caused it.
constexpr int kHitChain = 87;
constexpr int kDamageNumber = 91;
constexpr int kDamageNumberEvent = 7;
constexpr int kBlessingSkill = 2;
constexpr int kWeaponKinds = 6;

// The wave's frames by step 20 to 2.
constexpr int kWaveFrames[19] = {0, 1, 0, 1, 2, 3, 2, 3, 4, 5, 4, 5, 6, 7, 6, 7, 8, 9, 8};
// The burst's frames by step 6 to 1.
constexpr int kBurstFrames[6] = {0, 8, 2, 3, 3, 2};
// The barrier's underlay modes by step 9 to 2, and its colours on side 1
// by step 9 to 4.
constexpr int kBarrierModes[8] = {3, 2, 3, 2, 3, 2, 2, 3};
constexpr int kBarrierColours[6] = {51, 52, 53, 54, 55, 31};
// The cutting shadow's offset from its place and mode by step 23 to 2.
struct Shift {
    // dx and dy are added to the row's own offset; mode is the overlay's drawing mode for that
    // step.
    int dx, dy, mode;
};
constexpr Shift kCutShifts[22] = {
    {0, 0, 2},  {2, 2, 0},  {0, 4, 2}, {-2, 6, 0}, {0, 8, 2},  {2, 6, 0},  {0, 4, 2},  {-2, 2, 0},
    {0, 0, 2},  {0, -2, 0}, {0, 0, 2}, {0, 0, 0},  {2, 2, 2},  {0, 4, 0},  {-2, 6, 2}, {0, 8, 0},
    {2, 6, 2},  {0, 4, 0},  {-2, 2, 2}, {0, 0, 0}, {0, -2, 2}, {0, -4, 3},
};
constexpr int kCutFrames[22] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The body copy's circle by step 17 to 2.
constexpr int kCircle[16][2] = {{-8, -8}, {-8, 0}, {-8, 8}, {0, 8}, {8, 8},  {8, 0},  {8, -8}, {0, -8},
                                {-4, -4}, {-4, 0}, {-4, 4}, {0, 4}, {4, 4},  {4, 0},  {4, -4}, {0, -4}};

bool IsLarge(int shadowClass) { return shadowClass == 5 || shadowClass == 7; }

}  // namespace

// The underlay is used only on side 0; elsewhere the same effect is drawn in the overlay.
// Starting, showing and finishing each ask again, so they must all get the same answer.
int CBattle::EffectUsesUnderlay(const EffectAnimation& row, int id) const
{
    return row.Underlay && GetSide(id) == 0;
}

void CBattle::SetEffectLayer(int id, int underlay, const EffectSheet& sheet)
{
    if (underlay)
        SetUnderlay(id, sheet.Picture, sheet.Width, sheet.Height, sheet.PerRow, sheet.Rows);
    else
        SetOverlay(id, sheet.Picture, sheet.Width, sheet.Height, sheet.PerRow, sheet.Rows);
}

void CBattle::SetEffectFrame(int id, int underlay, int frame)
{
    if (underlay)
        SetUnderlayFrame(id, frame);
    else
        SetOverlayFrame(id, frame);
}

void CBattle::SetEffectMode(int id, int underlay, int mode, int colour)
{
    if (underlay)
        SetUnderlayEffect(id, mode, colour, 0, 0, 0);
    else
        SetOverlayEffect(id, mode, colour, 0, 0, 0);
}

// Works out where the layer sits relative to the fighter. Large shadow classes get an extra shift:
// with a lift of 10, Lifted3 gives (-55, -40) for a large fighter and (0, -20) for another.
// Without a state the lift counts as 0.
void CBattle::EffectOffsetOf(const EffectAnimation& row, int id, int& x, int& y) const
{
    // The casts are needed because the lookups are not const; the results are only read here.
    const FighterState* state = const_cast<CBattle*>(this)->StateOf(id);
    const ParticipantSprite* sprite = const_cast<CBattle*>(this)->SpriteOf(id);
    const int lift = state ? state->Lift : 0;
    const int shadowClass = GetShadowClass(id);
    const bool large = IsLarge(shadowClass);
    x = 0;
    y = 0;
    switch (row.Offset) {
    case EffectOffset::Centred: break;
    case EffectOffset::Lifted1: x = large ? -55 : 0; y = large ? lift - 20 : lift; break;
    case EffectOffset::Lifted2: x = large ? -35 : 0; y = large ? lift - 20 : lift; break;
    case EffectOffset::Lifted3: x = large ? -55 : 0; y = large ? lift - 50 : lift - 30; break;
    case EffectOffset::Lifted4: x = large ? -95 : 0; y = large ? lift - 50 : lift; break;
    case EffectOffset::Barrier: x = 29; y = lift; break;
    case EffectOffset::Circling: x = kCircle[0][0]; y = kCircle[0][1]; break;
    case EffectOffset::ByClass:
        switch (shadowClass) {
        case 0: y = lift - 20; break;
        case 1: y = lift - 40; break;
        case 5: x = -20; y = lift - 40; break;
        case 7: x = -40; y = lift - 60; break;
        default:
            // Other classes keep the offset they have.
            if (sprite) {
                x = sprite->LayerOffset[0];
                y = sprite->LayerOffset[1];
            }
            break;
        }
        break;
    }
}

// Queues the hit on the fighter, passing on who caused it and the entry's parameter. The value is
// 9, except at a chain start, where it is the fighter's formation cell.
void CBattle::QueueHitReaction(int id, const BattleQueueEntry& entry, int value)
{
    QueueAction(id, entry.Other, entry.Parameter, kHitChain, value, 5);
}

// True for the member in the side's first occupied cell, so that an effect running on several
// members starts its chain or sends its report once.
int CBattle::IsFirstOfSide(int id) const
{
    const int cell = FormationIndex(id);
    return cell != -1 && NextOccupiedCell(-1, GetSide(id)) == cell;
}

void CBattle::StartEffect(int id, const EffectAnimation& row, BattleQueueEntry& entry)
{
    const int underlay = EffectUsesUnderlay(row, id);
    int x, y;
    EffectOffsetOf(row, id, x, y);
    if (row.Type == 57 && GetSide(id) != 0) {
        // The opponents' barrier shows as flashes of the body only.
        ShowEffectStep(id, row, entry);
        return;
    }
    // A copy, so that the changes below do not touch the table row.
    EffectSheet sheet = row.Sheet;
    if (row.Type == 58) {
        // This effect draws the fighter's own body as its picture, which ShowEffectStep then moves
        // around the circle.
        int32_t body[5];
        BodySheetOf(id, body);
        sheet = {body[0], body[1], body[2], body[3], body[4]};
    } else if ((row.Type == 65 && id != entry.Other) || (row.Type == 89 && !underlay)) {
        // Only the picture is swapped; both pictures share the frame size and layout.
        sheet.Picture = row.Second;
    }
    // Both pictures are fetched at the start because the effect changes to the second one at step
    // 21. ReleasePictures in FinishEffect is their counterpart.
    if (row.Type == 5) {
        GetPicture(row.Sheet.Picture);
        GetPicture(row.Second);
    }
    SetEffectLayer(id, underlay, sheet);
    SetLayerOffset(id, x, y);
    if (row.Mode != -1) SetEffectMode(id, underlay, row.Mode, row.ModeColour);
    SetEffectFrame(id, underlay, 0);
    SetBattleFlags(id, underlay ? BattleFlagUnderlay : BattleFlagOverlay);
    // The first step is shown in the same call, so its sound, hit and frame are not skipped.
    ShowEffectStep(id, row, entry);
}

int CBattle::EffectFrameAt(const EffectAnimation& row, int id, int step) const
{
    switch (row.Type) {
    case 55:
    case 56: return kWaveFrames[20 - step];
    // Two sheets in a row: steps 41 to 22 give frames 0 to 19, then step 21 starts again at frame
    // 0 of the second picture.
    case 5: return step >= 22 ? 41 - step : 21 - step;
    // Steps 11 to 4 give frames 0 to 7; steps 3 and 2 give the two frames of the second sheet.
    case 69: return step >= 4 ? 11 - step : 3 - step;
    case 7: return kBurstFrames[6 - step];
    case 66: return kCutFrames[23 - step];
    case 58: {
        if (IsMonsterParticipant(id) || !Roster) return 0;
        int kind = Roster->GetWeaponKind(id);
        // An unknown weapon kind falls back to the first, which keeps the frame between 0 and 10.
        if (kind < 0 || kind >= kWeaponKinds) kind = 0;
        return 2 * kind;
    }
    // The usual case counts up as the step counts down: with First 10, step 7 shows frame 3.
    default: return row.First - step;
    }
}

void CBattle::ShowEffectStep(int id, const EffectAnimation& row, BattleQueueEntry& entry)
{
    const int step = entry.Step;
    const int underlay = EffectUsesUnderlay(row, id);
    const bool bodyOnly = row.Type == 57 && GetSide(id) != 0;
    // The caster's own light has no frame left at its last step.
    const bool shown = !bodyOnly && !(row.Type == 65 && step < 2);
    if (shown) SetEffectFrame(id, underlay, EffectFrameAt(row, id, step));
    if (row.Sound != -1 && step == row.SoundStep) PlayBattleSound(id, row.Sound);
    // A positive Hit is the step at which the blow lands; the named Hit values are dealt with in
    // FinishEffect.
    if (row.Hit > 0 && step == row.Hit) QueueHitReaction(id, entry, 9);
    // The flash appears only if the entry's value is nonzero, and steps 4, 3 and 2 take its three
    // colours in order.
    if (row.Flash[0] && entry.Value != 0 && step >= 2 && step <= 4) SetBodyEffect(id, 1, row.Flash[4 - step], 0, 0, 0);
    int x, y;
    EffectOffsetOf(row, id, x, y);
    switch (row.Type) {
    case 5:
        if (step == 21) SetEffectLayer(id, 0, {row.Second, row.Sheet.Width, row.Sheet.Height, row.Sheet.PerRow, row.Sheet.Rows});
        break;
    case 69:
        if (step == 3) SetEffectLayer(id, 0, {row.Second, 224, 256, 2, 1});
        break;
    case 7:
        if (step == 2) SetEffectMode(id, 0, 2, 255);
        if (step == 1) SetEffectMode(id, 0, 3, 255);
        break;
    case 68:
        if (step == 29) SetEffectMode(id, 0, 2, 255);
        if (step == 28) SetEffectMode(id, 0, 0, 255);
        break;
    case 65:
        if (step >= 3) PauseTicks = 2;
        if (step == 2) QueueEvent(id, id, -1, kDamageNumberEvent, 0, -1);
        // The light is taken down one step early, and the overlay's mode and place go back to
        // neutral.
        if (step == 1) {
            ClearBattleFlags(id, BattleFlagOverlay);
            SetOverlayEffect(id, 0, 255, 0, 0, 0);
            SetLayerOffset(id, 0, 0);
        }
        break;
    case 66: {
        // The tables for this effect start at step 23 and end at step 2, so the row's steps must
        // stay within that range.
        const Shift& shift = kCutShifts[23 - step];
        SetLayerOffset(id, x + shift.dx, y + shift.dy);
        SetEffectMode(id, 0, shift.mode, 255);
        if (step >= 4) PauseTicks = 2;
        break;
    }
    case 58:
        SetLayerOffset(id, kCircle[17 - step][0], kCircle[17 - step][1]);
        if (step >= 9) PauseTicks += 3;
        break;
    case 57:
        if (!bodyOnly) {
            SetEffectMode(id, 1, kBarrierModes[9 - step], 255);
        } else if (step >= 4) {
            SetBodyEffect(id, 1, kBarrierColours[9 - step], 0, 0, 0);
        } else {
            // Step 3, the last of the flashing form, gives the body its plain look back.
            SetBodyEffect(id, 0, 255, 0, 0, 0);
        }
        break;
    default: break;
    }
}

int CBattle::FinishEffect(int id, const EffectAnimation& row, BattleQueueEntry& entry)
{
    const int underlay = EffectUsesUnderlay(row, id);
    ClearItemBalloon();
    ClearBattleFlags(id, underlay ? BattleFlagUnderlay : BattleFlagOverlay);
    // Reports go to the one who caused the effect and name this fighter as its subject.
    auto report = [&](int type) { QueueEvent(entry.Other, id, entry.Parameter, type, 0, 0); };
    // The row lists its closing steps, and they run in that order.
    for (EffectFinal final : row.Final) {
        switch (final) {
        case EffectFinal::None: break;
        case EffectFinal::ModeReset: SetEffectMode(id, underlay, 0, 255); break;
        case EffectFinal::OffsetReset: SetLayerOffset(id, 0, 0); break;
        case EffectFinal::FlashReset: SetBodyEffect(id, 0, 255, 0, 0, 0); break;
        case EffectFinal::FrameZero: SetEffectFrame(id, underlay, 0); break;
        case EffectFinal::Windows: RefreshParticipantWindows(id); break;
        case EffectFinal::Report102: report(102); break;
        // A nonzero value reports 102, zero reports 105.
        case EffectFinal::Report102Or105: report(entry.Value != 0 ? 102 : 105); break;
        case EffectFinal::Report105: report(105); break;
        case EffectFinal::Report107: report(107); break;
        case EffectFinal::Report107ChainStart:
            if (IsFirstOfSide(id)) report(107);
            break;
        case EffectFinal::OwnNumber: QueueAction(id, id, -1, kDamageNumber, 0, -1); break;
        case EffectFinal::NumberOfCause: QueueAction(entry.Other, id, -1, kDamageNumber, 0, -1); break;
        case EffectFinal::ReleasePictures:
            ReleasePicture(row.Sheet.Picture);
            ReleasePicture(row.Second);
            break;
        case EffectFinal::NewDecision:
            FinishCommand(id);
            ClearItemBalloon();
            RefreshParticipantWindows(PARTICIPANT_SCENE);
            break;
        case EffectFinal::MagicDefenseUp: SetCondition(id, CondMagicDefenseUp); break;
        }
    }
    if (row.Hit == HitAtEnd) QueueHitReaction(id, entry, 9);
    if (row.Hit == HitChainStart && IsFirstOfSide(id)) QueueHitReaction(id, entry, FormationIndex(id));
    // The hit follows only if the entry's value is nonzero; otherwise the causer gets report 105
    // instead.
    if (row.Hit == HitWhenTookHold) {
        if (entry.Value != 0)
            QueueHitReaction(id, entry, 9);
        else
            report(105);
    }
    return 0;
}

// Replaces the whole animation when it is switched off. What the skipped steps would have queued
// has to be queued here, since ShowEffectStep never runs.
int CBattle::EndEffectAtOnce(int id, const EffectAnimation& row, BattleQueueEntry& entry)
{
    switch (row.Type) {
    case 68:
        QueueEvent(entry.Other, id, entry.Parameter, 102, 0, 0);
        QueueAction(entry.Other, id, -1, kDamageNumber, 0, -1);
        QueueAction(id, id, -1, kDamageNumber, 0, -1);
        return 0;
    case 66:
        QueueHitReaction(id, entry, 9);
        QueueAction(entry.Other, id, -1, kDamageNumber, 0, -1);
        return 0;
    default: break;
    }
    // The blow belonged to a step that is not shown, so it is queued now and the effect is over.
    if (row.Hit > 0) {
        QueueHitReaction(id, entry, 9);
        return 0;
    }
    return FinishEffect(id, row, entry);
}

int CBattle::ActEffectAnimation(int id, int /*position*/, BattleQueueEntry& entry)
{
    const EffectAnimation* row = FindEffectAnimation(entry.Type);
    if (!row) return 0;
    const bool bodyOnly = row->Type == 57 && GetSide(id) != 0;
    // The flashing form of the barrier stops at step 3, where the body is restored, whatever last
    // step the row gives.
    const int last = bodyOnly ? 3 : row->LastStep;
    if (entry.Step == row->First) {
        // Paid before the animation setting is tested, so the cost is the same with animation on
        // or off.
        if (row->Type == 104) {
            // The blessing costs its giver HP, but never the last one.
            if (DamageHP(id, SpecialSkillCost(id, kBlessingSkill))) DamageHP(id, -1);
        }
        if (!Settings.AnimationOn) return EndEffectAtOnce(id, *row, entry);
        StartEffect(id, *row, entry);
    } else if (entry.Step >= last && entry.Step < row->First) {
        ShowEffectStep(id, *row, entry);
    } else {
        // Reached once the step has passed below the last one, and also for a step above First.
        return FinishEffect(id, *row, entry);
    }
    --entry.Step;
    return 1;
}
