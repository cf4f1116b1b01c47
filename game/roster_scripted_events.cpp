// The roster's scripted events: the one pending fight, its enemy formation
// and its start; the mutiny of an attacked companion; the standing in towns,
// who can be approached in the street, and the king's messenger.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// Holds one pending event and turns it into a battle. PostPendingEvent stores the code for later,
// RunTravelEvent runs one at once, and RunPendingEvent translates the code into nine enemy cells,
// a terrain and a kind for StartBattle. Attacking a companion first splits the player's party
// through RunMutiny. The remaining methods keep town standing in range, tell who can be approached
// and offer the heir's trial.
constexpr int kGodFight = 999;
constexpr int kGuards = 900;
constexpr int kFirstSpiritGuardian = 901;
constexpr int kAmbush = 905;
constexpr int kChallenger = 910;
// Added to an event code: 1012 means slot 12 with helpers. The ids from 1049 upward below are
// formation cells, not event codes, so the two ranges do not clash.
constexpr int kWithHelpers = 1000;
constexpr int kGodTrueForm = 1112;
constexpr int kTownGuard = 1049;
constexpr int kMercenary = 1050;
constexpr int kMage = 1051;
constexpr int kRobber = 1063;

// The guards by the days the party has been wanted in the town.
constexpr int kFewGuards[9] = {-1, kTownGuard, kTownGuard, -1, -1, -1, -1, -1, -1};
constexpr int kSomeGuards[9] = {kTownGuard, kTownGuard, kTownGuard, kTownGuard, -1, -1, -1, -1, -1};
constexpr int kManyGuards[9] = {kTownGuard, kTownGuard, kTownGuard, kTownGuard, kTownGuard, kTownGuard,
                                -1,         kTownGuard, -1};

// The ground a character's fight is fought on, by where the party is.
int CharacterFightTerrain(const CGame& game)
{
    switch (Screen().GetMode()) {
    case ModeTown:
        return 2;
    case ModeDungeon: {
        // Without a dungeon object d is -1, which matches no range and ends at 1.
        const int d = game.m_pDungeon ? game.m_pDungeon->GetCurrentDungeon() : -1;
        if ((d >= 2 && d <= 12) || (d >= 26 && d <= 34) || (d >= 37 && d <= 47) || (d >= 58 && d <= 61)) return 0;
        if (d >= 52 && d <= 56) return 11;
        return 1;
    }
    case ModeTravelling:
        return 4;
    default:
        return 2;
    }
}

const char* MasteryName(int token)
{
    switch (token) {
    case 261: return "武術高手";
    case 262: return "魔術高手";
    case 263: return "忍術高手";
    default: return "";
    }
}

}  // namespace

// There is room for one event only, so a second post replaces the first. The argument is used only
// by the masters' fights.
void CCharRoster::PostPendingEvent(int code, int argument)
{
    PendingEvent = code;
    PendingEventArgument = argument;
    GetGame()->m_pTowns->EventPending = 1;
    Screen().PostPendingEvent();
}

void CCharRoster::RunTravelEvent(int kind)
{
    // The kind has to lie between 0 and 3: kind 1 gives 902, while 4 would already be the ambush
    // code.
    PendingEvent = kFirstSpiritGuardian + kind;
    GetGame()->m_pTowns->EventPending = 1;
    RunPendingEvent();
}

void CCharRoster::RunPendingEvent()
{
    if (PendingEvent == -1 || PlayerIndex < 0) return;
    CGame& game = *GetGame();
    CTownManager& towns = *game.m_pTowns;
    CWorld& world = *game.m_pWorld;
    if (towns.CurrentFacility != 0) Screen().CloseTownWindows();
    const bool helpers = PendingEvent >= kWithHelpers;
    // The plain code is written back, so PendingEvent no longer carries the helper mark once the
    // fight begins.
    if (helpers) PendingEvent -= kWithHelpers;

    const int playerTown = Record(PlayerIndex).CurrentTown;
    int formation[9];
    // -1 marks an empty cell. A code that no branch recognises leaves all nine empty, and the
    // event lapses below.
    std::fill(formation, formation + 9, -1);
    int terrain = 2;
    int kind = 0;
    const int code = PendingEvent;
    if (code == SlotGod) {
        formation[1] = world.GodInTrueForm ? kGodTrueForm : SlotGod;
        terrain = world.GodInTrueForm ? 10 : 2;
        PendingEvent = kGodFight;
    } else if (code >= SlotMartialMaster && code <= SlotNinjaMaster) {
        formation[1] = code;
        kind = PendingEventArgument;
    } else if (code == kGuards) {
        // Being wanted decides only whether the soldier speaks; the guards fight either way.
        if (playerTown >= 0 && playerTown < kTownTotal && towns.GetWantedState(playerTown) != -1) {
            CString line;
            line.Format("有了！就是指名通緝的%s！", static_cast<const char*>(GetName(PlayerIndex)));
            ShowMessage(line, "士兵");
        }
        const int days = playerTown >= 0 && playerTown < kTownTotal ? towns.GetWantedDays(playerTown) : 0;
        // Up to 365 days bring two guards, up to 1095 four, and more than that seven; 400 days
        // therefore bring four.
        const int* guards = days <= 365 ? kFewGuards : days <= 1095 ? kSomeGuards : kManyGuards;
        std::copy(guards, guards + 9, formation);
        terrain = 3;
    } else if (code >= kFirstSpiritGuardian && code < kAmbush) {
        ShowMessage("不要去精靈橫行的城市！", "訊息");
        // Codes 901 to 904 become enemies 1121 to 1124.
        formation[4] = code + 220;
        kind = 1;
    } else if (code == kAmbush) {
        ShowMessage("你也被剝了啊！", "竹取");
        for (int cell : {0, 1, 2, 3, 4, 5, 7}) formation[cell] = kRobber;
    } else if (code == kChallenger) {
        CString line;
        line.Format("你是%s吧。你不覺得讓是世代交替的時候了。", MasteryName(towns.OrbItem));
        ShowMessage(line, "挑戰者");
        // If the seeker is no longer there, the formation stays empty and the event lapses after
        // the challenger's line.
        if (towns.OrbSeeker >= 0 && towns.OrbSeeker < kRosterSize && IsUsed(towns.OrbSeeker)) {
            int32_t built[13];
            BuildBattleFormation(built, towns.OrbSeeker);
            // The first four entries of the built array are not cells; the nine cells start at
            // entry 4.
            std::copy(built + 4, built + 13, formation);
        }
        kind = 4;
    } else if (code >= 0 && code < kRosterSize && IsUsed(code)) {
        if (IsSameParty(PlayerIndex, code)) {
            // The loss of affinity comes before the mutiny, where followers weigh their feelings
            // for the player. The enemy formation is built only afterwards, when the mutineers
            // have already changed sides.
            ChangeCompanionsAffinity(PlayerIndex, -10);
            RunMutiny(code);
        }
        int32_t built[13];
        BuildBattleFormation(built, code);
        std::copy(built + 4, built + 13, formation);
        if (helpers) {
            // Each empty cell has an even chance of a helper, and one helper in three is a mage.
            for (int& cell : formation)
                if (cell == -1 && RandomRange(0, 1) == 0) cell = RandomRange(0, 2) == 0 ? kMage : kMercenary;
        }
        terrain = CharacterFightTerrain(game);
    }
    if (std::all_of(formation, formation + 9, [](int cell) { return cell == -1; })) {
        // Nobody is left to fight (the character is gone): the event lapses.
        PendingEvent = -1;
        towns.EventPending = 0;
        return;
    }
    const int monsterSet = towns.GetTownNation(playerTown);
    // PendingEvent and EventPending stay set when the battle starts; within this method only the
    // lapse above clears them.
    game.m_pBattle->StartBattle(formation, terrain, 0, monsterSet, kind);
}

// The attacked companion leaves first, then the followers who side with him join his party one by
// one. The remaining party is copied before the loop, so departures do not disturb the walk
// through it.
void CCharRoster::RunMutiny(int attacked)
{
    PartyRecord before;
    GetPlayerParty(before);
    LeaveParty(attacked);
    PartyRecord remaining;
    GetPlayerParty(remaining);
    for (int i = 1; i < remaining.MemberCount; ++i) {
        const int follower = remaining.Members[i];
        const CharRecord& record = Record(follower);
        // A tie goes to the attacked companion: only those who like the player more stay.
        if (record.Affinity[attacked] < record.Affinity[PlayerIndex]) continue;
        // The mutineers' party stops growing at six, and whoever is left stays with the player.
        if (CountPartyMembers(attacked) >= 6) break;
        ShowMessage(GetName(follower) + "叛變了！", "確定");
        LeaveParty(follower);
        RecruitToParty({attacked, follower, 0});
    }
    // Done once everyone has left, so the formation is refitted to the final party.
    RefitFormation();
    PartyRecord after;
    GetPlayerParty(after);
    Screen().ReassignStatusWindows(before.Members, after.Members);
}

void CCharRoster::AddTownStanding(int index, int town, int delta)
{
    if (index < 0 || index >= kRosterSize || town < 0 || town >= kTownTotal) return;
    int32_t& standing = Record(index).TownStanding[town];
    // Standing stays between 0 and 100: 95 plus 10 ends at 100.
    standing = std::clamp(standing + delta, 0, 100);
}

bool CCharRoster::IsContactable(int index) const
{
    if (PlayerIndex < 0 || index == PlayerIndex) return false;
    const int mask = CharFilterPlayerParty | CharFilterLeader | CharFilterFollower | CharFilterAlone;
    // Besides passing the filter, the person must lodge in town, share the player's town and be in
    // no dungeon.
    return MatchesFilter(index, mask) && Record(index).Lodging == LodgingTown && IsInSameTown(PlayerIndex, index)
           && GetDungeon(index) == -1;
}

// Offers the trial to a player above level 4 in a castle town whose nation's alignment is at least
// 98. Returns true only when the offer was made, and changes nothing otherwise.
bool CCharRoster::TryHeirTrial()
{
    // Both tables are indexed by nation, which is why only 0 to 3 pass the check below.
    constexpr int kTokens[4] = {46, 110, 174, 238};
    constexpr int kDungeons[4] = {48, 49, 50, 51};
    if (PlayerIndex < 0) return false;
    CGame& game = *GetGame();
    CTownManager& towns = *game.m_pTowns;
    const int town = Record(PlayerIndex).CurrentTown;
    if (town < 0 || town >= kTownTotal || !towns.HasCastle(town) || GetLevel(PlayerIndex) <= 4) return false;
    const int nation = towns.GetTownNation(town);
    if (nation < 0 || nation > 3 || Record(PlayerIndex).Alignment[nation] < 98) return false;
    // Matches the 60 days the messenger announces, and is already set when UpdateSpecialDungeons
    // runs. ChangePlayer puts it back to -1.
    game.m_pWorld->HeirTrialDays[nation] = 60;
    CString item;
    game.m_pItems->GetItemName(item, kTokens[nation]);
    ShowMessage("突然有國王派來的使者出現在你那裏。", "確定");
    ShowMessage("國王想接你回去當繼承人的樣子。如果你也有意的話，就請接受成為國王所須的試鍊。", "國王派來的使者");
    ShowMessage("這附近有個叫「" + CDungeon::GetDungeonName(kDungeons[nation]) + "」的試鍊迷宮，到迷宮的深處拿回「" + item
                    + "」就有資格當國王。",
                "國王派來的使者。");
    ShowMessage("只不過，要注意一點，試練迷宮只能進去一次，而且期限是60天。", "國王派來的使者");
    ShowMessage("那麼，我等你的好消息。", "國王派來的使者。");
    game.m_pWorld->EventResult = 1;
    towns.UpdateSpecialDungeons();
    return true;
}
