// The adventurers of the world carrying out their requests and reporting
// back, rolled once a day; a robber among them may steal from the player.
#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_party.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

using namespace scenario_rules;

namespace {

// Moves the requests held by adventurers through two passes over the records.
// AdvanceAdventurerRequests lets AdvanceRequest try the task of each working taker it rolls for;
// success marks the record achieved and sends the party to the town that posted it.
// CompleteAdventurerRequests then waits until the taker is in that town and at work again, lets
// ReportBack settle what he brings, and has FinishAdventurerRequest pay him and end the record. A
// try that fails leaves the state alone, so a later pass tries again.
CCharRoster& RosterOf() { return *GetGame()->m_pRoster; }

// Indexes the roster directly, so callers test IsCharacter first.
bool IsAlive(int index) { return !(RosterOf().Record(index).Flags & CharFlagDead); }

// The target is in the taker's party with the flag, and alive.
bool InTakersParty(int taker, int target, int flag)
{
    CCharRoster& roster = RosterOf();
    return IsCharacter(target) && roster.IsSameParty(taker, target) && (roster.Record(target).Flags & flag)
        && IsAlive(target);
}

}  // namespace

// An adventurer on a request, alive and at work on it.
bool CScenarioManager::IsWorkingTaker(int taker) const
{
    // IsCharacter comes first because the later tests index the roster. A taker on the road has
    // ActivityTravelling and is therefore not at work.
    CCharRoster& roster = RosterOf();
    return IsCharacter(taker) && taker != roster.PlayerIndex && roster.IsUsed(taker) && IsAlive(taker)
        && roster.Record(taker).Activity == ActivityOnRequest;
}

void CScenarioManager::AdvanceAdventurerRequests()
{
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& record = *Records[i];
        // A roll of 0 skips the record for this pass, which varies how long a task takes.
        if (!IsLive(record) || record.State != ScenarioInAction || !IsWorkingTaker(record.Taker)
            || RandomRange(0, 4) == 0)
            continue;
        if (!AdvanceRequest(i))
            continue;
        Records[i]->State = ScenarioAchieved;
        ApplyOutcome(i, OutcomeAchieved);
        CCharRoster& roster = RosterOf();
        const int town = Records[i]->Town;
        // Being set to travel, the party can't be picked up by CompleteAdventurerRequests until
        // its taker is at work again in this town.
        scenario_party::ForEachMember(Records[i]->Taker, [&](int member) {
            roster.SetDestination(member, town);
            roster.SetActivity(member, ActivityTravelling, 10);
        });
        roster.SetDungeon(Records[i]->Taker, -1);
    }
}

// One day's try at the task; true when it was done.
bool CScenarioManager::AdvanceRequest(int i)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const ScenarioRecord& record = *Records[i];
    const int taker = record.Taker;
    const int target = record.Target;
    const int town = roster.Record(taker).CurrentTown;
    const int dungeon = DungeonOf(record.Destination);
    switch (record.Type) {
    case 0: case 1:
        // The goods handed over by Accept must still be with the taker when he is in the
        // destination town.
        if (town != record.Destination || !roster.HasItem(taker, record.Item, 1))
            return false;
        roster.RemoveItemById(taker, record.Item, 0);
        return true;
    case 10: case 11: {
        // The test for -1 keeps a taker who is in no town from buying, even if the search gives
        // the same value.
        if (game.m_pTowns->FindTownSellingItem(record.Item) != town || town == -1)
            return false;
        int entry = -1;
        const int shop = game.m_pTowns->FindShopOfItem(record.Item, entry);
        // The purchase itself decides: if it fails, the request stays in action for another try.
        return roster.BuyItemById(town, shop, taker, record.Item);
    }
    case 20:
        return StealRequestedItem(i);
    case 30: case 140: case 141: {
        const int flag = record.Type == 30 ? CharFlagEscorted : CharFlagFugitive;
        // The flag is part of the test, so it may be cleared only afterwards. The parting and the
        // +10 match what CheckAccomplished does for the player.
        if (town != record.Destination || !InTakersParty(taker, target, flag))
            return false;
        scenario_party::LeaveParty(target);
        roster.ClearFlags(target, flag);
        roster.ChangeAffinity(target, taker, 10);
        return true;
    }
    case 40: case 41: case 42:
        // The player and his party are left out of this daily killing; PickAmbush handles the
        // requests aimed at them.
        if (!IsCharacter(target) || roster.MatchesFilter(target, CharFilterPlayer | CharFilterPlayerParty)
            || !roster.IsInSameTown(taker, target))
            return false;
        roster.SetFlags(target, CharFlagDead);
        // The dead follow nobody: the victim's party lets it go.
        if (roster.Record(target).PartyLink != -1)
            scenario_party::LeaveParty(target);
        // Reads the flag back, so the task counts as done only if the target is now marked dead.
        return !IsAlive(target);
    // The dead join nobody's party, even by force.
    case 50: case 51:
        // Recruiting comes last in the condition because it changes the party; any earlier test
        // that fails leaves the target untouched. A target already in a party is passed over.
        if (!IsCharacter(target) || target == roster.PlayerIndex || roster.Record(target).PartyLink != -1
            || !IsAlive(target) || !roster.IsInSameTown(taker, target) || !roster.RecruitToParty({taker, target, 1}))
            return false;
        roster.ChangeAffinity(target, taker, -50);
        return true;
    case 60:
        // Unlike a kidnapping, a rescue doesn't ask that taker and target be in the same town.
        if (!IsCharacter(target) || roster.Record(target).PartyLink != -1 || !IsAlive(target)
            || !roster.RecruitToParty({taker, target, 1}))
            return false;
        if (dungeon != -1)
            game.m_pDungeon->Repopulate(dungeon);
        roster.SetFlags(target, CharFlagToRescue);
        roster.ChangeAffinity(target, taker, 20);
        return true;
    case 70: case 71:
        // This roll comes on top of the one in AdvanceAdventurerRequests: there a 0 skips the day,
        // here only a 0 succeeds.
        if (RandomRange(0, 4) != 0)
            return false;
        if (dungeon != -1)
            game.m_pDungeon->Repopulate(dungeon);
        return true;
    case 100: case 101:
        // The wider range makes this task succeed less often than types 70 and 71.
        if (RandomRange(0, 6) != 0)
            return false;
        if (dungeon != -1)
            game.m_pDungeon->Repopulate(dungeon);
        return true;
    // Types without a case, such as 80, 110 and 120, are never achieved through this roll.
    default:
        return false;
    }
}

// The robber takes the requested item from whoever carries it in his town,
// in the street or at the inn. The player loses only an item he doesn't
// wear.
bool CScenarioManager::StealRequestedItem(int i)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const ScenarioRecord& record = *Records[i];
    const int taker = record.Taker;
    const int item = record.Item;
    const int holder = roster.FindCarrierOfItem(item);
    if (holder == -1 || !roster.IsInSameTown(holder, taker))
        return false;
    const int lodging = roster.Record(holder).Lodging;
    if (lodging != LodgingTown && lodging != LodgingTavern)
        return false;
    const bool player = holder == roster.PlayerIndex;
    // The theft shows a message and plays a sound, so the player can be robbed only while the town
    // screen is up.
    if (player && Screen().GetMode() != ModeTown)
        return false;
    // The taker's free slot is checked before anything is removed, or the item could vanish
    // between the two. HasItem gets the same last argument as the removal below, so what was
    // tested is what is taken.
    if (RandomRange(0, 100) == 0 || !roster.HasItem(holder, item, player ? 0 : 1)
        || roster.FindFreeItemSlot(taker) == -1)
        return false;
    roster.RemoveItemById(holder, item, player ? 0 : 1);
    if (player) {
        PlayGameEffect(954);
        CString name;
        game.m_pItems->GetItemName(name, item);
        CString text;
        text.Format("%s被偷了！", static_cast<const char*>(name));
        ShowMessage(text, "確定");
        // Set only when the player was the one robbed; thefts among adventurers go unannounced.
        game.m_pWorld->EventResult = 1;
    }
    roster.AddItemById(taker, item, 0);
    return true;
}

void CScenarioManager::CompleteAdventurerRequests()
{
    CCharRoster& roster = RosterOf();
    for (int i = 0; i < kScenarioRecords; ++i) {
        ScenarioRecord& record = *Records[i];
        // The taker must also stand in the town that posted the request; otherwise the record
        // stays achieved and is looked at again in a later pass.
        if (!IsLive(record) || record.State != ScenarioAchieved || !IsWorkingTaker(record.Taker)
            || RandomRange(0, 4) == 0 || roster.Record(record.Taker).CurrentTown != record.Town)
            continue;
        if (ReportBack(i))
            FinishAdventurerRequest(i);
    }
}

// What the taker brings back; true when the request is complete.
bool CScenarioManager::ReportBack(int i)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const ScenarioRecord& record = *Records[i];
    const int taker = record.Taker;
    const int target = record.Target;
    switch (record.Type) {
    // AdvanceRequest has already settled these tasks on the spot, so nothing is left to hand over.
    case 0: case 1: case 30: case 40: case 41: case 42: case 70: case 71: case 100: case 101: case 140: case 141:
        return true;
    case 10: case 11: case 20:
        // A taker who has lost the goods can't complete the request, which then stays achieved.
        if (!roster.HasItem(taker, record.Item, 1))
            return false;
        roster.RemoveItemById(taker, record.Item, 1);
        // A buyer gets the item's price back apart from the reward; a robber gets the reward
        // alone.
        if (IsPurchase(record.Type))
            roster.ReceiveGold(taker, game.m_pItems->GetItemPrice(record.Item));
        return true;
    case 50: case 51:
        if (!InTakersParty(taker, target, CharFlagKidnapped))
            return false;
        roster.LeaveParty(target);
        roster.ClearFlags(target, CharFlagKidnapped);
        roster.SetActivity(target, ActivityIdle, 90);
        return true;
    case 60:
        // The rescue counts even if the rescued person has since left the party or died; only the
        // clearing up depends on him.
        if (IsCharacter(target)) {
            if (roster.IsSameParty(taker, target))
                roster.LeaveParty(target);
            roster.ClearFlags(target, CharFlagToRescue);
        }
        return true;
    default:
        return false;
    }
}

void CScenarioManager::FinishAdventurerRequest(int i)
{
    CCharRoster& roster = RosterOf();
    ScenarioRecord& record = *Records[i];
    const int taker = record.Taker;
    PayReward(i);
    record.State = ScenarioEnded;
    ApplyOutcome(i, OutcomeEnded);
    GrantRequestExperience(record.Type, taker, 1);
    // Frees every member, not just the taker, so none stays at work on a request that has ended.
    scenario_party::ForEachMember(taker, [&](int member) {
        roster.SetActivity(member, ActivityIdle, 30);
        roster.ClearRequest(member);
    });
    AddTownReport(record.Town, i);
    // Clients such as the king or the residents are codes rather than characters, and have neither
    // affinity to change nor hands to receive the item.
    if (IsCharacter(record.Client)) {
        roster.ChangeAffinity(record.Client, taker, 10);
        if (HandsItemToClient(record.Type))
            GiveItemToClient(record);
    }
}
