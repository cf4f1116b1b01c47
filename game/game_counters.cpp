// The world's legends and the play counters. Not built yet. No legend is
// kept and nothing is counted.
#include "game/game.h"

void CGame::AddLegendEntry(int /*kind*/) {}

void CGame::SetLegendText(const char* /*text*/) {}

void CGame::SetLegendNation(int /*nation*/) {}

void CGame::SetLegendMonster(int /*monsterType*/) {}

void CGame::CountMissionAchieved() {}

void CGame::CountBattle() {}

void CGame::CountVictory() {}

void CGame::CountDefeat() {}

void CGame::CountEscape() {}

void CGame::CountCharacterDefeated() {}

void CGame::CountCompanionJoined() {}

void CGame::CountMonsterDefeated() {}

void CGame::CountProposalSucceeded() {}

void CGame::CountProposalReceived() {}

void CGame::CountProposalAccepted() {}

void CGame::CountMarriage() {}

void CGame::CountMutualLove() {}
