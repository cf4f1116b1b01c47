// The arena's fights: the outcome of each with its prize money and gifts.
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

using namespace towns_detail;

namespace {

const char kHost[] = "劍術大會司儀";
const char kReception[] = "受理小姐";
// Indexed by round - 1, so round 4 pays 3000.
const int kRoundGold[5] = {500, 1000, 2000, 3000, 5000};
// The potion a winner of round four gets, by the nation of his town.
const int kRoundFourGift[4] = {29, 93, 157, 221};

}  // namespace

// Judges the fight just finished and returns 1 when the arena is over, 0 when another round
// follows. FestivalRound must be 1 to 5, since it indexes the tables below.
int CTownManager::OnArenaFight()
{
    CCharRoster& roster = Roster();
    CWorld& world = *GetGame()->m_pWorld;
    const int player = Player();
    const int town = PlayerTown();
    const int round = FestivalRound;
    const CString p = roster.GetName(player);
    const int result = world.LastBattleResult;
    bool won = true;
    // Results 3 to 7 count as not won; any value not listed counts as a win.
    switch (result) {
    case 2:
        ShowMessage(Line("%s獲勝!壓倒性的氣魄嚇得連怪物都落慌而逃!", p), kHost);
        break;
    case 3:
    case 4:
    case 5:
    case 7:
        ShowMessage(Line("啊，太可惜了，%s也覺得這個怪物有點難對付嗎!?", p), kHost);
        won = false;
        break;
    case 6:
        ShowMessage(Line("太丟臉了，%s逃走了!真是太難看了，場內噓聲不斷!", p), kHost);
        // Fleeing costs this on top of the round's own change below: in round 1 the companions'
        // affinity is changed by -15 and then by -10.
        roster.ChangeCompanionsAffinity(player, -15);
        roster.AddTownStanding(player, town, -30);
        won = false;
        break;
    default:
        ShowMessage(Line("%s很快地獲得勝利!", p), kHost);
        break;
    }
    if (round == 4) {
        if (!won) {
            ShowMessage("好可惜哦，就差那麼一點點。下次再練強一點，拿個全勝吧。", kReception);
            roster.ChangeCompanionsAffinity(player, 1);
        } else {
            // The round and sum are written out here and must agree with kRoundGold[3], which is
            // what gets paid.
            ShowMessage(Line("恭禧!這是第%d回合獲勝的獎金%dG。", 4, 3000), kReception);
            ShowMessage("再勝一回合的話就能稱霸哦，加油!", kReception);
            bool carries = false;
            // Holding any one of the four potions, not just the one of this nation, rules out the
            // gift.
            for (int id : kRoundFourGift)
                carries = carries || roster.HasItem(player, id, 1);
            const int nation = GetPlayerTownNation();
            // The gift also needs a free item slot, and the nation test keeps the index inside the
            // table of four.
            if (!carries && roster.FindFreeItemSlot(player) >= 0 && nation >= 0 && nation < 4) {
                const int gift = kRoundFourGift[nation];
                ShowMessage("這是我送的禮物，不要告訴別人哦!", kReception);
                ShowMessage(Line("收下%s。", ItemName(gift)), "確定");
                roster.AddItemById(player, gift, 0);
            }
        }
    } else if (round == 5) {
        if (!won) {
            ShowMessage("不愧是最後的強敵，光是能戰到最後就值得大家尊敬了。", kReception);
            // Losing to the last opponent still raises the companions' affinity, as losing round 4
            // does by 1.
            roster.ChangeCompanionsAffinity(player, 5);
        } else {
            world.ShowEventPicture(10, Line("%s，打倒最後的強敵!", p), kHost);
            ShowMessage("真是太厲害了，各位，請熱烈鼓掌!", kHost);
            // This only announces the 5000; the gold itself is paid at the end along with that of
            // the other rounds.
            ShowMessage(Line("將榮耀獻給%s，敬贈獎品%s及獎金%dG!各位，請再度熱烈鼓掌!", p, ItemName(437), 5000), kHost);
            GiveItemToPlayer(437);
            roster.AddTownStanding(player, town, 15);
            roster.ChangeCompanionsAffinity(player, 15);
            AddPlayerHistory(HistoryArenaWon, PlayerTownNationName());
        }
        ShowMessage("本屆劍術大會到此結束!各位快不快樂啊？請再為參與戰鬥的勇士鼓掌!", kHost);
    } else if (!won) {
        // Rounds 4 and 5 are handled above, so only rounds 1 to 3 get here and three values are
        // enough.
        static const int kAffinityByRound[3] = {-10, -5, -2};
        roster.ChangeCompanionsAffinity(player, kAffinityByRound[round - 1]);
        ShowMessage("太遺憾了。不練強一點的話，即使對手很普通也打不贏。", kReception);
    } else {
        ShowMessage(Line("恭禧!這是第%d回合獲勝的獎金%dG。", round, kRoundGold[round - 1]), kReception);
    }
    // The one place where prize gold is paid, for all rounds.
    if (won)
        roster.ReceiveGold(player, kRoundGold[round - 1]);
    // Also runs after a lost fight, in keeping with the treatment the receptionist promises in
    // OpenArena.
    roster.SetHPMP(player, 999, 999);
    // The condition is the whole of "!won || round == 5", as ?: binds more loosely than ||.
    return !won || round == 5 ? 1 : 0;
}
