// Taking a request and the player's giving it up.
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
#include "game/item_catalog.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

using namespace scenario_rules;

namespace {

// Accept puts every check that can refuse a request, and the set-up its type needs, ahead of
// SetTaker and the change to ScenarioInAction, so a refusal leaves the record's taker and state as
// they were. An adventurer's whole party is then set to work or sent travelling, while the player
// is left to act for himself. Cancel goes the other way by type: it takes back what was handed
// out, parts taker and target and clears the target's flag. It then marks the record failed.
constexpr int kDungeonPass = 440;

CString ItemName(int id)
{
    CString name;
    GetGame()->m_pItems->GetItemName(name, id);
    return name;
}

void ShowAccepted(int id)
{
    CString text;
    text.Format("接受%s。", static_cast<const char*>(ItemName(id)));
    ShowMessage(text, "確定");
}

// The player going to a castle town of a nation whose entry pass the party
// lacks is warned and asked; true when the request may go on.
bool PassCheckAllows(int destination)
{
    CGame& game = *GetGame();
    // Dungeons and towns without a castle need no pass, so the request goes on unasked.
    if (!IsTownDestination(destination) || !game.m_pTowns->HasCastle(destination))
        return true;
    const int nation = game.m_pTowns->GetTownNation(destination);
    // The range test stands before the lookup because only nations 0 to 3 are used as an index
    // into Passes; any other nation counts as needing no pass.
    if (nation < 0 || nation > 3 || game.m_pWorld->Passes[nation])
        return true;
    ShowMessage("沒帶目的地的通行證。", "確定");
    return AskYesNo("真的要接受嗎？");
}

// The town where the taker's party carries out the request.
int TaskTown(int destination)
{
    if (IsTownDestination(destination))
        return destination;
    // A dungeon destination is turned into the town the dungeon belongs to; -1 when the
    // destination is neither town nor dungeon.
    const int d = DungeonOf(destination);
    return d == -1 ? -1 : CDungeon::GetTownOfDungeon(d);
}

}  // namespace

// Returns 1 when the request was taken and 0 when it was refused. The index is tested first
// because the later checks read Records[i].
int CScenarioManager::Accept(int i, int taker)
{
    if (i < 0 || i >= kScenarioRecords || !IsLive(*Records[i]) || !IsCharacter(taker) || !IsStillValid(i))
        return 0;
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    ScenarioRecord& record = *Records[i];
    const bool player = taker == roster.PlayerIndex;
    const int type = record.Type;

    // Nobody can take a request aimed at himself. The player is told so; an adventurer is turned
    // down silently.
    if (taker == record.Target) {
        if (player) {
            const bool hunted = IsAssassination(type) || type == 110 || IsWantedNotice(type);
            ShowMessage(hunted ? "喂，你不是這個委託案的目標嗎？還不快溜啊！"
                               : "喂喂，你不是這個委託案的目標嗎？可別任憑擺佈啊！",
                        "訊息");
        }
        return 0;
    }
    if (player && !PassCheckAllows(record.Destination))
        return 0;

    const int dungeon = DungeonOf(record.Destination);
    switch (type) {
    case 0: case 1:
        // The goods are handed over on acceptance, so a taker who can't receive them is refused
        // before the record changes.
        if (roster.AddItemById(taker, record.Item, 1) == -1) {
            if (player)
                ShowCannotAddMore();
            return 0;
        }
        if (player)
            ShowAccepted(record.Item);
        break;
    case 10: case 11:
        if (player)
            ShowMessage("買物品的貨款會跟酬勞一併交付的。", "旅館的主人");
        break;
    case 30: case 140: case 141: {
        if (!IsCharacter(record.Target))
            return 0;
        // The party is copied before the recruiting, since the status windows are reassigned by
        // comparing the old members with the new.
        PartyRecord before;
        roster.GetPlayerParty(before);
        if (!roster.RecruitToParty({taker, record.Target, 1}))
            return 0;
        // Set only after the target has joined, so a failed recruiting leaves no mark.
        // AdvanceRequest and CheckAccomplished later look for this same flag.
        roster.SetFlags(record.Target, type == 30 ? CharFlagEscorted : CharFlagFugitive);
        if (player) {
            PartyRecord after;
            roster.GetPlayerParty(after);
            Screen().ReassignStatusWindows(before.Members, after.Members);
        }
        break;
    }
    case 60: case 70: case 71: case 80: case 81: case 100: case 101:
        // The target is set for one day more than the request has left: with 5 days left, 6 is
        // passed.
        if (dungeon != -1)
            game.m_pDungeon->SetMissionTarget(dungeon, i, record.DaysLeft + 1, taker);
        break;
    case 120: case 121:
        if (IsCharacter(record.Target))
            roster.SetFlags(record.Target, CharFlagWanted);
        break;
    case 130:
        if (roster.AddItemById(taker, kDungeonPass, 0) == -1) {
            if (player)
                ShowCannotAddMore();
            return 0;
        }
        if (dungeon != -1)
            game.m_pDungeon->SetMissionTarget(dungeon, i, record.DaysLeft + 1, taker);
        if (player)
            ShowAccepted(kDungeonPass);
        break;
    default:
        break;
    }

    // SetTaker also indexes the record again and updates the taker variable, which writing Taker
    // directly would miss.
    SetTaker(i, taker);
    record.State = ScenarioInAction;
    if (!player) {
        const int town = TaskTown(record.Destination);
        scenario_party::ForEachMember(taker, [&](int member) {
            // A task in the town that posted the request starts at once. Posted in town 3 for town
            // 7, the members travel to 7 first, and IsWorkingTaker passes them over until their
            // activity is ActivityOnRequest.
            if (town == record.Town) {
                roster.SetActivity(member, ActivityOnRequest, 200);
            } else {
                roster.SetDestination(member, town);
                roster.SetActivity(member, ActivityTravelling, 10);
            }
        });
    }
    return 1;
}

// Expects a valid record index, as nothing here checks it, and returns 1 whatever the type.
int CScenarioManager::Cancel(int i)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    ScenarioRecord& record = *Records[i];
    const int taker = record.Taker;
    const int target = record.Target;
    const bool haveTaker = IsCharacter(taker);
    const bool haveTarget = IsCharacter(target);
    auto leaves = [&](int affinity) {
        if (haveTaker && haveTarget)
            scenario_party::LeaveTakersParty(taker, target, affinity);
    };
    switch (record.Type) {
    case 0: case 1:
        // Goods that can't be returned, or a missing taker, make the player wanted in the town
        // that posted the request.
        if (!haveTaker || !roster.RemoveItemById(taker, record.Item, 1)) {
            static const char* const kLines[3] = {"不打算返還嗎!!搞什麼啊，你這無賴!!", "沒有物品？你怎麼搞的啊！",
                                                  "是嗎？是那個傢伙啊。管他變成怎樣。"};
            ShowMessage(kLines[RandomRange(0, 2)], "旅館的主人");
            game.m_pTowns->SetWanted(record.Town, 1, 730);
        }
        break;
    case 30: case 140: case 141:
        leaves(-40);
        break;
    case 50: case 51:
        leaves(-40);
        if (haveTarget)
            roster.ClearFlags(target, CharFlagKidnapped);
        break;
    case 60:
        leaves(-40);
        if (haveTarget)
            roster.ClearFlags(target, CharFlagToRescue);
        break;
    case 81:
        leaves(0);
        if (haveTarget)
            roster.ClearFlags(target, CharFlagMissing);
        break;
    case 110:
        // Giving up an arrest passes +20 for the target's affinity, where escorts, kidnappings and
        // rescues pass -40.
        leaves(20);
        if (haveTarget)
            roster.ClearFlags(target, CharFlagArrested);
        break;
    case 120: case 121:
        if (haveTarget)
            roster.ClearFlags(target, CharFlagWanted);
        PostWantedNews(i);
        break;
    case 130:
        // The pass given out by Accept is taken back. Unlike lost goods, a lost pass brings only a
        // remark.
        if (haveTaker && roster.RemoveItemById(taker, kDungeonPass, 1))
            ShowMessage("...請交還通行證。引起無謂的紛糾可就頭痛了。", "黑暗同業公會");
        else
            ShowMessage("通行證不見了？算了。", "黑暗同業公會");
        leaves(0);
        if (haveTarget)
            roster.ClearFlags(target, CharFlagJailbreak);
        break;
    default:
        break;
    }
    // The new state is in place before ApplyOutcome runs, the same order as for achieved and ended
    // requests.
    record.State = ScenarioFailed;
    if (!IsWantedNotice(record.Type))
        ApplyOutcome(i, OutcomeFailed);
    return 1;
}
