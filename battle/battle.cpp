/*
 * Builds and tears down the battle object, turns its speed settings into tick counts, and gives
 * the battle code one way to reach a participant by its id. An id is sorted into scene or group,
 * monster slot, or roster character, and the call goes on to whichever object holds that
 * participant's data. StateOf, SpriteOf and FlagWord hand out pointers into that data, and several
 * other accessors are built on them. Ids that name nobody get a neutral answer such as null, -1 or
 * 0, and setters ignore them. The balloon and window helpers at the end keep the shown flags and
 * the screen in step.
 */
#include "battle/battle.h"

#include <algorithm>
#include <initializer_list>

#include "base/dib_surface.h"
#include "battle/battle_ids.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"

CBattle::CBattle()
{
    BackgroundSurface = new CDibSurface;
    BackgroundSurface->Create(kBattleWidth, kBattleHeight);
    ForegroundSurface = new CDibSurface;
    ForegroundSurface->Create(kBattleWidth, kBattleHeight);
    // These four arrays have no initialisers in the class, so this fill is what makes their cells
    // start as empty (-1).
    for (int32_t* cells : {Formation[0], Formation[1], OpponentList, DefeatedList})
        std::fill(cells, cells + 9, -1);
    for (GroupParticipant& group : Groups) {
        ClearQueue(group.EventQueue, kGroupQueueSize);
        ClearQueue(group.ActionQueue, kGroupQueueSize);
        group.Sprite = ParticipantSprite{};
    }
    // The roster is borrowed from the game and not deleted here. Without a game it stays null,
    // which is why the accessors test Roster before using it.
    if (CGame* game = GetGame()) Roster = game->m_pRoster;
}

CBattle::~CBattle()
{
    delete BackgroundSurface;
    delete ForegroundSurface;
    // Starts as null and may still be so; delete then does nothing.
    delete CommandIconSurface;
    ReleaseAllPictures();
    CGame* game = GetGame();
    // Clears the game's pointer only when it refers to this object, so destroying one battle does
    // not detach another.
    if (game && game->m_pBattle == this) game->m_pBattle = nullptr;
}

void CBattle::RestoreSettings(const BattleSettings& saved)
{
    Settings.DialogueOn = saved.DialogueOn ? 1 : 0;
    Settings.AnimationOn = saved.AnimationOn ? 1 : 0;
    Settings.ShowDamage = saved.ShowDamage ? 1 : 0;
    Settings.DialogueSpeed = std::clamp(saved.DialogueSpeed, 0, 10);
    Settings.InputTime = std::clamp(saved.InputTime, 0, 10);
}

// Higher settings give shorter times. Kind 0 runs from 100 at speed 1 to 10 at speed 10, and speed
// 0 gives 999 instead of the formula's 110. Kind 1 has no such exception: 22 at speed 0, 2 at
// speed 10. Kind 2 runs from 95 at input 1 to 5 at input 10, with 999 at 0.
int CBattle::GetTiming(int kind) const
{
    // Settings come from a saved game or a dialog: kept inside 0-10 here so
    // that no timing turns negative.
    const int speed = std::clamp(Settings.DialogueSpeed, 0, 10);
    const int input = std::clamp(Settings.InputTime, 0, 10);
    switch (kind) {
    case 0: return speed == 0 ? 999 : (11 - speed) * 10;
    case 1: return (11 - speed) * 2;
    case 2: return input == 0 ? 999 : 105 - 10 * input;
    default: return 0;
    }
}

// --- Accessors by participant id ---

GroupParticipant* CBattle::Group(int id)
{
    if (id == PARTICIPANT_GROUP_UNDER) return &Groups[0];
    if (id == PARTICIPANT_GROUP_OVER) return &Groups[1];
    return nullptr;
}

const GroupParticipant* CBattle::Group(int id) const { return const_cast<CBattle*>(this)->Group(id); }

// The result points at the live state in the monster slot or the roster, so writing through it
// changes the fighter. Callers must check for null.
FighterState* CBattle::StateOf(int id)
{
    if (IsSceneOrGroup(id)) return nullptr;
    if (IsMonsterParticipant(id)) {
        MonsterSlot* slot = Monsters.Slot(id);
        return slot ? &slot->State : nullptr;
    }
    return IsRosterIndex(id) && Roster ? &Roster->FighterStateOf(id) : nullptr;
}

ParticipantSprite* CBattle::SpriteOf(int id)
{
    // Groups are looked up first because the next test would turn them away along with the scene.
    if (GroupParticipant* group = Group(id)) return &group->Sprite;
    if (IsSceneOrGroup(id)) return nullptr;
    if (IsMonsterParticipant(id)) {
        MonsterSlot* slot = Monsters.Slot(id);
        return slot ? &slot->Sprite : nullptr;
    }
    return IsRosterIndex(id) && Roster ? &Roster->SpriteOf(id) : nullptr;
}

int32_t* CBattle::FlagWord(int id)
{
    if (IsSceneOrGroup(id)) return nullptr;
    if (IsMonsterParticipant(id)) {
        MonsterSlot* slot = Monsters.Slot(id);
        return slot ? &slot->Flags : nullptr;
    }
    return IsRosterIndex(id) && Roster ? &Roster->Record(id).Flags : nullptr;
}

int CBattle::TestFlags(int id, int mask) const
{
    // The scene and the groups answer 1 whatever the mask, so a 1 alone does not prove that a flag
    // bit is set.
    if (IsSceneOrGroup(id)) return 1;
    const int32_t* flags = const_cast<CBattle*>(this)->FlagWord(id);
    // An id that names no fighter counts as out of the battle.
    return flags ? (*flags & mask) != 0 : 1;
}

// Bits are only added, to the word of whichever participant the id names. A refused call sets
// nothing: on terrain 10, other bits passed together with a shadow bit are dropped too.
void CBattle::SetBattleFlags(int id, int bits)
{
    // Terrain 10 has no shadows, floating shadows or dark frames (the same
    // two bits in the scene's word).
    if (Terrain == 10 && (bits & (BattleFlagShadow | BattleFlagFloating))) return;
    if (id == PARTICIPANT_SCENE) {
        SceneFlags |= bits;
        return;
    }
    if (GroupParticipant* group = Group(id)) {
        group->Flags |= bits;
        return;
    }
    if (IsSceneOrGroup(id)) return;
    if (IsMonsterParticipant(id)) {
        MonsterSlot* slot = Monsters.Slot(id);
        // Type 1118 takes no marker, and a call that includes that bit leaves its whole word
        // unchanged.
        if (!slot || (slot->TypeId == 1118 && (bits & BattleFlagMarker))) return;
        slot->BattleFlags |= bits;
        return;
    }
    if (IsRosterIndex(id) && Roster) Roster->Record(id).BattleFlags |= bits;
}

int CBattle::GetSide(int id) const
{
    // -1 matches neither side, so comparisons with 0 or 1 fail for ids that are no fighter.
    if (IsSceneOrGroup(id)) return -1;
    if (IsMonsterParticipant(id)) {
        const MonsterSlot* slot = Monsters.Slot(id);
        return slot ? slot->Side : -1;
    }
    return IsRosterIndex(id) && Roster ? Roster->Record(id).BattleSide : -1;
}

int CBattle::GetTypeId(int id) const
{
    if (IsSceneOrGroup(id)) return -1;
    if (IsMonsterParticipant(id)) {
        const MonsterSlot* slot = Monsters.Slot(id);
        return slot ? slot->TypeId : -1;
    }
    // Any id that is not a monster, scene or group comes back unchanged, without a check against
    // the roster.
    return id;
}

int CBattle::GetTarget(int id) const
{
    const FighterState* state = const_cast<CBattle*>(this)->StateOf(id);
    // 0 also stands for "no state"; a caller that must tell the two apart has to test StateOf
    // itself.
    return state ? state->Target : 0;
}

int CBattle::GetActionType(int id) const
{
    const FighterState* state = const_cast<CBattle*>(this)->StateOf(id);
    return state ? state->ActionType : 0;
}

int CBattle::GetRelationship(int a, int b) const
{
    // Relationships exist between roster characters only; a pair with a monster in it gives 0.
    if (!IsRosterIndex(a) || !IsRosterIndex(b) || !Roster) return 0;
    return Roster->GetRelationship(a, b);
}

void CBattle::SetCondition(int id, int bit)
{
    if (IsSceneOrGroup(id)) return;
    if (IsMonsterParticipant(id))
        Monsters.SetCondition(id, bit);
    else if (IsRosterIndex(id) && Roster)
        Roster->SetCondition(id, bit);
}

void CBattle::FinishCommand(int id)
{
    if (IsSceneOrGroup(id)) return;
    if (IsMonsterParticipant(id))
        Monsters.FinishBattleCommand(id);
    else if (IsRosterIndex(id) && Roster)
        Roster->FinishBattleCommand(id);
}

void CBattle::SetLayerOffset(int id, int x, int y)
{
    // SpriteOf does return a sprite for a group, so this test is what keeps group offsets
    // untouched.
    if (IsSceneOrGroup(id)) return;
    if (ParticipantSprite* sprite = SpriteOf(id)) {
        sprite->LayerOffset[0] = x;
        sprite->LayerOffset[1] = y;
    }
}

CString CBattle::GetParticipantName(int id) const
{
    if (IsSceneOrGroup(id)) return CString();
    if (IsMonsterParticipant(id)) return Monsters.GetName(id);
    if (IsRosterIndex(id)) return Roster ? Roster->GetName(id) : CString();
    // An id that is neither a participant nor a roster index is taken as a monster type and named
    // from the current monster set.
    return CBattleMonsters::GetTypeName(id, MonsterSet);
}

// Replaces all five fields together, so no target or argument of an earlier command lingers beside
// the new one.
void CBattle::SetCommandState(int id, int command, int target, int actionType, int argument, int extra)
{
    FighterState* state = StateOf(id);
    if (!state) return;
    state->Command = command;
    state->Target = target;
    state->ActionType = actionType;
    state->Argument = argument;
    state->Extra = extra;
}

// --- Balloons ---

void CBattle::ShowBalloon(int id, CString text, int wait)
{
    // This only resets the item balloon's flag; it does not close a window.
    if (ItemBalloonShown) ClearItemBalloon();
    PromptShown = 1;
    ShowBattleSpeech(id, text, wait, 0);
}

void CBattle::CloseBalloon()
{
    // The window may already be gone, so it is closed only if open, while both flags are cleared
    // either way.
    if (Screen().IsWindowOpen(WND_BATTLE_POPUP)) Screen().CloseWindow(WND_BATTLE_POPUP);
    PromptShown = 0;
    ItemBalloonShown = 0;
}

void CBattle::RefreshParticipantWindows(int id)
{
    Screen().RefreshWindows(WND_MAP);
    if (IsSceneOrGroup(id)) {
        Screen().RefreshWindows(UPDATE_STATE);
        return;
    }
    // Past this point only side 0 characters matter; for a monster or a side 1 character the map
    // refresh above is all that happens.
    if (!IsRosterIndex(id) || !Roster || GetSide(id) != 0) return;
    PartyRecord party;
    Roster->GetPlayerParty(party);
    for (int n = 0; n < 6; ++n) {
        if (party.Members[n] != id) continue;
        // The position in the party, not the id, selects the windows: a character found in
        // Members[2] refreshes the third status window and the third extended one. An id that is
        // not in the party refreshes neither.
        Screen().RefreshWindows(WND_STATUS_FIRST + n);
        Screen().RefreshWindows(WND_EXSTATUS_FIRST + n);
        return;
    }
}
