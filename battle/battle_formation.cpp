// The two formations: where a fighter stands, who is busy, turns and
// shuffles, and the target marker.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"

// Gives the cell, 0 to 8, where the participant stands on its side's grid, or -1 when it holds
// none. The scene and the groups are looked up on side 1 without asking GetSide.
int CBattle::FormationIndex(int id) const
{
    const int side = IsSceneOrGroup(id) ? 1 : GetSide(id) == 0 ? 0 : 1;
    for (int cell = 0; cell < 9; ++cell)
        if (Formation[side][cell] == id) return cell;
    return -1;
}

int CBattle::GetFighterState(int id) const
{
    // Tested before the cell, so a fallen fighter that still holds its cell reports 1, not 0 or 3.
    if (IsSceneOrGroup(id) || TestFlags(id, kFlagOut)) return 1;
    const int cell = FormationIndex(id);
    if (cell < 0) return 2;
    // Side 0 uses bits 0 to 8 of ActivityMask and the other side bits 9 to 17: cell 4 is 0x10 or
    // 0x2000.
    const int bit = GetSide(id) == 0 ? 1 << cell : 0x200 << cell;
    return (ActivityMask & bit) ? 0 : 3;
}

int CBattle::OthersBusy(int id) const
{
    // A death or flight event waiting for the fallen to leave its cell does
    // not count: the fallen leaves only once nobody is busy.
    auto busy = [this](int other) {
        if (GetActionEntry(other, 0)) return true;
        for (int position = 0; const BattleQueueEntry* event = GetEventEntry(other, position); ++position)
            if (!IsDeferredEvent(*event)) return true;
        return false;
    };
    for (const auto& side : Formation) {
        for (int other : side)
            if (other != -1 && other != id && busy(other)) return 1;
    }
    // The groups hold no formation cell, so the loop above can't see their work.
    for (int group : {PARTICIPANT_GROUP_UNDER, PARTICIPANT_GROUP_OVER})
        if (group != id && busy(group)) return 1;
    return 0;
}

void CBattle::DelayOthers(int id)
{
    for (const auto& side : Formation) {
        for (int other : side) {
            if (other == -1 || other == id) continue;
            FighterState* state = StateOf(other);
            // A negative count is left alone; adding to it would turn -1 into a running count of
            // 0.
            if (state && state->WaitTicks >= 0) ++state->WaitTicks;
        }
    }
}

void CBattle::ResetAllCommands()
{
    for (const auto& side : Formation)
        for (int id : side)
            if (id != -1) FinishCommand(id);
}

void CBattle::HighlightTarget(int id)
{
    // The old marker goes off first, since ClearHighlight also resets HighlightedTarget, which is
    // set again below.
    ClearHighlight();
    if (!IsSceneOrGroup(id) && !TestFlags(id, kFlagOut)) QueueEvent(id, PARTICIPANT_SCENE, -2, EventMarkerOn, 0, 0);
    HighlightedTarget = id;
    FormationChanged = 1;
}

void CBattle::ClearHighlight()
{
    const int id = HighlightedTarget;
    if (id != -1 && !IsSceneOrGroup(id) && !TestFlags(id, kFlagOut))
        QueueEvent(id, PARTICIPANT_SCENE, -2, EventMarkerOff, 0, 0);
    HighlightedTarget = -1;
    FormationChanged = 1;
}

void CBattle::RotateFormation(int32_t formation[9], int times)
{
    for (int n = 0; n < times; ++n) {
        int32_t old[9];
        std::copy(formation, formation + 9, old);
        // One quarter turn counter-clockwise, with rows running down: the top row becomes old
        // cells 2, 5, 8, the middle 1, 4, 7 and the bottom 0, 3, 6. The copy keeps cells readable
        // after they are overwritten.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) formation[r * 3 + c] = old[c * 3 + (2 - r)];
    }
}

void CBattle::ShuffleFormation(int32_t formation[9], int swaps)
{
    const int centre = formation[4];
    if (IsMonsterParticipant(centre)) {
        const MonsterSlot* slot = Monsters.Slot(centre);
        // A large monster in the centre cancels the whole shuffle, not just its own moves.
        if (slot && IsLargeShadowClass(slot->KindWord)) return;
    }
    for (int n = 0; n < swaps; ++n) {
        // Both draws may name the same cell, so fewer than the given number of swaps may show.
        const int a = RandomRange(0, 8);
        const int b = RandomRange(0, 8);
        std::swap(formation[a], formation[b]);
    }
}
