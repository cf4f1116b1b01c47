// The game step and the tick hook: what the heartbeat runs.
#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "battle/battle.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"

// Shares m_bBusy with OnTick: while either is running, a nested call to either returns at once.
// The early return for idle modes comes before the flag is set, so it can't leave the flag raised.
void CGame::Step(int period)
{
    if (m_bBusy == 1) return;
    int mode = Screen().GetMode();
    if (mode == ModeModal || mode == ModeStopped || mode == ModeNoGame || mode == ModeTitle) return;
    m_bBusy = 1;

    // Battle is left out here, so a player who falls there is handled only once the mode has
    // changed.
    if (mode != ModeBattle && m_pRoster->IsPlayerDead() && m_pWorld->EndPending == 0) {
        Screen().FadeToFrame();
        Screen().SetMode(ModeStopped);
        if (mode == ModeDungeon) {
            m_pDungeon->Leave();
        } else if (mode == ModeOutsideTown || mode == ModeTravelling) {
            Screen().CloseWindow(WND_TRAVEL);
        }
        // On -1, EndPending keeps this branch from running again, so ID_RETIRE is posted once. The
        // local mode becomes ModeStopped so that the switch below runs nothing in this step.
        if (m_pRoster->RescueFallenPlayer() == -1) {
            m_pWorld->EndPending = 1;
            Screen().PostCommand(ID_RETIRE);
            mode = ModeStopped;
        }
    }

    switch (mode) {
    case ModeTown:
        m_pTowns->TickTownAmbience(period);
        break;
    case ModeDungeon:
    case ModeDungeonHold:
        m_pDungeon->Step();
        break;
    case ModeBattle:
        m_pBattle->Tick();
        break;
    case ModeTravelling:
        Screen().TravelStep();
        m_pTowns->TickTownAmbience(period);
        break;
    case ModeTournament:
        m_pTowns->StepTournament();
        break;
    case ModeArena:
        m_pTowns->StepArena();
        break;
    default:
        break;
    }
    m_bBusy = 0;
}

void CGame::OnTick()
{
    if (m_bBusy == 1) return;
    m_bBusy = 1;
    const int mode = Screen().GetMode();
    if (mode == ModeOutsideTown) {
        Screen().TravelTick();
    } else if (mode == ModeMinstrel) {
        // A result of 0 ends the minstrel's mode and returns the player to town.
        if (Screen().MinstrelTick() == 0) Screen().SetMode(ModeTown);
    }
    m_bBusy = 0;
}
