// The item command in battle: the user lifts the item for sixteen frames,
// applies it and tells the target, whose reaction shows the item again and
// hands the end of the command back to the user.
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"

namespace {

constexpr int kItemPicture = 8194;
constexpr int kItemEvent = 93;
constexpr int kEndAction = 113;
constexpr int kDamageNumberAction = 91;

// The overlay frames of the item action from step 17 down to step 3.
constexpr int kLiftFrames[15] = {1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

void CBattle::ShowItemPicture(int id, int frame)
{
    SetOverlay(id, kItemPicture, 96, 144, 8, 1);
    SetOverlayFrame(id, frame);
    SetBattleFlags(id, BattleFlagOverlay);
}

int CBattle::ApplyPlannedItem(int id, BattleQueueEntry& entry)
{
    const int slot = PlannedItemSlot(id, entry.Value);
    if (slot != -1 && UseParticipantItem(slot, id, entry.Other, entry.Parameter)) {
        RemoveUsedItem(id, slot);
    }
    if (slot == -1 || !QueueEvent(entry.Other, id, entry.Parameter, kItemEvent, slot, 0)) {
        FinishCommand(id);
        return 0;
    }
    return 1;
}

int CBattle::ActUseItem(int id, int /*position*/, BattleQueueEntry& entry)
{
    const int step = entry.Step;
    if (step == 18 && !GetAnimationOn()) {
        entry.Step = 1;
        return ApplyPlannedItem(id, entry);
    }
    if (step == 18) {
        ShowItemPicture(id, 0);
        SetPose(id, 1);
        if (!ItemBalloonShown && !PromptShown) ItemBalloonShown = 1;
        entry.Step = 17;
        return 1;
    }
    if (step >= 3 && step <= 17) {
        SetOverlayFrame(id, kLiftFrames[17 - step]);
        --entry.Step;
        return 1;
    }
    if (step == 2) {
        ClearBattleFlags(id, BattleFlagOverlay);
        entry.Step = 1;
        return ApplyPlannedItem(id, entry);
    }
    if (step == 1) {
        if (!OthersBusy(id)) entry.Step = 0;
        return 1;
    }
    FinishCommand(id);
    return 0;
}

int CBattle::ActItemReceived(int id, int /*position*/, BattleQueueEntry& entry)
{
    const int step = entry.Step;
    if (step == 9 && GetAnimationOn()) {
        ShowItemPicture(id, 7);
        entry.Step = 8;
        return 1;
    }
    if (step >= 2 && step <= 8) {
        SetOverlayFrame(id, step - 2);
        --entry.Step;
        return 1;
    }
    if (step == 1) {
        ClearBattleFlags(id, BattleFlagOverlay);
        entry.Step = 0;
        return 1;
    }
    if (!TestFlags(entry.Other, kFlagOut)) QueueEvent(entry.Other, id, entry.Parameter, kEndAction, 0, 0);
    if (entry.Value == 25 || entry.Value == 28)
        QueueAction(id, entry.Other, entry.Parameter, kDamageNumberAction, 0, -1);
    return 0;
}
