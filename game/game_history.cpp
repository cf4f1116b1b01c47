// The player's chronicle. Not built yet. No entry is kept.
#include "game/game.h"

void CGame::AddHistoryEntry(int /*kind*/) {}

void CGame::SetHistoryYear(int /*year*/) {}

void CGame::SetHistoryMonth(int /*month*/) {}

void CGame::SetHistoryDay(int /*day*/) {}

void CGame::SetHistoryAge(int /*age*/) {}

void CGame::SetHistoryText1(const char* /*text*/) {}

void CGame::SetHistoryText2(const char* /*text*/) {}

void CGame::ResetHistory() {}
