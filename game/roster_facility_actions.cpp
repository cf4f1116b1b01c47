// Recruiting into a party, companions leaving, the smiths' and temples' work
// on items, and training an ability.
#include <cstdint>

#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/roster_speech_lines.h"

namespace {

// Points gained by a training session, by the ability's value / 21.
constexpr int kTrainingGain[5][4] = {{4, 4, 4, 3}, {4, 3, 3, 2}, {3, 3, 2, 2}, {3, 2, 2, 2}, {3, 2, 2, 1}};

// Followers that may walk out on their leader: in the player's party or
// another, idle and in no request.
constexpr int kLeavingFilter = CharFilterPlayerParty | CharFilterFollower | CharFilterIdle | CharFilterNoRequest;

}  // namespace

// Each return of false comes before any party link is written, so a refused or declined recruit
// leaves both parties as they were. Forced skips the busy check and the refusal, but not the size
// limit or the test for the player or the leader as candidate.
bool CCharRoster::RecruitToParty(const RecruitRequest& request)
{
    const int leader = request.Leader;
    const int candidate = request.Candidate;
    if (candidate == PlayerIndex || candidate == leader)
        return false;
    const bool playerLeads = leader == PlayerIndex;
    // Six counts the leader's whole party. The test comes first because it also binds forced
    // requests, and only the player is told about it.
    if (CountPartyMembers(leader) >= 6) {
        if (playerLeads)
            ShowPartyFull();
        return false;
    }
    CGame& game = *GetGame();
    CScenarioManager& scenarios = *game.m_pScenarios;
    CharRecord& record = Record(candidate);
    // The speech tables have two columns, so a Sex other than 1 falls into column 0 and the index
    // stays in range.
    const int sex = record.Sex == 1 ? 1 : 0;
    if (!request.Forced
        && (record.Activity != ActivityIdle || record.PartyLink != -1 || scenarios.IsClient(candidate))) {
        if (playerLeads)
            ShowMessage(resources::RecruitBusyLines[sex][RandomRange(0, 2)], GetName(candidate));
        return false;
    }
    // GetRecruitAnswer fills three numbers: whether the candidate accepts, whether this is a first
    // meeting, and how warm the answer is.
    int answer[3];
    GetRecruitAnswer(answer, leader, candidate);
    const int accepts = answer[0];
    const int firstMeeting = answer[1];
    const int warmth = answer[2];
    if (!accepts && !request.Forced) {
        if (playerLeads)
            ShowMessage(resources::RecruitRefusalLines[firstMeeting ? 0 : 1][sex][RandomRange(0, 4)], GetName(candidate));
        return false;
    }
    // Arrests and kidnappings are tested before the ordinary cases, so they ask the player
    // nothing. They cost affinity and leave a flag on the candidate, and both still go on to the
    // linking below.
    if (scenarios.IsArresting(leader, candidate)) {
        ChangeAffinity(candidate, leader, -20);
        SetFlags(candidate, CharFlagArrested);
    } else if (scenarios.IsKidnapping(leader, candidate)) {
        ChangeAffinity(candidate, leader, -50);
        SetFlags(candidate, CharFlagKidnapped);
    } else if (!playerLeads) {
    } else if (request.Forced) {
        ShowMessage("增加伙伴。", "確定");
    } else {
        // The row joins meeting and warmth: a first meeting with warmth 2 gives 0 + 2 - 1 = row 1,
        // a later one with warmth 1 gives 2 + 1 - 1 = row 2. Warmth 0 would give a wrong row, so
        // no line is spoken and only the question follows.
        if (warmth > 0)
            ShowMessage(resources::RecruitAcceptLines[(firstMeeting ? 0 : 2) + warmth - 1][sex][RandomRange(0, 4)],
                        GetName(candidate));
        if (!AskYesNo("要入伙嗎？"))
            return false;
    }
    // A candidate taken by force out of another party leaves that one first,
    // so that no party keeps a link to it.
    if (record.PartyLink != -1)
        UnlinkFromParty(candidate);
    // The leader is marked even if he was alone until now; the candidate stores the leader's
    // roster index. The calls that follow come after both links so that they work on the enlarged
    // party.
    Record(leader).PartyLink = kPartyLeader;
    record.PartyLink = leader;
    IntroduceParty(leader);
    RefitFormation();
    scenarios.CheckAllAccomplished();
    scenarios.CheckTargetsJoined();
    RefreshAllStates();
    if (playerLeads)
        game.CountCompanionJoined();
    return true;
}

// The filter is tested afresh at each index, so a change made by one departure counts for the
// characters still to come in the same pass.
void CCharRoster::RunCompanionsLeaving()
{
    for (int index = 0; index < kRosterSize; ++index) {
        if (MatchesFilter(index, kLeavingFilter))
            MaybeLeaveParty(index);
    }
}

bool CCharRoster::StrengthenItem(int index, int slot) { return ImproveItem(index, slot, -1); }

// kind must not be negative: ImproveItem tells the two services apart by its sign, so a negative
// kind would strengthen instead.
bool CCharRoster::EnhanceItem(int index, int slot, int kind) { return ImproveItem(index, slot, kind); }

// Strengthening (kind -1) or enhancing an item in a carried slot; the gold
// and the item stay as they were unless it is raised.
bool CCharRoster::ImproveItem(int index, int slot, int kind)
{
    CGame& game = *GetGame();
    const CItemCatalog& items = *game.m_pItems;
    const bool player = index == PlayerIndex;
    bool improved = false;
    if (slot >= 0 && slot < kCarriedSlots && Record(index).Items[slot].Id != -1) {
        // The catalog raises this copy. The carried item is replaced only at the end, so a failed
        // raise needs no undoing.
        ItemRecord raised = Record(index).Items[slot];
        const int cost = kind < 0 ? items.GetStrengthenCost(raised) : items.GetEnhanceCost(raised, kind);
        // Anyone but the player must keep 5000 gold in reserve: for a cost of 3000 he needs 8000
        // but pays 3000. The sum is taken in long long so that a large cost can't overflow.
        const long long needed = player ? cost : cost + 5000LL;
        if (Record(index).Gold < needed) {
            if (player)
                ShowNotEnoughMoney();
        } else if (!(kind < 0 ? items.StrengthenItem(raised) : items.EnhanceItem(raised, kind))) {
            if (player)
                ShowInfoBox("不能再強化了。", "確定");
        } else {
            PayGold(index, cost);
            SetItemAt(index, slot, raised);
            improved = true;
        }
    }
    // Reached on every outcome, including an empty or invalid slot, so index itself must be a
    // valid character.
    RecalcCombatValues(index);
    if (!game.m_pWorld->RestingAtHome)
        RefreshIfPlayerParty(index);
    return improved;
}

// A positive result is the number of points left below the current limit. With value 40, a limit
// of 45 gives 5; a limit of 40 gives -1 if the maximum is higher, and -2 if the maximum is reached
// too. Zero is never returned.
int CCharRoster::GetTrainingRoom(int index, int ability) const
{
    const CharRecord& record = Record(index);
    const int value = record.Ability[ability];
    if (value < record.AbilityLimit[ability])
        return record.AbilityLimit[ability] - value;
    return value < record.AbilityMaximum[ability] ? -1 : -2;
}

// Takes no gold and doesn't ask GetTrainingRoom; both are left to the caller. A nonzero
// singlePoint, or a value already above the aptitude, fixes the gain at 1.
void CCharRoster::TrainAbility(int index, int ability, int singlePoint)
{
    CharRecord& record = Record(index);
    int32_t& value = record.Ability[ability];
    int gain = 1;
    if (singlePoint == 0 && value <= record.AbilityAptitude[ability]) {
        // A value of 45 gives row 2, so the gain is 3 or 2. Values from 105 up would give row 5 or
        // more and are held at row 4.
        const int row = value / 21;
        gain = kTrainingGain[row < 0 ? 0 : row > 4 ? 4 : row][RandomRange(0, 3)];
    }
    const int before = value;
    value += gain;
    // Both caps apply, so the lower one wins: 44 plus 3 with a limit of 45 ends at 45.
    if (value > record.AbilityMaximum[ability])
        value = record.AbilityMaximum[ability];
    if (value > record.AbilityLimit[ability])
        value = record.AbilityLimit[ability];
    if (index == PlayerIndex) {
        CString text;
        // Reports the gain left after the caps, which can be smaller than the one drawn.
        text.Format("上升%d點數了！", value - before);
        ShowMessage(text, "訓練結果");
    }
    // The maxima are recalculated first, so the refill of HP and MP reaches the new values.
    RecalcMaxHPMP(index);
    record.HP = record.MaxHP;
    record.MP = record.MaxMP;
    RecalcCombatValues(index);
    RefreshIfPlayerParty(index);
}
