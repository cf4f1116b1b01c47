// The game step and the tick hook: what the heartbeat runs.
#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "adventure/travel_dlg.h"
#include "battle/battle.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"
#include "shell/frame_mode.h"
#include "shell/main_frame.h"
#include "shell/minstrel.h"
#include "shell/visual_wnd.h"
#include "shell/window_manager.h"

void CGame::Step(int period)
{
    if (m_bBusy == 1) return;
    int mode = m_pFrame->m_nMode;
    if (mode == ModeModal || mode == ModeStopped || mode == ModeNoGame || mode == ModeTitle) return;
    m_bBusy = 1;

    if (mode != ModeBattle && m_pRoster->IsPlayerDead() && m_pWorld->EndPending == 0) {
        if (m_pVisualWnd) m_pVisualWnd->FadeToFrame();
        m_pFrame->SetMode(ModeStopped);
        if (mode == ModeDungeon) {
            m_pDungeon->Leave();
        } else if (mode == ModeOutsideTown || mode == ModeTravelling) {
            if (CWnd* travel = m_pWindowManager->GetOpenWindow(WND_TRAVEL)) travel->SendMessage(platform::WM_CLOSE);
        }
        if (m_pRoster->RescueFallenPlayer() == -1) {
            m_pWorld->EndPending = 1;
            m_pFrame->PostMessage(platform::WM_COMMAND, ID_RETIRE);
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
        if (auto* travel = static_cast<CTravelDlg*>(m_pWindowManager->GetOpenWindow(WND_TRAVEL))) travel->TravelStep();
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
    const int mode = m_pFrame->m_nMode;
    if (mode == ModeOutsideTown) {
        if (auto* travel = static_cast<CTravelDlg*>(m_pWindowManager->GetOpenWindow(WND_TRAVEL))) travel->OnTick();
    } else if (mode == ModeMinstrel) {
        auto* minstrel = static_cast<CMinstrel*>(m_pWindowManager->GetOpenWindow(WND_MINSTREL));
        if (minstrel && minstrel->OnTick() == 0) {
            minstrel->PostMessage(platform::WM_CLOSE);
            m_pFrame->SetMode(ModeTown);
        }
    }
    m_bBusy = 0;
}
