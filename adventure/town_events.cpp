// Town events, festivals and news. Not built yet. No town keeps a calendar
// of events or a news board, so no event takes place and no news runs out.
#include "adventure/town_manager.h"

void CTownManager::UpdateFairyKingdom() {}

void CTownManager::UpdateBard() {}

int CTownManager::CheckFestivals(int /*year*/, int /*month*/, int /*day*/) { return 0; }

void CTownManager::ExpireNews(int /*month*/, int /*day*/) {}
