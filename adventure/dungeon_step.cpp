// The dungeon walk's commands and its step: the command is carried out,
// then everything that follows a step that acted, then leaving or battle.
#include <algorithm>

#include "adventure/dungeon.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"

namespace {

// Drives the dungeon walk one step at a time. Step carries out m_nCommand, runs UpdateChain if the
// command acted, and then either settles a leave request or looks for a battle. Resting, lock
// picking and disarming last over many steps by counting m_nTimedCounter down, and SetCommand
// refuses a new command until it reaches 0. Code that ends such a command through SetCommand
// therefore has to bring the counter to 0 first.
constexpr int kAmbienceFirst = 830;
constexpr int kAmbienceLast = 841;

}  // namespace

// Returns the ticks still to run when the command is refused, 0 when it is taken.
int CDungeon::SetCommand(int command)
{
    if (m_nTimedCounter > 0) return m_nTimedCounter;
    m_nPreviousCommand = m_nCommand;
    m_nCommand = command;
    if (command == CommandIdle) m_bWalkWhileHeld = 0;
    return 0;
}

void CDungeon::CancelLockPicking()
{
    if (m_nCommand != CommandPickLock || m_nTimedCounter <= 0) return;
    m_nPose = 1;
    DrawView(1);
    Screen().EndWaitCursor();
    m_nTimedCounter = 0;
    m_nCommand = CommandIdle;
}

// Using an item takes a turn like a step does: groups move, hazards strike and the clock advances,
// but the animation frame stays.
void CDungeon::UpdateAfterItemUse() { UpdateChain(false); }

// Resting: every third of an hour the party gets a little better.
void CDungeon::RestTick()
{
    m_nPose = 4;
    if (m_nTimedCounter <= 0) return;
    // A rest begun at 90 heals at counters 61, 31 and 1, so its last tick heals too.
    if ((m_nTimedCounter - 1) % 30 == 0) {
        CCharRoster& roster = *GetGame()->m_pRoster;
        PartyRecord party;
        roster.GetPlayerParty(party);
        for (int i = 0; i < party.MemberCount; ++i) {
            const int member = party.Members[i];
            if (roster.Record(member).Flags & CharFlagDead) continue;
            int now[2];
            int most[2];
            roster.GetHPMP(now, member);
            roster.GetMaxHPMP(most, member);
            roster.SetHPMP(member, std::min(most[0], now[0] + RandomRange(1, 2)), std::min(most[1], now[1] + 1));
        }
        Screen().RefreshWindows(UPDATE_STATE);
    }
    if (--m_nTimedCounter > 0) return;
    m_nPose = 1;
    SetCommand(CommandIdle);
    ShowViewFresh(0, false, false);
    Screen().EndWaitCursor();
}

// One tick of lock picking (17) or trap disarming (18).
void CDungeon::TimedTick(int command)
{
    if (m_nTimedCounter <= 0) return;
    Screen().BeginWaitCursor();
    if (--m_nTimedCounter > 0) return;
    if (command == CommandPickLock) {
        LockPickResult();
    } else {
        // The outcome was rolled in CheckTrapAt when the work began; here it is just shown. Either
        // way the trap is then gone.
        if (m_bTrapDisarmed)
            ShowMessage("解開陷阱了。", "確定");
        else
            SpringTrap(m_DisarmTrap[3]);
        RemoveTrapAt(m_DisarmTrap[0], m_DisarmTrap[1], m_DisarmTrap[2]);
    }
    Screen().EndWaitCursor();
}

void CDungeon::UpdateChain(bool advanceFrame)
{
    CGame* game = GetGame();
    UpdateCarriedItemEffects();
    if (advanceFrame) m_nAnimationFrame = (m_nAnimationFrame + 1) % 3;
    // Groups move before the view is drawn, so the picture shows where they stand when contact is
    // checked.
    MoveGroups();
    LightTick();
    DrawView(1);
    HazardDamage();
    if (game && game->m_pWorld) game->m_pWorld->AddThirtySeconds();
    Screen().SetShownFloor(GetFloorNumber());
    Screen().RefreshWindows(WND_INFO);
    Screen().RefreshWindows(WND_MAP);
    // Without this test a trap being disarmed would be found again on each tick and the attempt
    // started over.
    if (m_nCommand < CommandPickLock || m_nCommand > CommandRest) CheckTrapAt(m_nFloor, m_nX, m_nY);
    CheckContact();
    MeetAdventurers();
}

void CDungeon::Step()
{
    CGame* game = GetGame();
    // A call that comes in while a step is still running returns here. There is no return between
    // setting the flag and clearing it; one added there would block all later steps.
    if (m_bStepBusy || !m_pState || !game || !game->m_pRoster) return;
    m_bStepBusy = 1;
    if (RandomRange(0, 400) == 0)
        Screen().PlayEffect(RandomRange(kAmbienceFirst, kAmbienceLast), RandomRange(-40, 40) * 50);

    const bool dead = game->m_pRoster->IsPlayerDead() != 0;
    // Kept because the handlers may change m_nCommand before EndCommand is called.
    const int command = m_nCommand;
    bool acted = false;
    if (command >= CommandWalkNorth && command <= CommandWalkWest) {
        if (!m_bWalkWhileHeld || dead) {
            SetCommand(CommandIdle);
        } else if (MoveStep(command - CommandWalkNorth, 1)) {
            StairsCheck(1);
            acted = true;
        }
    } else if (command >= CommandMoveNorth && command <= CommandMoveWest) {
        if (!dead && MoveStep(command - CommandMoveNorth, 0)) {
            StairsCheck(1);
            acted = true;
        }
        EndCommand(command);
    } else if (command >= CommandFaceNorth && command <= CommandFaceWest) {
        m_nFacing = command - CommandFaceNorth;
        SetCommand(CommandIdle);
        acted = true;
    } else if (command == CommandSearch) {
        Search(m_nFacing);
        acted = true;
    } else if (command == CommandStop) {
        StairsCheck(0);
        EndCommand(command);
        m_nPose = 1;
        acted = true;
    } else if (command == CommandUseKey) {
        OpenWithKey();
        acted = true;
    } else if (command == CommandPickLock || command == CommandDisarmTrap) {
        TimedTick(command);
        acted = true;
    } else if (command == CommandRest) {
        RestTick();
        acted = true;
    }
    if (acted && m_pState) UpdateChain(true);

    // Asked before any battle. The request is cleared on either answer, so a no isn't followed by
    // the same question at the next step.
    if (m_bLeaveRequest) {
        if (AskYesNo("返回城鎮嗎？")) LeaveSequence();
        m_bLeaveRequest = 0;
        SetCommand(CommandIdle);
    } else {
        StartContactBattle();
    }
    m_bStepBusy = 0;
}
