// The roster's scripted events, linked into the game tests in place of their
// own, which start battles and settle them: nothing is posted, run or
// settled, and no standing changes.
#include "game/char_roster.h"

void CCharRoster::PostPendingEvent(int /*code*/, int /*argument*/) {}

void CCharRoster::RunPendingEvent() {}

void CCharRoster::RunTravelEvent(int /*kind*/) {}

void CCharRoster::RunMutiny(int /*attacked*/) {}

void CCharRoster::AddTownStanding(int /*index*/, int /*town*/, int /*delta*/) {}

bool CCharRoster::IsContactable(int /*index*/) const { return false; }

bool CCharRoster::TryHeirTrial() { return false; }

void CCharRoster::OnEventBattleEnd(int /*won*/) {}
