// The frame stops the party's walk with the button held (after a message).
#include "adventure/dungeon.h"
#include "game/game.h"
#include "shell/main_frame.h"

void CMainFrame::StopDungeonWalk()
{
    CGame* game = GetGame();
    if (game && game->m_pDungeon) game->m_pDungeon->m_bWalkWhileHeld = 0;
}
