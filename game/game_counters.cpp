// The fifteen play counters of the statistics page: each counting
// operation adds one; ResetHistory sets them back to 0.
#include "game/game.h"
#include "game/game_chronicle.h"

// Raises and reads the slots of one shared array, PlayCounters, with a Count method and a Get
// method for each slot. The PlayCounter enumerators pick the slot, and their order is also the
// saved game's order, so moving one would make existing saves show their numbers under other
// counters. No method here touches a second slot or adds a chronicle entry; a caller that wants
// both makes both calls.
void CGame::CountMissionAccepted() { ++PlayCounters[CounterMissionsAccepted]; }
void CGame::CountMissionAchieved() { ++PlayCounters[CounterMissionsAchieved]; }
void CGame::CountProposalMade() { ++PlayCounters[CounterProposalsMade]; }
// Leaves the total of proposals made as it is, so that one rises only through its own
// CountProposalMade call.
void CGame::CountProposalSucceeded() { ++PlayCounters[CounterProposalsSucceeded]; }
void CGame::CountProposalReceived() { ++PlayCounters[CounterProposalsReceived]; }
void CGame::CountProposalAccepted() { ++PlayCounters[CounterProposalsAccepted]; }
void CGame::CountMarriage() { ++PlayCounters[CounterMarriages]; }
void CGame::CountBattle() { ++PlayCounters[CounterBattles]; }
void CGame::CountEscape() { ++PlayCounters[CounterEscapes]; }
void CGame::CountDefeat() { ++PlayCounters[CounterDefeats]; }
void CGame::CountVictory() { ++PlayCounters[CounterVictories]; }
void CGame::CountCompanionJoined() { ++PlayCounters[CounterCompanionsJoined]; }
void CGame::CountCharacterDefeated() { ++PlayCounters[CounterCharactersDefeated]; }
void CGame::CountMonsterDefeated() { ++PlayCounters[CounterMonstersDefeated]; }
// Uses the last slot before kPlayCounterCount, which sizes the array; a new counter must stand
// before that enumerator to get a slot.
void CGame::CountMutualLove() { ++PlayCounters[CounterMutualLoves]; }

// 0 means none since the last ResetHistory.
int CGame::GetMissionsAccepted() const { return PlayCounters[CounterMissionsAccepted]; }
int CGame::GetMissionsAchieved() const { return PlayCounters[CounterMissionsAchieved]; }
int CGame::GetProposalsMade() const { return PlayCounters[CounterProposalsMade]; }
int CGame::GetProposalsSucceeded() const { return PlayCounters[CounterProposalsSucceeded]; }
int CGame::GetProposalsReceived() const { return PlayCounters[CounterProposalsReceived]; }
int CGame::GetProposalsAccepted() const { return PlayCounters[CounterProposalsAccepted]; }
int CGame::GetMarriages() const { return PlayCounters[CounterMarriages]; }
int CGame::GetBattles() const { return PlayCounters[CounterBattles]; }
int CGame::GetEscapes() const { return PlayCounters[CounterEscapes]; }
int CGame::GetDefeats() const { return PlayCounters[CounterDefeats]; }
int CGame::GetVictories() const { return PlayCounters[CounterVictories]; }
int CGame::GetCompanionsJoined() const { return PlayCounters[CounterCompanionsJoined]; }
int CGame::GetCharactersDefeated() const { return PlayCounters[CounterCharactersDefeated]; }
int CGame::GetMonstersDefeated() const { return PlayCounters[CounterMonstersDefeated]; }
int CGame::GetMutualLoves() const { return PlayCounters[CounterMutualLoves]; }
