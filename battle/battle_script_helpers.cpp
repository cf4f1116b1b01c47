// What the action scripts write on a participant, the fighter's values they
// read, its carried items, and the steps every script shares: the target
// check, the costs, the wait for the others, the speech chance after a
// reaction, the chain and the balloon.
#include <algorithm>
#include <cstdint>
#include <map>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"

namespace {

constexpr int kBalloonPicture = 439;
// Compared with what GetTiming gives, never counted down: OpenBalloon turns it into Step 0 and a
// balloon that waits.
constexpr int kNoTimeLimit = 999;
// How far the balloon's mark bobs, by Step mod 6.
constexpr int kSway[6] = {3, 1, -1, -3, -1, 1};

// 1117 lies inside the range but is left out. SpeakAfterReaction uses this to choose between its
// two situations for a striker from the other side.
bool IsLargeDivine(int type) { return (type >= 1113 && type <= 1116) || type == 1118; }

}  // namespace

// --- Display ---

void CBattle::SetBodyOffset(int id, int x, int y)
{
    // An id for which StateOf finds no state is passed over without a word; the setters below
    // treat a missing state or sprite the same way.
    if (FighterState* state = StateOf(id)) {
        state->BodyOffset[0] = x;
        state->BodyOffset[1] = y;
    }
}

void CBattle::SetLift(int id, int lift)
{
    if (FighterState* state = StateOf(id)) state->Lift = lift;
}

void CBattle::SetPose(int id, int pose)
{
    if (FighterState* state = StateOf(id)) state->Pose = pose;
}

void CBattle::ResetPose(int id) { SetPose(id, 0); }

void CBattle::SetBodyEffect(int id, int mode, int colour, int p1, int p2, int p3)
{
    // Only the scene is refused here. Groups must pass, since the scene effects and sequences fade
    // and reset the group sprites through this method; the overlay, underlay and damage setters
    // refuse groups as well.
    if (id == PARTICIPANT_SCENE) return;
    if (ParticipantSprite* sprite = SpriteOf(id)) sprite->BodyEffect = DrawEffect{mode, colour, p1, p2, p3};
}

void CBattle::SetOverlayEffect(int id, int mode, int colour, int p1, int p2, int p3)
{
    if (IsSceneOrGroup(id)) return;
    if (ParticipantSprite* sprite = SpriteOf(id)) sprite->OverlayEffect = DrawEffect{mode, colour, p1, p2, p3};
}

void CBattle::SetUnderlayEffect(int id, int mode, int colour, int p1, int p2, int p3)
{
    if (IsSceneOrGroup(id)) return;
    if (ParticipantSprite* sprite = SpriteOf(id)) sprite->UnderlayEffect = DrawEffect{mode, colour, p1, p2, p3};
}

void CBattle::SetOverlayFrame(int id, int frame)
{
    if (IsSceneOrGroup(id)) return;
    // The frame is the fifth value, behind the width, height, frames per row and rows that
    // SetOverlay writes.
    if (ParticipantSprite* sprite = SpriteOf(id)) sprite->Overlay[4] = frame;
}

void CBattle::SetUnderlayFrame(int id, int frame)
{
    if (IsSceneOrGroup(id)) return;
    if (ParticipantSprite* sprite = SpriteOf(id)) sprite->Underlay[4] = frame;
}

void CBattle::SetOverlay(int id, int sheet, int width, int height, int perRow, int rows)
{
    if (IsSceneOrGroup(id)) return;
    if (ParticipantSprite* sprite = SpriteOf(id)) {
        sprite->OverlaySheet = sheet;
        const int32_t geometry[4] = {width, height, perRow, rows};
        // Copies four values only, so the frame in Overlay[4] stays from the picture before.
        // Whoever changes the sheet has to set the frame too, as OpenBalloon does.
        std::copy(geometry, geometry + 4, sprite->Overlay);
    }
}

void CBattle::SetUnderlay(int id, int sheet, int width, int height, int perRow, int rows)
{
    if (IsSceneOrGroup(id)) return;
    if (ParticipantSprite* sprite = SpriteOf(id)) {
        sprite->UnderlaySheet = sheet;
        const int32_t geometry[4] = {width, height, perRow, rows};
        std::copy(geometry, geometry + 4, sprite->Underlay);
    }
}

void CBattle::SetDamageOffset(int id, int x, int y)
{
    if (IsSceneOrGroup(id)) return;
    if (ParticipantSprite* sprite = SpriteOf(id)) {
        sprite->DamageOffset[0] = x;
        sprite->DamageOffset[1] = y;
    }
}

// The id decides where the flags live: the scene, a group, a monster slot or a roster record,
// tested in that order. An id that fits none of them reads as 0, the same as having no flag set.
int CBattle::GetBattleFlags(int id) const
{
    if (id == PARTICIPANT_SCENE) return SceneFlags;
    if (const GroupParticipant* group = Group(id)) return group->Flags;
    if (IsMonsterParticipant(id)) {
        const MonsterSlot* slot = Monsters.Slot(id);
        return slot ? slot->BattleFlags : 0;
    }
    return IsRosterIndex(id) && Roster ? Roster->Record(id).BattleFlags : 0;
}

// Takes the bits to remove, not the bits to keep; the other flags of the participant stay as they
// are.
void CBattle::ClearBattleFlags(int id, int bits)
{
    if (id == PARTICIPANT_SCENE) {
        SceneFlags &= ~bits;
    } else if (GroupParticipant* group = Group(id)) {
        group->Flags &= ~bits;
    } else if (IsMonsterParticipant(id)) {
        if (MonsterSlot* slot = Monsters.Slot(id)) slot->BattleFlags &= ~bits;
    } else if (IsRosterIndex(id) && Roster) {
        Roster->Record(id).BattleFlags &= ~bits;
    }
}

void CBattle::SetLastDamage(int id, int amount)
{
    if (IsSceneOrGroup(id)) return;
    // The scene draws three digits: a larger change shows as 999.
    if (ParticipantSprite* sprite = SpriteOf(id)) sprite->LastDamage = std::clamp(amount, -999, 999);
}

int CBattle::GetLastDamage(int id) const
{
    if (IsSceneOrGroup(id)) return 0;
    // The cast is there only to reach SpriteOf from a const method; the sprite is read and not
    // changed.
    const ParticipantSprite* sprite = const_cast<CBattle*>(this)->SpriteOf(id);
    return sprite ? sprite->LastDamage : 0;
}

// --- State ---

int CBattle::DamageHP(int id, int amount)
{
    if (IsMonsterParticipant(id)) return Monsters.DamageHP(id, amount);
    return IsRosterIndex(id) && Roster ? Roster->DamageHP(id, amount) : 0;
}

int CBattle::DamageMP(int id, int amount)
{
    if (IsMonsterParticipant(id)) return Monsters.DamageMP(id, amount);
    return IsRosterIndex(id) && Roster ? Roster->DamageMP(id, amount) : 0;
}

void CBattle::GetHPMP(int out[2], int id) const
{
    // Zeroed first, so that an id without a slot or record gives 0 and 0 instead of leaving the
    // caller's array unset. SpeakAfterReaction counts on this when it tests for HP above 0.
    out[0] = out[1] = 0;
    if (IsMonsterParticipant(id)) {
        if (const MonsterSlot* slot = Monsters.Slot(id)) {
            out[0] = slot->HP;
            out[1] = slot->MP;
        }
    } else if (IsRosterIndex(id) && Roster) {
        Roster->GetHPMP(out, id);
    }
}

void CBattle::GetMaxHPMP(int out[2], int id) const
{
    out[0] = out[1] = 0;
    if (IsMonsterParticipant(id)) {
        if (const MonsterSlot* slot = Monsters.Slot(id)) {
            out[0] = slot->MaxHP;
            out[1] = slot->MaxMP;
        }
    } else if (IsRosterIndex(id) && Roster) {
        Roster->GetMaxHPMP(out, id);
    }
}

int CBattle::GetSex(int id) const { return IsRosterIndex(id) && Roster ? Roster->Record(id).Sex : 0; }

int CBattle::GetShadowClass(int id) const
{
    const MonsterSlot* slot = IsMonsterParticipant(id) ? Monsters.Slot(id) : nullptr;
    // The masked bits are returned in place, not shifted down, so compare them with values that
    // lie within the mask.
    return slot ? slot->KindWord & kShadowClassMask : 0;
}

void CBattle::SetWaitTicks(int id, int ticks)
{
    if (FighterState* state = StateOf(id)) state->WaitTicks = ticks;
}

void CBattle::SetParticipantFlags(int id, int bits)
{
    if (IsMonsterParticipant(id)) {
        if (MonsterSlot* slot = Monsters.Slot(id)) slot->Flags |= bits;
    } else if (IsRosterIndex(id) && Roster) {
        Roster->SetFlags(id, bits);
    }
}

// --- Items ---

void CBattle::CopyParticipantItem(ItemRecord& out, int id, int slot) const
{
    out = ItemRecord{};
    // Id -1 is the mark of "no item", set before any lookup, so a bad slot, an empty monster slot
    // or an unknown id all come out alike. The methods below test nothing else.
    out.Id = -1;
    if (IsRosterIndex(id) && Roster) {
        if (slot >= 0 && slot < kCarriedSlots) Roster->GetItemAt(out, id, slot);
    } else if (const MonsterSlot* monster = IsMonsterParticipant(id) ? Monsters.Slot(id) : nullptr) {
        if (slot >= 0 && slot < 8 && monster->HeldItems[slot] != -1)
            GetGame()->m_pItems->GetItemRecord(out, monster->HeldItems[slot]);
    }
}

void CBattle::RemoveUsedItem(int id, int slot)
{
    if (IsRosterIndex(id) && Roster) {
        if (slot >= 0 && slot < kCarriedSlots) Roster->RemoveItemAt(id, slot);
    } else if (MonsterSlot* monster = IsMonsterParticipant(id) ? Monsters.Slot(id) : nullptr) {
        // A monster's slot is emptied in place; its other items keep their slot numbers.
        if (slot >= 0 && slot < 8) monster->HeldItems[slot] = -1;
    }
}

int CBattle::UseParticipantItem(int slot, int user, int target, int parameter)
{
    ItemRecord item;
    CopyParticipantItem(item, user, slot);
    // The item is handed on as a copy, and nothing is removed from the slot here; that is
    // RemoveUsedItem's work.
    return UseItem(item, user, target, parameter);
}

void CBattle::NotePlannedItem(int id, int slot)
{
    ItemRecord item;
    CopyParticipantItem(item, id, slot);
    // Remembers the item's id rather than its slot, because the slot may hold something else by
    // the time the action runs. An empty slot drops the earlier plan, so -1 is never stored as a
    // planned id.
    if (item.Id == -1)
        PlannedItems.erase(id);
    else
        PlannedItems[id] = item.Id;
}

// Finds the planned item again. If item 50 was noted from slot 3 and now lies in slot 2, the loop
// returns 2; if none is left the result is -1. With no plan noted, the given slot stands as long
// as it holds something.
int CBattle::PlannedItemSlot(int id, int slot) const
{
    const auto planned = PlannedItems.find(id);
    ItemRecord item;
    CopyParticipantItem(item, id, slot);
    if (planned == PlannedItems.end() || item.Id == planned->second) return item.Id == -1 ? -1 : slot;
    for (int k = 0; k < kCarriedSlots; ++k) {
        CopyParticipantItem(item, id, k);
        if (item.Id == planned->second) return k;
    }
    return -1;
}

// --- Formation ---

int CBattle::NextOccupiedCell(int cell, int side) const
{
    if (cell >= 8) return -1;
    const int32_t* cells = Formation[side == 0 ? 0 : 1];
    // Starts behind the given cell, so -1 asks for the first one. With cells 2 and 5 occupied, -1
    // gives 2, 2 gives 5 and 5 gives -1. Only occupancy counts, not the fighter's condition.
    for (int next = std::max(cell + 1, 0); next < 9; ++next)
        if (cells[next] != -1) return next;
    return -1;
}

// --- The shared steps ---

int CBattle::TargetStands(int id, int target)
{
    const int state = GetFighterState(target);
    if (state == 0 || state == 3) return 1;
    // On a result of 0 the command of id has already been finished here, so the calling script
    // must not carry on with its strike.
    FinishCommand(id);
    return 0;
}

void CBattle::PayActionCost(int id, int actionId)
{
    ActionTypeRecord action;
    GetGame()->m_pItems->GetActionType(action, actionId);
    if (action.Id == -1) return;
    // A nonzero result of the HP payment is answered with a change of -1, the opposite sign to a
    // cost.
    if (DamageHP(id, action.HPCost)) DamageHP(id, -1);
    DamageMP(id, action.MPCost);
    RefreshParticipantWindows(id);
}

int CBattle::WaitForOthers(int id, BattleQueueEntry& entry)
{
    // The result is 1 either way; the caller learns from Step whether the others are still busy
    // (1) or done (0).
    entry.Step = OthersBusy(id) ? 1 : 0;
    return 1;
}

void CBattle::SpeakAfterReaction(int id, const BattleQueueEntry& entry, int sameSide, int divine, int other)
{
    int situation = -1;
    if (GetSide(entry.Other) == GetSide(id)) {
        // A fighter's own side needs no roll and no HP test, but a charmed fighter stays silent.
        // Passing -1 as a situation also means silence.
        if (!TestFlags(id, CondCharm)) situation = sameSide;
    } else if (RandomRange(1, 5) == 1) {
        int hp[2];
        GetHPMP(hp, id);
        if (hp[0] > 0) situation = IsLargeDivine(GetTypeId(entry.Other)) ? divine : other;
    }
    if (situation == -1) return;
    const int line = ChooseSpeechLine(id, situation);
    if (line != -1) QueueEvent(id, id, entry.Parameter, EventSpeech, line, 0);
}

void CBattle::PassOnChain(int id, const BattleQueueEntry& entry, int cell, int eventType)
{
    const int side = GetSide(id) == 1 ? 1 : 0;
    const int next = NextOccupiedCell(cell, side);
    if (next == -1) {
        // entry.Other is handed along unchanged from fighter to fighter, so the last one still
        // knows whom to tell. With cells 0, 3 and 4 occupied the event goes 0, 3, 4, and then 102
        // is sent back.
        QueueEvent(entry.Other, id, entry.Parameter, 102, 0, 0);
    } else if (entry.Parameter != -1) {
        QueueEvent(Formation[side][next], entry.Other, entry.Parameter, eventType, next, 0);
    }
}

int CBattle::OpenBalloon(int id, BattleQueueEntry& entry, const char* text, int frame, int waitOwnOverlay)
{
    // A result of 0 means "not yet": Step is untouched and the caller can try again. A result of 1
    // means settled, either with the balloon open or, with dialogue off or no text, skipped at
    // Step 0.
    if (PromptShown) return 0;
    if (waitOwnOverlay && (GetBattleFlags(id) & BattleFlagOverlay)) return 0;
    if (!Settings.DialogueOn || !text) {
        entry.Step = 0;
        return 1;
    }
    const FighterState* state = StateOf(id);
    SetOverlay(id, kBalloonPicture, 96, 144, 3, 1);
    SetOverlayFrame(id, frame);
    SetLayerOffset(id, 0, state ? state->Lift : 0);
    SetBattleFlags(id, BattleFlagOverlay);
    entry.Step = GetTiming(0);
    int wait = 0;
    // A timing of 40 gives Step 40 and no wait; 999 gives Step 0 and wait 1.
    if (entry.Step == kNoTimeLimit) {
        entry.Step = 0;
        wait = 1;
    }
    ShowBalloon(id, text, wait);
    return 1;
}

void CBattle::SwayBalloon(int id, BattleQueueEntry& entry)
{
    const FighterState* state = StateOf(id);
    const int lift = state ? state->Lift : 0;
    // The lift is read afresh at each step, so the mark follows its fighter. Step can fall below
    // 0, where % alone would give a negative index: -1 % 6 is -1, plus 6 is 5, which picks a sway
    // of 1.
    SetLayerOffset(id, 0, lift + kSway[((entry.Step % 6) + 6) % 6]);
    --entry.Step;
}

void CBattle::CloseBalloonOf(int id)
{
    // Clearing the flag also lets a later OpenBalloon with waitOwnOverlay through for this
    // fighter.
    ClearBattleFlags(id, BattleFlagOverlay);
    SetLayerOffset(id, 0, 0);
    CloseBalloon();
}
