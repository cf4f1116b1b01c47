// One step of a running battle: pauses, the ranks closed, the player's
// command, every participant's events and actions, the removal of the
// fallen, the clock and the turn, and the scene.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "base/dib_surface.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"

namespace {

// An InputCountdown of this value is not counted down, so the wait ends by a command and not by
// time.
constexpr int kNoTimeLimit = 999;
constexpr int kTurnLength = 70;
constexpr uint32_t kDissolveStepMs = 8;

// A participant with its bit in ActivityMask: cells 0-8 of side 0 own bits 0-8, those of side 1
// bits 9-17.
struct Listed {
    int Id;
    int Bit;
};

// Every battle command dialog and sheet closed.
void CloseBattleCommandWindows()
{
    for (int row : {WND_SELECT_ATTACK, WND_SELECT_DEFENCE, WND_MAGIC, WND_ITEM, WND_SHOUT, WND_RUNAWAY,
                    WND_SELECT_SKILL, WND_TURN_FORMATION})
        Screen().CloseWindow(row);
}

}  // namespace

// Each pass moves a side up one rank while its front cells 0-2 are empty. FormationChanged is set
// here but not cleared, so the result also reports an earlier change that is still pending.
int CBattle::CloseRanks(int side)
{
    int32_t* cells = Formation[side];
    for (int n = 0; n < 3; ++n) {
        if (cells[0] != -1 || cells[1] != -1 || cells[2] != -1) break;
        // A large monster in the centre of side 1 stays where it is, even with nothing in front of
        // it.
        if (side == 1 && IsMonsterParticipant(cells[4])) {
            const MonsterSlot* slot = Monsters.Slot(cells[4]);
            if (slot && IsLargeShadowClass(slot->KindWord)) break;
        }
        // The ranges overlap, which a forward copy to a lower address allows. An id in cell 7 goes
        // to cell 4, and to cell 1 on the next pass.
        std::copy(cells + 3, cells + 9, cells);
        std::fill(cells + 6, cells + 9, -1);
        FormationChanged = 1;
    }
    return FormationChanged;
}

void CBattle::ShowPrompt()
{
    if (ItemBalloonShown) ClearItemBalloon();
    PromptShown = 1;
    ShowBattleSpeech(CommandActor, "怎麼辦．．．", 0, 0);
    RefreshParticipantWindows(CommandActor);
}

// The emptied record matters: HandleCommandInput takes any code other than BattleCommandNone as
// given, so an old command would be carried out again.
void CBattle::StartWaiting()
{
    if (PromptShown) return;
    ActiveMenuCommand = 0;
    InputCountdown = GetTiming(2);
    Command = BattleCommand{};
    AwaitingCommand = 1;
}

void CBattle::HandleCommandInput()
{
    const int actor = CommandActor;
    // A charmed or paralysed actor gets no choice: with no menu command and the countdown at 0,
    // the wait ends in this same call unless a command was already given.
    if (TestFlags(actor, CondCharm) || TestFlags(actor, CondParalysis)) {
        PendingMenuCommand = 0;
        ActiveMenuCommand = 0;
        InputCountdown = 0;
    }
    if (PendingMenuCommand != 0) {
        if (!PromptShown) ShowPrompt();
        Screen().OnBattleCommand(static_cast<unsigned>(PendingMenuCommand));
        PendingMenuCommand = 0;
    }
    // The countdown stands still while a menu command is active. At 1 it drops to 0 here and the
    // test below ends the wait at once.
    if (ActiveMenuCommand == 0 && InputCountdown != kNoTimeLimit) --InputCountdown;
    const bool given = Command.Command != BattleCommandNone;
    if (given || (InputCountdown <= 0 && ActiveMenuCommand == 0)) {
        AwaitingCommand = 0;
        CloseBalloon();
        // A given command must be stored before DecideCommand runs; when time runs out,
        // DecideCommand works without one.
        if (given) SetCommandState(actor, Command.Command, Command.Target, Command.ActionType, Command.Argument, 0);
        DecideCommand(actor);
        Command = BattleCommand{};
        ActiveMenuCommand = 0;
        PendingMenuCommand = 0;
        CloseBattleCommandWindows();
    } else if (!PromptShown) {
        ShowPrompt();
    }
}

void CBattle::RemoveFallen()
{
    for (int side = 0; side < 2; ++side) {
        for (int cell = 0; cell < 9; ++cell) {
            const int id = Formation[side][cell];
            const int bit = side == 0 ? 1 << cell : 0x200 << cell;
            // A participant whose activity bit is set keeps its cell until that bit is cleared.
            if (id == -1 || !TestFlags(id, kFlagOut) || (ActivityMask & bit)) continue;
            // In these two kinds the loser leaves the formation but not the living: the out flag
            // goes and 1-5 HP return, up to the maximum.
            if (BattleKind == BattleKindTournament || BattleKind == BattleKindChallenge) {
                const int heal = RandomRange(1, 5);
                if (IsMonsterParticipant(id)) {
                    MonsterSlot* slot = Monsters.Slot(id);
                    slot->Flags &= ~kFlagOut;
                    slot->HP = std::min(slot->HP + heal, slot->MaxHP);
                } else {
                    CharRecord& record = Roster->Record(id);
                    record.Flags &= ~kFlagOut;
                    record.HP = std::min(record.HP + heal, record.MaxHP);
                }
            }
            if (side == 1) {
                if (DefeatedCount < 9) DefeatedList[DefeatedCount++] = id;
                for (int32_t& entry : OpponentList)
                    if (entry == id) entry = -1;
            }
            Formation[side][cell] = -1;
            if (side == 0)
                --Side0Count;
            else
                --Side1Count;
            // The flag makes Tick draw and return before the clock moves. A side whose count has
            // reached 0 ends the battle on a later tick.
            SceneFlags |= SceneFlagShowBackground;
        }
    }
}

void CBattle::Draw()
{
    // Without a surface the flag must still be cleared, since Tick stops short of the clock for as
    // long as it is set.
    if (!PictureSurface) {
        // Nothing to show: the new background counts as shown, and a scene
        // sequence goes on as if drawn (its script waits for its end).
        SceneFlags &= ~SceneFlagShowBackground;
        DrawSceneOverlay(nullptr);
        return;
    }
    // The high half of the word holds the blank and background flags. Such a frame is composed on
    // its own surface, so that the old picture is still there to dissolve from.
    if (SceneFlags & static_cast<int>(0xFFFF0000u)) {
        CDibSurface scene;
        scene.Create(kBattleWidth, kBattleHeight);
        scene.CopyFrom(*PictureSurface, nullptr);
        DrawBattleScene(&scene);
        Screen().DissolveFrom(*PictureSurface, PictureWindow, scene, kDissolveStepMs);
        SceneFlags &= ~SceneFlagShowBackground;
        return;
    }
    DrawBattleScene(PictureSurface);
    if (PictureWindow) {
        PictureWindow->Invalidate(false);
        PictureWindow->UpdateWindow();
    }
}

// Time passes only in a tick that reaches the end: pauses, running actions, an awaited command and
// a fresh removal each return before the clock.
int CBattle::Tick()
{
    // A message or a wait inside the tick lets the heartbeat run: it must
    // not start another tick before this one is over.
    if (!IsRunning || m_bInTick) return 0;
    // The destructor clears the mark on every return path below.
    struct Guard {
        int& flag;
        explicit Guard(int& f) : flag(f) { flag = 1; }
        ~Guard() { flag = 0; }
    } guard(m_bInTick);

    if (PauseTicks != 0) {
        --PauseTicks;
        return 0;
    }
    if (Side1Count <= 0 || Side0Count <= 0) {
        EndBattle();
        return 0;
    }
    CloseRanks(1);
    CloseRanks(0);

    if (AwaitingCommand) {
        HandleCommandInput();
        // While the player chooses, the tick goes on only to show a changed formation; clearing
        // the mark makes that happen once per change.
        if (AwaitingCommand) {
            if (!FormationChanged) return 0;
            FormationChanged = 0;
        }
    }

    Listed listed[18];
    int n = 0;
    for (int side = 0; side < 2; ++side)
        for (int cell = 0; cell < 9; ++cell)
            if (Formation[side][cell] != -1)
                listed[n++] = Listed{Formation[side][cell], side == 0 ? 1 << cell : 0x200 << cell};
    // Random swaps keep the cell order from deciding who is handled first. This also settles ties,
    // as the first listed fighter with a wait of 0 takes the turn.
    for (int k = 0; k < 20 && n > 0; ++k) {
        const int a = RandomRange(0, n - 1);
        const int b = RandomRange(0, n - 1);
        std::swap(listed[a], listed[b]);
    }

    // All events are processed before any action is stepped. A bit set here stays set over the
    // following ticks until StepActions returns 0 for its owner.
    for (int i = 0; i < n; ++i)
        if (ProcessEvents(listed[i].Id)) ActivityMask |= listed[i].Bit;
    if (ProcessEvents(PARTICIPANT_GROUP_UNDER)) ActivityMask |= kGroupUnderBit;
    if (ProcessEvents(PARTICIPANT_GROUP_OVER)) ActivityMask |= kGroupOverBit;

    if (ActivityMask != 0) {
        for (int i = 0; i < n; ++i)
            if ((ActivityMask & listed[i].Bit) && !StepActions(listed[i].Id)) ActivityMask &= ~listed[i].Bit;
        if ((ActivityMask & kGroupUnderBit) && !StepActions(PARTICIPANT_GROUP_UNDER)) ActivityMask &= ~kGroupUnderBit;
        if ((ActivityMask & kGroupOverBit) && !StepActions(PARTICIPANT_GROUP_OVER)) ActivityMask &= ~kGroupOverBit;
        Draw();
        return 0;
    }
    if (AwaitingCommand) {
        Draw();
        return 0;
    }
    // No activity is left at this point, so the fallen are taken away only after the running
    // actions have ended.
    RemoveFallen();
    if (SceneFlags & SceneFlagShowBackground) {
        Draw();
        return 0;
    }

    // Finds the shortest wait, limited by what is left of the turn. With 40 left and waits of 25,
    // 60 and 10, time goes 25, 25, 10.
    int time = TurnRemaining;
    int actor = -1;
    for (int i = 0; i < n; ++i) {
        const int id = listed[i].Id;
        FighterState* state = StateOf(id);
        if (!state) continue;
        const int wait = std::min(state->WaitTicks, time);
        if (wait == 0) {
            actor = id;
            break;
        }
        // A wait of -1 means that no command is decided yet. The command actor stops the clock
        // until the player answers; for others DecideCommand is called on the spot and the search
        // goes on.
        if (wait == -1) {
            if (id == CommandActor) {
                StartWaiting();
                return 0;
            }
            DecideCommand(id);
            continue;
        }
        time = wait;
    }
    // The turn event is only queued here and is processed by a later tick, after the pause added
    // below.
    if (actor != -1) {
        if (!TestFlags(actor, kFlagOut)) QueueEvent(actor, PARTICIPANT_SCENE, -1, EventTurn, 0, 0);
        DelayOthers(actor);
        PauseTicks += 5;
    } else {
        ElapsedTicks += time;
        // Nobody is due before the turn ends. With 30 left, a shortest wait of 12 leaves 18, while
        // one of 30 or more starts a new turn.
        if (time == TurnRemaining) {
            BroadcastEvent(PARTICIPANT_SCENE, -1, EventNewTurn, 0, 0);
            AttackScale += 5;
            TurnRemaining = kTurnLength;
        } else {
            TurnRemaining -= time;
        }
        for (int i = 0; i < n; ++i) {
            FighterState* state = StateOf(listed[i].Id);
            if (!state) continue;
            // The wait stops at 0 and must not fall to -1, which would read as undecided.
            state->WaitTicks = state->WaitTicks <= time ? 0 : state->WaitTicks - time;
        }
    }
    Draw();
    return 0;
}

// Uses up a serial on every call, even when no action is queued.
int CBattle::StartAction(int id)
{
    const int serial = DecisionSerial++;
    if (IsSceneOrGroup(id)) return 1;
    FighterState* state = StateOf(id);
    if (!state) return 1;
    // A paralysed fighter finishes its command without acting, and speaks only if a line is found
    // and it is not out.
    if (TestFlags(id, CondParalysis)) {
        const int drops = IsRosterIndex(id) ? 4 : 1;
        for (int i = 0; i < drops; ++i) FinishCommand(id);
        const int line = ChooseSpeechLine(id, SpeechParalysed);
        if (line != -1 && !TestFlags(id, kFlagOut)) QueueEvent(id, id, serial, EventSpeech, line, 0);
        return 1;
    }
    // A command aimed at nobody (Other -1 would read as a free entry and the
    // fighter would wait for an action that never runs): decide again.
    if (state->Target == -1) {
        DecideAgain(id);
        return 1;
    }
    // The fighter's state and the queued action must carry the same serial.
    state->ActionSerial = serial;
    QueueAction(id, state->Target, serial, state->ActionType, state->Argument, state->Extra);
    return 1;
}

void CBattle::DecideAgain(int id)
{
    DecideCommand(id);
    FighterState* state = StateOf(id);
    // A wait of -1 makes Tick treat the fighter as undecided again; an order keeps the wait it
    // has.
    if (state && state->Command != BattleCommandOrder) state->WaitTicks = -1;
}
