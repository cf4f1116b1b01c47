// Recording doubles of what the battle's end hands back to: the chronicle,
// legends and counters, the dungeon, the gangs and bands, the tournament and
// the arena, and a scripted event's end. Each records its call; the
// tournament and the arena answer from NeighbourAnswers().
#include <string>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "tests/battle/neighbours_double.h"
#include "tests/support/call_log.h"

using testing_support::RecordCall;

namespace testing_support {

NeighbourScript& NeighbourAnswers()
{
    static NeighbourScript script;
    return script;
}

}  // namespace testing_support

namespace {

std::string Call(const char* name, int value) { return std::string(name) + "(" + std::to_string(value) + ")"; }

}  // namespace

void CGame::AddHistoryEntry(int kind) { RecordCall(Call("AddHistoryEntry", kind)); }
void CGame::SetHistoryYear(int /*year*/) {}
void CGame::SetHistoryMonth(int /*month*/) {}
void CGame::SetHistoryDay(int /*day*/) {}
void CGame::SetHistoryAge(int /*age*/) {}
void CGame::SetHistoryText1(const char* /*text*/) {}
void CGame::SetHistoryText2(const char* text) { RecordCall(std::string("SetHistoryText2(") + text + ")"); }

void CGame::AddLegendEntry(int kind) { RecordCall(Call("AddLegendEntry", kind)); }
void CGame::SetLegendText(const char* /*text*/) {}
void CGame::SetLegendNation(int nation) { RecordCall(Call("SetLegendNation", nation)); }
void CGame::SetLegendMonster(int monsterType) { RecordCall(Call("SetLegendMonster", monsterType)); }
void CGame::CountMissionAchieved() { RecordCall("CountMissionAchieved"); }
void CGame::CountBattle() { RecordCall("CountBattle"); }
void CGame::CountVictory() { RecordCall("CountVictory"); }
void CGame::CountDefeat() { RecordCall("CountDefeat"); }
void CGame::CountEscape() { RecordCall("CountEscape"); }
void CGame::CountCharacterDefeated() { RecordCall("CountCharacterDefeated"); }
void CGame::CountCompanionJoined() { RecordCall("CountCompanionJoined"); }
void CGame::CountMonsterDefeated() { RecordCall("CountMonsterDefeated"); }
void CGame::CountProposalSucceeded() { RecordCall("CountProposalSucceeded"); }
void CGame::CountProposalReceived() { RecordCall("CountProposalReceived"); }
void CGame::CountProposalAccepted() { RecordCall("CountProposalAccepted"); }
void CGame::CountMarriage() { RecordCall("CountMarriage"); }
void CGame::CountMutualLove() { RecordCall("CountMutualLove"); }

void CDungeon::ApplyBattleResult(int won, int fled, const int opponents[9])
{
    std::string call = "ApplyBattleResult(" + std::to_string(won) + "," + std::to_string(fled);
    for (int i = 0; i < 9; ++i) call += "," + std::to_string(opponents[i]);
    RecordCall(call + ")");
}
void CDungeon::RedrawAfterBattle() { RecordCall("RedrawAfterBattle"); }
void CDungeon::CheckMissionAfterBattle() { RecordCall("CheckMissionAfterBattle"); }

void CBanditGangs::OnGangBeaten(int gang) { RecordCall(Call("OnGangBeaten", gang)); }
void CBanditGangs::OnGangWon(int gang) { RecordCall(Call("OnGangWon", gang)); }
void CRobberBands::OnBandBeaten(int band) { RecordCall(Call("OnBandBeaten", band)); }
void CRobberBands::OnBandWon(int band) { RecordCall(Call("OnBandWon", band)); }

int CTownManager::OnTournamentBout()
{
    RecordCall("OnTournamentBout");
    return testing_support::NeighbourAnswers().festivalOver;
}
int CTownManager::OnArenaFight()
{
    RecordCall("OnArenaFight");
    return testing_support::NeighbourAnswers().festivalOver;
}

void CCharRoster::OnEventBattleEnd(int won) { RecordCall(Call("OnEventBattleEnd", won)); }
