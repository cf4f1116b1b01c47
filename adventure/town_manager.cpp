// What the game step and the frame's mode switch ask of the towns: the
// ambience of a step, the next bout of a running tournament or arena, and
// the refresh on entering a town.
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "base/random.h"
#include "battle/battle.h"
#include "game/game.h"
#include "game/screen.h"

using namespace towns_detail;

namespace {

const char kTournamentHost[] = "武術大會司儀";
const char kArenaHost[] = "劍術大會司儀";
constexpr int kFestivalTerrain = 6;
// Passed to StartBattle as its kind argument, which tells a tournament bout from an arena fight.
constexpr int kTournamentBout = 3;
constexpr int kArenaFight = 4;

// The tournament's commentary by a party's average level / 2: round four
// and round five, the player's party and the opponent's.
const char* const kSemiFinalPlayer[5] = {
    "不管發生什麼事，都發揮令人難以置信的強韌。%s的團隊打入準決賽。",
    "是實力呢，還是幸運的女神對他微笑呢，%s的團隊打入準決賽。",
    "控制住混戰，%s的團隊驅馬打入準決賽。",
    "正如大家預料般厲害，%s的團隊順利進軍準決賽。",
    "果然很強，%s的團隊以壓倒性的勝利進軍準決賽。",
};
// These lines serve as formats: keep five rows with exactly one %s each, to suit Commentary's row
// range and the single name given to Line.
const char* const kSemiFinalOpponent[5] = {
    "相對的，不知怎麼搞的，%s的團隊竟然也獲勝進入下一階段的比賽。",
    "相對的，太令人驚奇了，%s的團隊竟然也獲勝進入下一階段的比賽。",
    "相對的，比賽最精彩的莫過於%s的團隊了。",
    "相對的，同時登上冠軍候補位子的是%s的團隊。",
    "相對的，其強悍眾所公認，比賽十拿九穩的%s的團隊獲勝進入下一階段的比賽。",
};
const char* const kFinalPlayer[5] = {
    "運氣也好實力也好，戰到這個地步，%s的團隊的目標就是冠軍寶座了。!",
    "這是怎麼搞的，%s的團隊讓大家看到與評論大異其趣的強悍。!",
    "意外打進決賽的%s的團隊，最後是否能獲得冠軍的榮譽呢!",
    "首先是如傳聞般佔據冠軍戰線最右線的%s的團隊!",
    "其實力無法計量，冠軍候補的第一名就是%s的團隊!",
};
const char* const kFinalOpponent[5] = {
    "相對的，太令人驚狂了，%s的團隊進入決賽了!",
    "相對的，太吃驚了，%s的團隊讓人見識意料之外的強悍，進入決賽!",
    "相對的，%s的團隊太出乎人意料了，是否能獲得冠軍呢!",
    "相對的，其強悍是貨真價實的，%s的團隊進入冠軍賽。!",
    "相對的，%s的團隊果然打進決賽了，正如風評般頑強，可望獲得冠軍。",
};

// The arena's monsters, round by round.
const int32_t kArenaFormations[5][9] = {
    {1034, -1, 1034, -1, -1, -1, -1, -1, -1}, {-1, 1016, -1, 1016, -1, 1016, -1, -1, -1},
    {-1, 1083, -1, -1, -1, -1, -1, -1, -1},   {1067, -1, 1067, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, 1071, -1, -1, -1, -1},
};

// A party's average level picks its line; parties above level 9 take the
// last line.
const char* Commentary(const char* const lines[5], int index)
{
    // Integer division puts levels 0 and 1 in row 0 and level 7 in row 3; level 12 gives 6, which
    // is cut to 4.
    const int row = Roster().GetAveragePartyLevel(index) / 2;
    return lines[row < 0 ? 0 : row > 4 ? 4 : row];
}

// The bout's battle. Without a battle object the festival ends: the frame
// goes back to the town.
bool StartFestivalBattle(const int32_t formation[9], int monsterSet, int kind, const char* host)
{
    // The town windows and effects go before the battle object is looked up, so the failure
    // message also appears without them.
    Screen().CloseTownWindows();
    Screen().StopEffects();
    CBattle* battle = GetGame()->m_pBattle;
    if (battle) {
        battle->StartBattle(formation, kFestivalTerrain, 0, monsterSet, kind);
        return true;
    }
    ShowMessage("比賽場地出了問題，今天的比賽無法進行，大會就此中止。", host);
    Screen().SetMode(ModeTown);
    return false;
}

}  // namespace

// Period 1 draws from 0 to 400 and period 11 from 0 to 36, so a larger period makes the ambience
// likelier.
void CTownManager::TickTownAmbience(int period)
{
    // A period below 1 counts as 1.
    if (RandomRange(0, 400 / (period < 1 ? 1 : period)) == 0)
        PlayTownAmbience();
}

// Covers all 17 towns, the fairy land included. Clearing EventPending at the end drops the mark of
// a posted event that has not run yet.
void CTownManager::RefreshAllTowns()
{
    for (int town = 0; town < kTownTotal; ++town) {
        UpdatePriceRate(town);
        RebuildShopStock(town);
    }
    UpdateSpecialDungeons();
    EventPending = 0;
}

// Plays one round per call and keeps its place in FestivalRound, which must be 0 when a tournament
// begins. The last bout's result is not looked at here; a call after the fifth round only returns
// to town mode.
void CTownManager::StepTournament()
{
    RedrawTownView(1);
    if (FestivalRound >= 5) {
        Screen().SetMode(ModeTown);
        return;
    }
    // Counted before the battle is started, so a failed start uses up the round too. The round
    // runs from 1 to 5 while FestivalOpponents is read at 0 to 4.
    const int round = ++FestivalRound;
    const int opponent = FestivalOpponents[round - 1];
    const CString p = Roster().GetName(Player());
    const CString o = Roster().GetName(opponent);
    const char* host = kTournamentHost;
    if (round == 1) {
        ShowMessage("各位觀眾，讓您久等了!爭奪天下第一寶座的武術大會即將展開!", host);
        ShowMessage("每一位強打者都自信滿滿，今天究竟鹿死誰手呢", host);
        ShowMessage(Line("第1回合是由%s和%s的團隊對打。", p, o), host);
    } else if (round <= 3) {
        ShowMessage(Line("接下來是第%d回合比賽開始。請選手到舞台上。", round), host);
        ShowMessage(Line("跟%s對打的是%s的團隊。", p, o), host);
    } else {
        const bool final = round == 5;
        ShowMessage(final ? "終於到了最後分勝負的時刻了!" : "漸漸要分出勝負了。準決賽就從現在開始進行!", host);
        if (final)
            ShowMessage("天下第一的美名最後會落到誰手上呢，就是撂倒在座的硬手，打贏決賽者!", host);
        // A player who follows another is announced under the leader's name here, and the
        // commentary is chosen by the leader's index; the earlier rounds use the player's own
        // name.
        const int leader = PlayerPartyLeader();
        ShowMessage(Line(Commentary(final ? kFinalPlayer : kSemiFinalPlayer, leader), Roster().GetName(leader)), host);
        ShowMessage(Line(Commentary(final ? kFinalOpponent : kSemiFinalOpponent, opponent), o), host);
    }
    ShowMessage("那麼，比賽開始!", host);
    // StartBattle takes nine values, so the first four of the 13 are skipped when the array is
    // passed on.
    int32_t formation[13];
    Roster().BuildBattleFormation(formation, opponent);
    StartFestivalBattle(formation + 4, PlayerTown(), kTournamentBout, host);
}

// Shares FestivalRound and the limit of five rounds with StepTournament, so the two cannot be in
// progress at once. The opponents are fixed: round 1 uses row 0 of kArenaFormations and round 5
// uses row 4.
void CTownManager::StepArena()
{
    RedrawTownView(1);
    if (FestivalRound >= 5) {
        Screen().SetMode(ModeTown);
        return;
    }
    const int round = ++FestivalRound;
    const CString p = Roster().GetName(Player());
    const char* host = kArenaHost;
    if (round == 1) {
        CString title;
        Roster().GetTitle(title, Player());
        ShowMessage(Line("喂，這次不怕死中途報名參加劍術大會的挑戰者就是%s的%s探險家!", title, p), host);
        ShowMessage("光憑信心，結果真能戰到最後一刻嗎!", host);
        ShowMessage("剛開始不過是在做柔軟體操罷了，對手是這個怪物!", host);
    } else if (round <= 3) {
        ShowMessage(Line("喂，大夥兒都去瞧瞧吧! 第%d回合比賽的對手就是這個怪物哦!", round), host);
    } else if (round == 4) {
        ShowMessage("漸漸的所剩無幾!能戰到這個地步的沒幾個了，這是個強勁的挑戰者!", host);
        ShowMessage(Line("這位強者%s的對手是這位怪物!", p), host);
    } else {
        ShowMessage("終於，終於到了最後關頭!真是厲害，至今能夠不斷獲勝的簡直少之又少!", host);
        ShowMessage(Line("沒錯，向真正的勇者%s挑戰的，就是這位真正最後的怪物!", p), host);
    }
    // The start message is shown only once StartBattle has been called; on failure the player has
    // already been told and sent back to town. The monster set is the town's nation here, while
    // the tournament passes the town's number.
    if (StartFestivalBattle(kArenaFormations[round - 1], GetPlayerTownNation(), kArenaFight, host))
        ShowMessage("比賽開始!", host);
}

// IsTown guards the lookup in Records, so a player outside the towns yields -1.
int CTownManager::GetPlayerTownNation() const
{
    const int town = PlayerTown();
    return IsTown(town) ? Town(town).Nation : -1;
}
