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
#include "platform/cstring.h"
#include "tests/battle/neighbours_double.h"
#include "tests/support/call_log.h"

using testing_support::RecordCall;

namespace testing_support {

// Gives every caller the same script, created on the first call and kept for the whole run. A test
// sets its answers before the battle ends, and they stay for later tests until they are changed
// again.
NeighbourScript& NeighbourAnswers()
{
    static NeighbourScript script;
    return script;
}

}  // namespace testing_support

namespace {

// Builds the one-argument form of a log entry, so that Call("OnGangBeaten", 3) gives
// "OnGangBeaten(3)". Tests compare these strings exactly, so a change of format here changes what
// they must expect.
std::string Call(const char* name, int value) { return std::string(name) + "(" + std::to_string(value) + ")"; }

}  // namespace

// The kind is logged, while the date and age setters below do nothing. An expected log therefore
// doesn't depend on the day a fight takes place.
void CGame::AddHistoryEntry(int kind) { RecordCall(Call("AddHistoryEntry", kind)); }
void CGame::SetHistoryYear(int /*year*/) {}
void CGame::SetHistoryMonth(int /*month*/) {}
void CGame::SetHistoryDay(int /*day*/) {}
void CGame::SetHistoryAge(int /*age*/) {}
void CGame::SetHistoryText1(const char* /*text*/) {}
// The second text is part of the log, unlike the first. It must not be null, as it is joined to a
// std::string.
void CGame::SetHistoryText2(const char* text) { RecordCall(std::string("SetHistoryText2(") + text + ")"); }
void CGame::ResetHistory() {}
// The getters answer with fixed values whatever was added before; a test finds the entries made in
// the call log, not here.
int CGame::GetHistoryCount() const { return -1; }
int CGame::GetHistoryKind(int /*index*/) const { return 0; }
int CGame::GetHistoryYear(int /*index*/) const { return 0; }
int CGame::GetHistoryMonth(int /*index*/) const { return 0; }
int CGame::GetHistoryDay(int /*index*/) const { return 0; }
int CGame::GetHistoryAge(int /*index*/) const { return 0; }
CString CGame::GetHistoryText1(int /*index*/) const { return CString(); }
CString CGame::GetHistoryText2(int /*index*/) const { return CString(); }

// Kind, nation and monster type each leave an entry of their own, in the order they are set; the
// legend's text leaves none.
void CGame::AddLegendEntry(int kind) { RecordCall(Call("AddLegendEntry", kind)); }
void CGame::SetLegendText(const char* /*text*/) {}
void CGame::SetLegendNation(int nation) { RecordCall(Call("SetLegendNation", nation)); }
void CGame::SetLegendMonster(int monsterType) { RecordCall(Call("SetLegendMonster", monsterType)); }
void CGame::ResetLegends() {}
int CGame::GetLegendCount() const { return -1; }
int CGame::GetLegendKind(int /*index*/) const { return -1; }
int CGame::GetLegendNation(int /*index*/) const { return -1; }
int CGame::GetLegendMonster(int /*index*/) const { return -1; }
CString CGame::GetLegendText(int /*index*/) const { return CString(); }
void CGame::StartChronicles() {}

// Each counter logs its bare name, without brackets, and keeps no number. Two calls show up as two
// equal entries.
void CGame::CountMissionAccepted() { RecordCall("CountMissionAccepted"); }
void CGame::CountMissionAchieved() { RecordCall("CountMissionAchieved"); }
void CGame::CountProposalMade() { RecordCall("CountProposalMade"); }
void CGame::CountProposalSucceeded() { RecordCall("CountProposalSucceeded"); }
void CGame::CountProposalReceived() { RecordCall("CountProposalReceived"); }
void CGame::CountProposalAccepted() { RecordCall("CountProposalAccepted"); }
void CGame::CountMarriage() { RecordCall("CountMarriage"); }
void CGame::CountBattle() { RecordCall("CountBattle"); }
void CGame::CountEscape() { RecordCall("CountEscape"); }
void CGame::CountDefeat() { RecordCall("CountDefeat"); }
void CGame::CountVictory() { RecordCall("CountVictory"); }
void CGame::CountCompanionJoined() { RecordCall("CountCompanionJoined"); }
void CGame::CountCharacterDefeated() { RecordCall("CountCharacterDefeated"); }
void CGame::CountMonsterDefeated() { RecordCall("CountMonsterDefeated"); }
void CGame::CountMutualLove() { RecordCall("CountMutualLove"); }
// The totals stay at 0 however often the counters above are called, so code that reads them back
// sees a game without any past.
int CGame::GetMissionsAccepted() const { return 0; }
int CGame::GetMissionsAchieved() const { return 0; }
int CGame::GetProposalsMade() const { return 0; }
int CGame::GetProposalsSucceeded() const { return 0; }
int CGame::GetProposalsReceived() const { return 0; }
int CGame::GetProposalsAccepted() const { return 0; }
int CGame::GetMarriages() const { return 0; }
int CGame::GetBattles() const { return 0; }
int CGame::GetEscapes() const { return 0; }
int CGame::GetDefeats() const { return 0; }
int CGame::GetVictories() const { return 0; }
int CGame::GetCompanionsJoined() const { return 0; }
int CGame::GetCharactersDefeated() const { return 0; }
int CGame::GetMonstersDefeated() const { return 0; }
int CGame::GetMutualLoves() const { return 0; }

// Writes both flags and the nine opponents into one entry. A win without flight against nine cells
// of -1 reads "ApplyBattleResult(1,0,-1,-1,-1,-1,-1,-1,-1,-1,-1)".
void CDungeon::ApplyBattleResult(int won, int fled, const int opponents[9])
{
    std::string call = "ApplyBattleResult(" + std::to_string(won) + "," + std::to_string(fled);
    // Nine values are read every time, empty cells included, so the caller must pass a full array;
    // the position in the entry tells the cell.
    for (int i = 0; i < 9; ++i) call += "," + std::to_string(opponents[i]);
    RecordCall(call + ")");
}
void CDungeon::RedrawAfterBattle() { RecordCall("RedrawAfterBattle"); }
void CDungeon::CheckMissionAfterBattle() { RecordCall("CheckMissionAfterBattle"); }

// Gangs and bands log under separate names, so an entry shows both which of the two was told and
// whether it was beaten or won.
void CBanditGangs::OnGangBeaten(int gang) { RecordCall(Call("OnGangBeaten", gang)); }
void CBanditGangs::OnGangWon(int gang) { RecordCall(Call("OnGangWon", gang)); }
void CRobberBands::OnBandBeaten(int band) { RecordCall(Call("OnBandBeaten", band)); }
void CRobberBands::OnBandWon(int band) { RecordCall(Call("OnBandWon", band)); }

// Logs the call first, then answers with the script's festivalOver, read afresh each time, so a
// test can change the answer between two bouts.
int CTownManager::OnTournamentBout()
{
    RecordCall("OnTournamentBout");
    return testing_support::NeighbourAnswers().festivalOver;
}
// Shares the festivalOver answer with the tournament; only the logged name tells which of the two
// was asked.
int CTownManager::OnArenaFight()
{
    RecordCall("OnArenaFight");
    return testing_support::NeighbourAnswers().festivalOver;
}

// The flag is logged as passed, so a won and a lost event battle give different entries.
void CCharRoster::OnEventBattleEnd(int won) { RecordCall(Call("OnEventBattleEnd", won)); }
