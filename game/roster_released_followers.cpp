// Followers the player brought to safety for another's request thank him
// and leave his party when he enters a town.
#include "adventure/scenario_manager.h"
#include "adventure/scenario_party.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"

void CCharRoster::ReleaseRescuedMembers()
{
    if (PlayerIndex == -1)
        return;
    CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    PartyRecord party;
    GetPlayerParty(party);
    for (int k = 1; k < party.MemberCount; ++k) {
        const int follower = party.Members[k];
        if (scenarios.IsRescuing(PlayerIndex, follower) || !scenarios.IsRescueTargetOfOthers(follower)
            || (Record(follower).Flags & CharFlagDead))
            continue;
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
    if (PlayerIndex == -1)
        return;
    CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    PartyRecord party;
    GetPlayerParty(party);
    for (int k = 1; k < party.MemberCount; ++k) {
        const int follower = party.Members[k];
        if (scenarios.IsBreakingOut(PlayerIndex, follower) || !scenarios.IsJailbreakTargetOfOthers(follower)
            || (Record(follower).Flags & CharFlagDead))
            continue;
        ClearFlags(follower, CharFlagJailbreak);
        ShowMessage(Record(follower).Sex == 1 ? "謝謝你的幫忙。這樣就可以了，已經沒問題了。再見。"
                                              : "謝謝你的幫忙。這樣就可以，已經沒問題了。...再見。",
                    GetName(follower));
        ChangeAffinity(follower, PlayerIndex, 5);
        RaiseAlignment(PlayerIndex, AlignChaos);
        scenario_party::LeaveParty(follower);
    }
}
