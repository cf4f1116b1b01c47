#include "game/game.h"

namespace {

CGame* g_pGame = nullptr;

}  // namespace

CGame* GetGame() { return g_pGame; }

void SetGame(CGame* game) { g_pGame = game; }
