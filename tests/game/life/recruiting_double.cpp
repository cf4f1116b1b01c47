// Scripted recruiting, linked into the living world's tests in place of the
// roster's facility actions: a free candidate joins a party with room left;
// nothing is trained, strengthened or enhanced.
#include <string>

#include "game/char_enums.h"
#include "game/char_roster.h"
#include "tests/game/life/counter_script.h"
#include "tests/support/call_log.h"

bool CCharRoster::RecruitToParty(const RecruitRequest& request)
{
    testing_support::RecordCall("CCharRoster::RecruitToParty(" + std::to_string(request.Leader) + ","
                                + std::to_string(request.Candidate) + "," + std::to_string(request.Forced) + ")");
    const int leader = request.Leader;
    const int candidate = request.Candidate;
    if (!testing_support::Counter().recruitsJoin || candidate == leader || candidate == PlayerIndex
        || Record(candidate).PartyLink != -1 || CountPartyMembers(leader) >= 6)
        return false;
    Record(leader).PartyLink = kPartyLeader;
    Record(candidate).PartyLink = leader;
    IntroduceParty(leader);
    return true;
}

bool CCharRoster::StrengthenItem(int index, int /*slot*/)
{
    testing_support::RecordCall("CCharRoster::StrengthenItem(" + std::to_string(index) + ")");
    return false;
}

bool CCharRoster::EnhanceItem(int index, int /*slot*/, int kind)
{
    testing_support::RecordCall("CCharRoster::EnhanceItem(" + std::to_string(index) + "," + std::to_string(kind) + ")");
    return false;
}

void CCharRoster::TrainAbility(int /*index*/, int /*ability*/, int /*singlePoint*/) {}

int CCharRoster::GetTrainingRoom(int /*index*/, int /*ability*/) const { return -2; }

void CCharRoster::RunCompanionsLeaving() {}
