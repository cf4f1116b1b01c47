// The tournament's bouts: the outcome of each with its prizes.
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
#include "platform/cstring.h"

using namespace towns_detail;

namespace {

// Turns the result of the last battle into the host's announcement, the opponent's remark and the
// rewards of the round. OnTournamentBout expects FestivalRound to be 1 to 5 already and looks up
// the opponent with it. The texts come first, while the prize and gold are only noted, and one
// place near the end hands them to the player. Both parties are then healed, and the return value
// tells whether the tournament is over for the player.
const char kHost[] = "武術大會司儀";
const char kReception[] = "受理小姐";

// Two groups of three: entries 0-2 for an opponent whose Sex is not 1, entries 3-5 for Sex 1. The
// index in OnTournamentBout relies on this layout in both tables.
const char* const kRemarkWhenBeaten[6] = {
    "比我強的人太多了。",
    "我，我怎麼會輸給那個傢伙呢!!下次一定要打倒他!!腦袋洗乾淨等著受死吧!!",
    "好痛啊，我認輸了。訓練還是很重要的。",
    "啊，輸了。世界上強者太多了。",
    "美麗如我，怎會輸給你這下等人呢!!算了，這種小比賽輸了也無所謂啦!!",
    "痛啊!看你對這麼可愛的女人做了什麼!太失禮了!",
};

const char* const kRemarkWhenWon[6] = {
    "你這種程度也敢向我挑戰，再等一百年吧!!",
    "呼，好強的對手。",
    "哼，要想贏我啊，再去修行吧!",
    "什麼?我贏了?太弱了吧",
    "哎呀，我這麼強，結果當然是如此囉。",
    "像我這麼強又這麼美，誰能跟我比呢。",
};

// Everyone of the player's and the opponent's parties is healed.
void HealBoth(int opponent)
{
    CCharRoster& roster = Roster();
    const int player = Player();
    for (int i = 0; i < kRosterSize; ++i) {
        // The dead are passed over, so healing never touches their points.
        if (!roster.IsUsed(i) || (roster.Record(i).Flags & CharFlagDead))
            continue;
        if (i == player || i == opponent || roster.IsSameParty(i, player) || roster.IsSameParty(i, opponent))
            roster.SetHPMP(i, 999, 999);
    }
}

// For a champion other than the player, whose own prize goes through GiveItemToPlayer.
void GiveChampionPrize(int index)
{
    Roster().AddItemById(index, 436, 0);
    Roster().AutoEquip(index);
}

}  // namespace

int CTownManager::OnTournamentBout()
{
    RedrawTownView(1);
    CCharRoster& roster = Roster();
    CWorld& world = *GetGame()->m_pWorld;
    const int player = Player();
    const int town = PlayerTown();
    const int round = FestivalRound;
    const int opponent = FestivalOpponents[round - 1];
    const CString p = roster.GetName(player);
    const CString o = roster.GetName(opponent);
    const int result = world.LastBattleResult;
    switch (result) {
    case 2:
        ShowMessage(Line("得勝的是%s的團隊!%s的團隊被他們壓倒性的強勢嚇得喪失鬥志!", p, o), kHost);
        break;
    case 3:
        ShowMessage(Line("得勝的是%s的團隊!經過一番劇烈戰鬥終於摘下勝利的果實。!", p), kHost);
        break;
    case 4:
        ShowMessage(Line("得勝的是%s的團隊!%s的團隊最後因難以抵擋激烈的戰鬥而敗下陣來!", p, o), kHost);
        break;
    case 5:
        ShowMessage(Line("得勝的是%s的團隊! %s的團隊真是可惜!", o, p), kHost);
        break;
    case 6:
        // Fleeing costs affinity and standing on top of what the round itself brings. In round 1
        // the companions' affinity changes by -10 here and by -5 further down.
        ShowMessage(Line("得勝的是%s的團隊! 說來有點可恥，%s的團隊居然逃走了!", o, p), kHost);
        roster.ChangeCompanionsAffinity(player, -10);
        roster.AddTownStanding(player, town, -30);
        break;
    case 7:
        ShowMessage(Line("得勝的是%s的團隊! 可惜，%s的團隊控制不住激烈的戰局!", o, p), kHost);
        break;
    default:
        ShowMessage(Line("得勝的是%s的團隊!", p), kHost);
        break;
    }
    // Results 5, 6 and 7 are defeats and all others count as victories, which has to agree with
    // the cases above.
    const bool won = result < 5 || result > 7;
    const int sex = roster.Record(opponent).Sex == 1 ? 1 : 0;
    const char* const* remarks = won ? kRemarkWhenBeaten : kRemarkWhenWon;
    // With Sex 1 and a draw of 2 the index is 1 * 3 + 2 = 5, the last remark.
    ShowMessage(remarks[sex * 3 + RandomRange(0, 2)], o);

    int prize = -1;
    int gold = 0;
    if (round == 5 && won) {
        world.ShowEventPicture(7, Line("天下第一武術大會的冠軍得主，是%s所率領的團隊!", p), kHost);
        ShowMessage("各位，請熱烈鼓掌!", kHost);
        // The 10000 is written again in the gold set below, so the announced and the paid sum must
        // be changed together.
        ShowMessage(Line("冠軍得主%s的團隊獲得商品%s及獎金%dG。", p, ItemName(436), 10000), kHost);
        roster.AddTownStanding(player, town, 5);
        roster.ChangeCompanionsAffinity(player, 10);
        AddPlayerHistory(HistoryTournamentWon, PlayerTownNationName());
        prize = 436;
        gold = 10000;
    } else if (round == 5) {
        ShowMessage(Line("冠軍是%s的團隊! 各位，請熱烈鼓掌!", o), kHost);
        ShowMessage(Line("%s的團隊獲贈商品%s及獎金%dG。", o, ItemName(436), 10000), kHost);
        GiveChampionPrize(opponent);
        ShowMessage(Line("可惜決賽中敗下陣來。%s的團隊獲得亞軍獎品%s及獎金%dG。", p, ItemName(435), 5000), kHost);
        roster.AddTownStanding(player, town, 2);
        roster.ChangeCompanionsAffinity(player, 3);
        prize = 435;
        gold = 5000;
    } else if (round == 4 && !won) {
        ShowMessage(Line("好可惜哦，不過進入前四名了，恭禧恭禧。這是獎品%s，還有這是獎金%dG。", ItemName(434), 2000), kReception);
        ShowMessage("明年一定有希望拿冠軍的。", kReception);
        roster.ChangeCompanionsAffinity(player, 1);
        // The final is decided without the player: in two of three cases the opponent who won this
        // bout is champion, otherwise the one waiting in the last place.
        if (RandomRange(0, 2) != 0) {
            ShowMessage(Line("對方%s，連進入決賽都很勉強的，居然獲得冠軍。", o), "確定");
            GiveChampionPrize(opponent);
        } else {
            const int favourite = FestivalOpponents[4];
            ShowMessage(Line("決賽中，%s的團隊打敗%s的團隊，獲得冠軍。", roster.GetName(favourite), o), "確定");
            GiveChampionPrize(favourite);
        }
        prize = 434;
        gold = 2000;
    } else if (!won) {
        // Rounds 4 and 5 are handled above, so the round is 1 to 3 here and the index stays within
        // the table.
        static const int kAffinityByRound[3] = {-5, -1, 1};
        roster.ChangeCompanionsAffinity(player, kAffinityByRound[round - 1]);
        ShowMessage("真可惜，明年再加油哦。", kReception);
    }
    if (round == 5)
        ShowMessage("大會到此告一段落，謝謝各位的參與。", kHost);
    // A bout won before the final leaves prize at -1, and nothing is handed out.
    if (prize >= 0) {
        GiveItemToPlayer(prize);
        roster.ShareGoldWithParty(player, gold);
    }
    HealBoth(opponent);
    // 1 ends the tournament, after a defeat or the final. 0 means another bout follows.
    return !won || round == 5 ? 1 : 0;
}
