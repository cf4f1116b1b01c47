#include "adventure/town_manager.h"

void CTownManager::TickTownAmbience(int) {}

void CTownManager::StepTournament() {}

void CTownManager::StepArena() {}

void CTownManager::DropTownPicture() {}

void CTownManager::RefreshAllTowns() {}

int CTownManager::GetPlayerTownNation() const { return -1; }
