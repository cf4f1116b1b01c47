// The adventurers' courtship, requests, monthly experience and training.
// Not built yet. Nothing of it happens.
#include "game/char_roster.h"

void CCharRoster::RunNpcCourtship() {}

void CCharRoster::TakeUpRequests() {}

void CCharRoster::GrantMonthlyExperience() {}

void CCharRoster::RunNpcTraining() {}
