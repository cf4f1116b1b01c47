/*
 * Finds the window manager through the current game, null without one.
 */
#include "game/game.h"
#include "shell/window_manager.h"

CWindowManager* Manager()
{
    CGame* game = GetGame();
    return game ? game->m_pWindowManager : nullptr;
}
