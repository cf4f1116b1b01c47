// Recruiting, training and the smiths' and magic shops' work.
// Not built yet. Nobody joins a party or leaves one, no item is improved (none
// has a next step to pay for), nothing is stolen, no ability trained (no
// ability has room left) and nobody goes training.
#include "game/char_roster.h"

bool CCharRoster::RecruitToParty(const RecruitRequest& /*request*/) { return false; }

bool CCharRoster::StrengthenItem(int /*index*/, int /*slot*/) { return false; }

bool CCharRoster::EnhanceItem(int /*index*/, int /*slot*/, int /*kind*/) { return false; }

void CCharRoster::TrainAbility(int /*index*/, int /*ability*/, int /*singlePoint*/) {}

int CCharRoster::GetTrainingRoom(int /*index*/, int /*ability*/) const { return -2; }

void CCharRoster::RunCompanionsLeaving() {}

int CCharRoster::GetStrengthenCost(int /*index*/, int /*slot*/) const { return 0; }

int CCharRoster::GetEnhanceCost(int /*index*/, int /*slot*/, int /*kind*/) const { return 0; }

bool CCharRoster::ShopliftById(int /*town*/, int /*shopKind*/, int /*thief*/, int /*id*/) { return false; }

void CCharRoster::TrainPartyMembers(int /*index*/, int /*wholeParty*/) {}
