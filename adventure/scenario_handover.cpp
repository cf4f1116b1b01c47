// The player's achieved requests handed over at the boards, with their
// rewards, the towns' regard and the experience they bring.
#include "adventure/scenario_manager.h"
#include "adventure/scenario_party.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

using namespace scenario_rules;

namespace {

// Experience ranges {low, high} by ability (strength, intelligence,
// agility, charisma), for the player and for an adventurer of the world.
struct ExperienceRow {
    int Types[5];  // the types of the row, -1 beyond
    int Player[4][2];
    int Adventurer[4][2];
};

// A type stands in one row only, since ExperienceOf takes the first match. Ranges of {0, 0}, as
// for adventurers in the row of type 130, grant nothing.
const ExperienceRow kExperience[] = {
    {{0, 1, -1, -1, -1}, {{100, 200}, {100, 200}, {200, 300}, {100, 200}}, {{200, 400}, {200, 400}, {400, 800}, {200, 400}}},
    {{10, 11, -1, -1, -1}, {{200, 400}, {200, 300}, {100, 200}, {200, 300}}, {{200, 400}, {400, 800}, {200, 400}, {400, 800}}},
    {{20, -1, -1, -1, -1}, {{200, 300}, {100, 200}, {300, 500}, {100, 200}}, {{400, 800}, {200, 400}, {800, 1200}, {200, 400}}},
    {{30, -1, -1, -1, -1}, {{300, 500}, {100, 200}, {200, 300}, {200, 300}}, {{800, 1200}, {200, 400}, {400, 800}, {400, 800}}},
    {{40, 41, 42, 120, 121}, {{500, 600}, {100, 200}, {400, 500}, {100, 200}}, {{800, 1200}, {200, 400}, {800, 1200}, {200, 400}}},
    {{50, 51, -1, -1, -1}, {{200, 300}, {500, 600}, {300, 500}, {100, 200}}, {{400, 800}, {800, 1200}, {400, 800}, {200, 400}}},
    {{60, -1, -1, -1, -1}, {{300, 400}, {600, 700}, {300, 400}, {300, 400}}, {{400, 800}, {800, 1200}, {400, 800}, {400, 800}}},
    {{70, 71, -1, -1, -1}, {{500, 600}, {200, 300}, {300, 400}, {200, 300}}, {{800, 1200}, {200, 400}, {400, 800}, {200, 400}}},
    {{80, 81, -1, -1, -1}, {{100, 200}, {500, 600}, {100, 200}, {300, 500}}, {{200, 400}, {800, 1200}, {200, 400}, {400, 800}}},
    {{100, 101, -1, -1, -1}, {{500, 600}, {100, 200}, {300, 500}, {200, 300}}, {{800, 1200}, {200, 400}, {400, 800}, {200, 400}}},
    {{110, -1, -1, -1, -1}, {{300, 400}, {100, 200}, {300, 400}, {100, 200}}, {{600, 1000}, {200, 400}, {600, 1000}, {200, 400}}},
    {{130, -1, -1, -1, -1}, {{400, 500}, {600, 700}, {300, 400}, {400, 500}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{140, 141, -1, -1, -1}, {{300, 500}, {100, 200}, {200, 500}, {200, 300}}, {{800, 1200}, {200, 400}, {400, 800}, {400, 800}}},
};

// A type without a row gives null, and GrantRequestExperience then grants nothing.
const ExperienceRow* ExperienceOf(int type)
{
    for (const ExperienceRow& row : kExperience) {
        for (int t : row.Types) {
            if (t == type)
                return &row;
        }
    }
    return nullptr;
}

// The town's regard for the player after a hand-over of the type.
int HeroPointsOf(const ScenarioRecord& record)
{
    // Crimes against persons cost regard and help earns it. Wanted notices depend on the step:
    // step 1 brings 5 points and step 3 brings 3.
    switch (record.Type) {
    case 20: return -3;
    case 40: case 41: case 42: return -5;
    case 50: case 51: return -4;
    case 60: return 4;
    case 70: case 71: return 6;
    case 81: return 1;
    case 100: case 101: return 6;
    case 110: return 5;
    case 120: case 121: return 6 - record.Step;
    case 130: return -5;
    default: return 0;
    }
}

// The flag a person handed over carries, and the days of rest it then
// takes (-1: no change of activity); 0 for types that hand over no person.
int HandedOverFlag(int type, int& restDays)
{
    // Set before the switch, so types 60 and 130 return a flag but leave the person's activity
    // alone.
    restDays = -1;
    switch (type) {
    case 50: case 51: restDays = 90; return CharFlagKidnapped;
    case 60: return CharFlagToRescue;
    case 81: restDays = 60; return CharFlagMissing;
    case 110: restDays = 90; return CharFlagArrested;
    case 130: return CharFlagJailbreak;
    default: return 0;
    }
}

}  // namespace

// Draws a separate amount for each ability from the type's row. A nonzero adventurer selects the
// ranges of the world's adventurers: type 20 gives agility 300 to 500 for the player and 800 to
// 1200 for an adventurer.
void CScenarioManager::GrantRequestExperience(int type, int character, int adventurer)
{
    const ExperienceRow* row = ExperienceOf(type);
    if (!row || !IsCharacter(character))
        return;
    const int(*ranges)[2] = adventurer ? row->Adventurer : row->Player;
    CCharRoster& roster = *GetGame()->m_pRoster;
    // The ability numbers index the columns directly, so the enumeration must keep the order of
    // the table.
    for (int ability = AbilityStrength; ability <= AbilityCharisma; ++ability) {
        if (ranges[ability][1] > 0)
            roster.AddPartyExperience(character, ability, RandomRange(ranges[ability][0], ranges[ability][1]));
    }
}

// The client of a request for an item gets it, in place of whatever its
// last bag slot held.
void CScenarioManager::GiveItemToClient(const ScenarioRecord& record)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    // Emptying the last slot first makes room, so a client with a full bag can still receive the
    // item. It is equipped only if adding it succeeded.
    roster.RemoveItemAt(record.Client, kCarriedSlots - 1);
    if (roster.AddItemById(record.Client, record.Item, 0) != -1)
        roster.AutoEquip(record.Client);
}

// Tries every achieved request; those that do not belong to this board, town or player are turned
// down by CompleteRequest. A board of -1 accepts requests of either kind.
void CScenarioManager::ReportAccomplished(int board)
{
    bool handedOver = false;
    for (int i = 0; i < kScenarioRecords; ++i) {
        // The call stands on the left of the || so that it runs for every record; the other way
        // round, the first success would keep later requests from being handed over.
        if (IsLive(*Records[i]) && Records[i]->State == ScenarioAchieved)
            handedOver = CompleteRequest(i, board) || handedOver;
    }
    CWorld& world = *GetGame()->m_pWorld;
    // Asked once after the loop, so several rewards won together are divided in one go.
    if (handedOver && world.HasWonItems()) {
        world.DivisionRequired = 1;
        Screen().SendCommand(ID_DIVIDE_ITEMS);
    }
}

// Hands over one request, giving 1 if it was done. Up to the hand-over every failed condition
// returns 0 and leaves the request achieved, so it can be tried again until its deadline. Only
// after the item or person has changed hands are reward, outcome, experience and regard settled.
int CScenarioManager::CompleteRequest(int i, int board)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    ScenarioRecord& record = *Records[i];
    const int player = roster.PlayerIndex;
    if (!IsLive(record) || record.State != ScenarioAchieved || !IsCharacter(player) || record.Taker != player)
        return 0;
    if (board != -1 && board != GetBoardOfType(record.Type))
        return 0;
    const CharRecord& me = roster.Record(player);
    // The player must be in the town that gave the request and be staying at its inn or
    // information broker.
    if (me.CurrentTown != record.Town || (me.Lodging != FACILITY_INN && me.Lodging != FACILITY_INFORMATION_BROKER))
        return 0;

    const int type = record.Type;
    const int target = record.Target;
    int restDays = -1;
    const int personFlag = HandedOverFlag(type, restDays);
    bool reassign = false;
    PartyRecord before;
    // Copied before anyone leaves, for the comparison with the party after the hand-over.
    roster.GetPlayerParty(before);
    if (HandsItemToClient(type)) {
        if (roster.HasItem(player, record.Item, 1)) {
            CString itemName;
            game.m_pItems->GetItemName(itemName, record.Item);
            CString text = GetLabel(i);
            text += "有帶著委託物中的";
            text += itemName;
            text += "。";
            ShowMessage(text, "確定");
            // Refusing keeps both the item and the request.
            if (!AskYesNo("要交付嗎？"))
                return 0;
        }
        // A player without the item was not asked and stops here. The item must really be gone
        // before anything is paid.
        if (!roster.HasItem(player, record.Item, 1) || !roster.RemoveItemById(player, record.Item, 1))
            return 0;
        // A purchase also pays back the item's price, on top of the reward below.
        if (IsPurchase(type))
            roster.ReceiveGold(player, game.m_pItems->GetItemPrice(record.Item));
    } else if (personFlag) {
        // The person must be alive, still in the player's party and carrying the flag of this
        // request type.
        if (!IsCharacter(target) || !roster.IsSameParty(player, target) || !(roster.Record(target).Flags & personFlag)
            || (roster.Record(target).Flags & CharFlagDead))
            return 0;
        roster.LeaveParty(target);
        roster.ClearFlags(target, personFlag);
        if (restDays != -1)
            roster.SetActivity(target, ActivityIdle, restDays);
        reassign = true;
    }

    AnnounceReward(i);
    game.CountMissionAchieved();
    // Announced and paid while the request is still achieved; only then is it ended and the ended
    // outcome applied.
    PayReward(i);
    record.State = ScenarioEnded;
    ApplyOutcome(i, OutcomeEnded);
    GrantRequestExperience(type, player, 0);
    // The windows are reassigned only if a person left, after the rewards have been shown.
    if (reassign) {
        PartyRecord after;
        roster.GetPlayerParty(after);
        Screen().ReassignStatusWindows(before.Members, after.Members);
    }
    const int points = HeroPointsOf(record);
    if (points != 0)
        game.m_pTowns->AddHeroPoints(record.Town, points);
    // Town, client, item and standing are still read from the record here, after it has ended, so
    // it must not be freed before this method returns.
    if (IsCharacter(record.Client)) {
        roster.ChangeAffinity(record.Client, player, 10);
        // The item taken from the player above now goes into the client's bag.
        if (HandsItemToClient(type))
            GiveItemToClient(record);
    }
    Screen().RefreshWindows(UPDATE_ALL);
    roster.AddTownStanding(player, record.Town, record.StandingGain);
    AddTownReport(record.Town, i);
    return 1;
}
