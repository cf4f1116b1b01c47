// The roster's scripted events and the standing in towns. Not built yet. No
// event is posted or run, no messenger comes and no standing changes.
#include "game/char_roster.h"

void CCharRoster::PostPendingEvent(int /*code*/, int /*argument*/) {}

void CCharRoster::RunPendingEvent() {}

void CCharRoster::RunTravelEvent(int /*kind*/) {}

void CCharRoster::AddTownStanding(int /*index*/, int /*town*/, int /*delta*/) {}

bool CCharRoster::TryHeirTrial() { return false; }
