// The yearly martial-arts tournament: the entry.
#include <utility>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"

using namespace towns_detail;

namespace {

// Gathers the entrants of the tournament, fixes the player's five opponents and takes the entry.
// The opponents go into FestivalOpponents before the player is asked, so they stand even when the
// player declines. OpenTournament returns 1 only when the fee is paid and the screen has switched
// to the tournament mode. Every other way out hides the town view and returns 0.
const char kAnnouncer[] = "武術比賽司儀";
const char kReception[] = "受理小姐";
// The announcer's text spells out the same 500, so both have to change together.
constexpr int kEntryFee = 500;

}  // namespace

int CTownManager::OpenTournament()
{
    ShowTownView(1);
    Screen().RefreshWindows(UPDATE_STATE);
    const int town = PlayerTown();
    const int player = Player();
    CCharRoster& roster = Roster();
    const CScenarioManager& scenarios = *GetGame()->m_pScenarios;

    std::vector<int> candidates;
    const int mask = CharFilterLeader | CharFilterAlone | CharFilterEmpty | CharFilterDead | CharFilterChild;
    for (int i = 4; i < kRosterSize; ++i) {
        if (i == player || !roster.IsUsed(i))
            continue;
        const int flags = roster.GetCategoryFlags(i, mask);
        // A candidate needs at least one of the two leading flags and none of the three excluding
        // ones.
        if (!(flags & (CharFilterLeader | CharFilterAlone)) || (flags & (CharFilterEmpty | CharFilterDead | CharFilterChild)))
            continue;
        if (roster.Record(i).CurrentTown != town) {
            // Those already in town skip these tests. Others are brought here only if idle, not a
            // client and of level 5 or more.
            if (roster.Record(i).Activity != ActivityIdle || scenarios.IsClient(i) || roster.GetLevel(i) < 5)
                continue;
            roster.SetCurrentTown(i, town);
        }
        candidates.push_back(i);
    }
    // Five bouts need five different opponents.
    if (candidates.size() < 5) {
        ShowMessage("搞什麼嘛，天下第一武術大會今年居然因為參加者太少停辦了。現在的探險家真是窩囊透了。", "城鎮的人");
        HideTownView();
        return 0;
    }
    const int count = static_cast<int>(candidates.size());
    std::vector<int> total(count);
    for (int i = 0; i < count; ++i)
        total[i] = roster.GetTotalPartyLevel(candidates[i]);
    // Sorts by falling party level. Both arrays are swapped in step so that each total stays with
    // its candidate.
    for (int i = 0; i < count; ++i) {
        for (int k = i + 1; k < count; ++k) {
            if (total[k] > total[i]) {
                std::swap(total[i], total[k]);
                std::swap(candidates[i], candidates[k]);
            }
        }
    }
    // Each pass goes on with a chance of two in three, so the order is shaken a little but mostly
    // stays by strength. The totals are not moved along, as nothing reads them afterwards.
    while (RandomRange(0, 2) != 0) {
        const int a = RandomRange(0, count - 1);
        const int b = RandomRange(0, count - 1);
        std::swap(candidates[a], candidates[b]);
    }
    // The first five are taken backwards: candidates[4] is met first and candidates[0], as a rule
    // the strongest, in the final.
    for (int round = 0; round < 5; ++round)
        FestivalOpponents[round] = candidates[4 - round];

    ShowMessage("各位，今天是一年一度的大活動，天下第一武術大會開幕的日子。!", kAnnouncer);
    ShowMessage("參加武術大會的費用是500G。報名截止日只剩幾天而已，請踴躍參加!", kAnnouncer);
    if (AskYesNo("要參加武術大會嗎?")) {
        if (roster.GetGold(player) < kEntryFee) {
            ShowMessage("很抱歉，參加費不夠，請明年再來挑戰。", kReception);
        } else {
            roster.PayGold(player, kEntryFee);
            ShowMessage("已經報名好了，請待在選手室直到比賽之時。", kReception);
            ShowMessage("您知道武術大會的規則嗎？需要為您說明嗎？", kReception);
            if (AskYesNo("要聽嗎?")) {
                ShowMessage(Line("我說明一下規則。比賽是以成群伙伴對戰的形式進行，採淘汰賽制，戰勝%d場比賽的話就獲得冠軍。", 5),
                            kReception);
                ShowMessage("關於使用的武器和魔法並沒有限制，但是比賽中不能採買道具等東西，這點請注意。", kReception);
                ShowMessage("比賽中受傷的話，在每場比賽結束時可到營運委員會旁的救護隊治療。每個場比賽請盡全力比賽。", kReception);
                ShowMessage("好多參賽者的伙伴看起來很強的樣子，加油哦。", kReception);
            }
            // OnTournamentBout reads the opponent at FestivalRound - 1, so the round has to reach
            // 1 before the first outcome is handled.
            FestivalRound = 0;
            Screen().SetMode(ModeTournament);
            SetCurrentFacility(FACILITY_NONE);
            return 1;
        }
    }
    // Reached both by declining and by lacking the fee. The favourite named is the opponent set
    // for the final.
    ShowMessage(Line("參加天下第一武術大會報名截止了。有風聲叫%s的人會得冠軍。", roster.GetName(FestivalOpponents[4])), "確定");
    HideTownView();
    return 0;
}
