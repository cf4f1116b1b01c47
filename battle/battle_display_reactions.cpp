// The reactions that serve the display: the bouncing damage number, the
// marker on the fighter being chosen, the poison flash and the entrance of
// the monster that arrives out of the light.
#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"

namespace {

// The heights of the damage number's bounce.
constexpr int kBounce[13] = {0, 4, 7, 10, 12, 14, 15, 14, 12, 10, 7, 4, 1};

// Four queued reactions that keep their place in the queue entry's Step, returning 1 while they
// have more to do and 0 on the call that ends them. The closing call clears the battle flags or
// body offsets they set. The entrance takes its looks from a table with one row per step, holding
// the drawing of body and overlay and the pause that follows; the other three are written out as
// steps.
struct EntranceFrame {
    DrawEffect Body;       // Mode -1: unchanged
    DrawEffect Overlay;    // Mode -1: unchanged
    int Pause;
};

// Steps 13 down to 2.
constexpr EntranceFrame kEntrance[12] = {
    {{-1, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}, 10},
    {{1, 127, 0, 0, 0}, {8, 4, 64, 64, 0}, 5},
    {{1, 125, 0, 0, 0}, {8, 4, 32, 32, 0}, 4},
    {{1, 123, 0, 0, 0}, {8, 4, 16, 16, 0}, 4},
    {{1, 121, 0, 0, 0}, {8, 4, 8, 8, 0}, 3},
    {{8, 4, 2, 2, 0}, {8, 4, 4, 4, 0}, 2},
    {{8, 4, 4, 4, 0}, {8, 4, 2, 2, 0}, 2},
    {{8, 4, 8, 8, 0}, {0, 255, 0, 0, 0}, 2},
    {{8, 4, 16, 16, 0}, {-1, 0, 0, 0, 0}, 2},
    {{8, 2, 32, 32, 0}, {-1, 0, 0, 0, 0}, 2},
    {{8, 2, 64, 64, 0}, {-1, 0, 0, 0, 0}, 2},
    {{8, 2, 128, 128, 0}, {-1, 0, 0, 0, 0}, 2},
};

}  // namespace

int CBattle::ActDamageNumber(int id, int /*position*/, BattleQueueEntry& entry)
{
    // With the number switched off the reaction jumps to its end, so the windows are still
    // refreshed and the event can still go out.
    if (!Settings.ShowDamage) entry.Step = 0;
    if (entry.Step == -1) {
        SetBattleFlags(id, BattleFlagDamage);
        entry.Value = 12;
        // A slower dialogue speed shows the number longer: speed 3 gives 16 steps. The floor of 13
        // leaves room for the whole bounce, which takes 11.
        entry.Step = std::max(2 * (11 - Settings.DialogueSpeed), 13);
    }
    if (entry.Step != 0) {
        --entry.Step;
        int height = kBounce[0];
        // Value walks the bounce table from 12 down to 2; after that the number rests at height 0
        // for the remaining steps.
        if (entry.Value - 1 > 0 && entry.Value <= 12) {
            height = kBounce[entry.Value];
            --entry.Value;
        }
        if (IsLargeShadowClass(GetShadowClass(id)))
            SetDamageOffset(id, -90, -90 - height);
        else
            SetDamageOffset(id, 0, -80 - height);
        return 1;
    }
    ClearBattleFlags(id, BattleFlagDamage);
    RefreshParticipantWindows(id);
    int hp[2], max[2];
    GetHPMP(hp, id);
    GetMaxHPMP(max, id);
    // Needs a negative last damage and HP above 90 percent: with a maximum of 50, at least 46.
    if (GetLastDamage(id) < 0 && hp[0] > max[0] * 90 / 100) BroadcastEvent(id, entry.Parameter, 111, 0, 0);
    return 0;
}

int CBattle::ActMarker(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step == 2) {
        SetBattleFlags(id, BattleFlagMarker);
        entry.Step = 1;
        return 1;
    }
    // Holds the marker at this step until no command is awaited; the call after that removes it.
    if (entry.Step == 1) {
        if (!AwaitingCommand) entry.Step = 0;
        return 1;
    }
    ClearBattleFlags(id, BattleFlagMarker);
    return 0;
}

int CBattle::ActPoisonFlash(int id, int /*position*/, BattleQueueEntry& entry)
{
    switch (entry.Step) {
    case 4:
        SetBodyEffect(id, 1, 43, 0, 0, 0);
        SetBodyOffset(id, 0, 0);
        break;
    case 3:
        SetBodyOffset(id, -2, -2);
        PlayBattleSound(id, 17);
        break;
    case 2:
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        SetBodyOffset(id, 2, 2);
        // The number is queued while the flash still runs, two calls before the closing death
        // check.
        QueueAction(id, entry.Other, entry.Parameter, 91, 0, -1);
        break;
    case 1: SetBodyOffset(id, -1, -1); break;
    default:
        SetBodyOffset(id, 0, 0);
        DeathCheck(id);
        return 0;
    }
    --entry.Step;
    return 1;
}

int CBattle::ActEntrance(int id, int /*position*/, BattleQueueEntry& entry)
{
    // Any step outside the table ends the entrance and restores the plain body, so the index below
    // stays within 0 to 11.
    if (entry.Step < 2 || entry.Step > 13) {
        SetBodyEffect(id, 0, 255, 0, 0, 0);
        ClearBattleFlags(id, BattleFlagOverlay);
        SetPose(id, 0);
        return 0;
    }
    const EntranceFrame& frame = kEntrance[13 - entry.Step];
    // The overlay is set up here because this is the first step whose row draws one; step 13 only
    // pauses.
    if (entry.Step == 12) {
        // The overlay becomes a copy of the monster's own body.
        if (const MonsterSlot* slot = IsMonsterParticipant(id) ? Monsters.Slot(id) : nullptr) {
            SetOverlay(id, slot->BodySheet[0], slot->BodySheet[1], slot->BodySheet[2], slot->BodySheet[3],
                       slot->BodySheet[4]);
        }
        SetOverlayFrame(id, 0);
        SetLayerOffset(id, 0, 0);
        SetBattleFlags(id, BattleFlagOverlay);
    }
    if (frame.Body.Mode != -1)
        SetBodyEffect(id, frame.Body.Mode, frame.Body.Colour, frame.Body.Param1, frame.Body.Param2, frame.Body.Param3);
    if (frame.Overlay.Mode != -1)
        SetOverlayEffect(id, frame.Overlay.Mode, frame.Overlay.Colour, frame.Overlay.Param1, frame.Overlay.Param2,
                         frame.Overlay.Param3);
    if (entry.Step == 9) PlayBattleSound(id, 22);
    PauseTicks = frame.Pause;
    --entry.Step;
    return 1;
}
