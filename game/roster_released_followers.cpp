// Followers the player brought to safety for another's request thank him
// and leave his party when he enters a town.
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_party.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"

namespace {

// The followers of the player's party (as it is now) who are alive and the
// target of another taker's live request of the kind, not of his own.
template <typename Own, typename Others>
std::vector<int> FreedFollowers(CCharRoster& roster, Own isOwnTarget, Others isOthersTarget)
{
    std::vector<int> freed;
    if (roster.PlayerIndex == -1)
        return freed;
    PartyRecord party;
    roster.GetPlayerParty(party);
    for (int k = 1; k < party.MemberCount; ++k) {
        const int follower = party.Members[k];
        if (!isOwnTarget(roster.PlayerIndex, follower) && isOthersTarget(follower)
            && !(roster.Record(follower).Flags & CharFlagDead))
            freed.push_back(follower);
    }
    return freed;
}

}  // namespace

void CCharRoster::ReleaseRescuedMembers()
{
    CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    const auto own = [&](int player, int person) { return scenarios.IsRescuing(player, person) != 0; };
    const auto others = [&](int person) { return scenarios.IsRescueTargetOfOthers(person) != 0; };
    for (const int follower : FreedFollowers(*this, own, others)) {
        const bool woman = Record(follower).Sex == 1;
        const CString name = GetName(follower);
        ClearFlags(follower, CharFlagToRescue);
        ShowMessage(woman ? "謝謝你的幫忙。這樣就可以了，已經沒問題了。" : "謝謝你的幫忙。這樣就可以，已經沒問題了。", name);
        ChangeAffinity(follower, PlayerIndex, 10);
        const int gift = Record(follower).Gold / 2;
        // The gift changes hands only when the player's purse can take it.
        if (Record(follower).Affinity[PlayerIndex] >= 80 && Record(follower).Gold >= 2) {
            ShowMessage(woman ? "這是我的謝意，請收下好嗎。" : "這是我的謝意，請收下。", name);
            if (ReceiveGold(PlayerIndex, gift)) {
                PayGold(follower, gift);
                ShowGoldGained(gift, "確定");
            }
        }
        RaiseAlignment(PlayerIndex, AlignGood);
        scenario_party::LeaveParty(follower);
    }
}

void CCharRoster::ReleaseFreedPrisoners()
{
    CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    const auto own = [&](int player, int person) { return scenarios.IsBreakingOut(player, person) != 0; };
    const auto others = [&](int person) { return scenarios.IsJailbreakTargetOfOthers(person) != 0; };
    for (const int follower : FreedFollowers(*this, own, others)) {
        ClearFlags(follower, CharFlagJailbreak);
        ShowMessage(Record(follower).Sex == 1 ? "謝謝你的幫忙。這樣就可以了，已經沒問題了。再見。"
                                              : "謝謝你的幫忙。這樣就可以，已經沒問題了。...再見。",
                    GetName(follower));
        ChangeAffinity(follower, PlayerIndex, 5);
        RaiseAlignment(PlayerIndex, AlignChaos);
        scenario_party::LeaveParty(follower);
    }
}
