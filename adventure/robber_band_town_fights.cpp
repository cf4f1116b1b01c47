// The fights a raiding band brings to its town: the robbery next to the inn
// and the training hall's challenge. A fight started in town is kept
// pending until the battle's end reports its result.
#include <cstdint>

#include "adventure/robber_bands.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"

namespace {

constexpr const char* kInnkeeper = "旅館的主人";
constexpr const char* kProxy = "道場師傅代理人";
constexpr int kDojoKind = 4;
// Limits how many suitable characters are compared, not how many roster places are looked at.
constexpr int kChallengersConsidered = 11;

bool Won(int result) { return result >= 1 && result <= 4; }

}  // namespace

// Formation, Nation and the pending fields must be set before this call; OnTownFightEnded later
// reads the pending ones to settle the result.
void CRobberBands::StartFight(int kind)
{
    CGame& game = *GetGame();
    Screen().SaveSnapshot();
    Screen().StopEffects();
    ShowInfoBox("開戰了！", "確定");
    Screen().FadeToFrame();
    game.m_pBattle->StartBattle(Formation, 0, 0, Nation, kind);
}

void CRobberBands::RunInnRobberyEvent()
{
    CGame& game = *GetGame();
    const CCharRoster& roster = *game.m_pRoster;
    if (roster.PlayerIndex < 0) return;
    // Bands and towns share their numbering: band 5 raids town 5.
    const int town = roster.Record(roster.PlayerIndex).CurrentTown;
    if (town < 0 || town >= kBandCount) return;
    const RobberBandEntry& entry = Bands[town];
    // The same odds as on the road: aggression out of 120.
    if (entry.InUse != 1 || entry.State != BandRaiding || RandomRange(0, 119) >= entry.Aggression) return;
    MakeFormation(town);
    ShowMessage("哎呀，不得了了！道具屋被打劫了。", kInnkeeper);
    if (!AskYesNo("要幫忙嗎？")) {
        ShowMessage("警衛來了。", kInnkeeper);
        // Refusing leaves no fight pending, and the band goes on raiding.
        return;
    }
    TownFightPending = TOWN_FIGHT_INN_ROBBERY;
    TownFightBand = town;
    StartFight(0);
}

// Finds the strongest suitable character in the player's town and then draws whether the challenge
// happens. On success it has already filled Formation and Nation for StartFight; on -1 both are
// untouched.
int CRobberBands::FindDojoChallenger(int player)
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    int challenger = -1;
    int considered = 0;
    for (int i = 0; i < 256 && considered < kChallengersConsidered; ++i) {
        if (i == player || !roster.IsUsed(i)) continue;
        if (!roster.MatchesFilter(i, CharFilterAlone | CharFilterIdle | CharFilterNoRequest)) continue;
        if (!roster.IsInSameTown(i, player) || roster.Record(i).Lodging != 0) continue;
        ++considered;
        // The strict comparison keeps the first of several at the same level.
        if (challenger < 0 || roster.GetLevel(i) > roster.GetLevel(challenger)) challenger = i;
    }
    if (challenger < 0) return -1;
    const int bar = roster.GetLevel(challenger) > roster.GetLevel(player) ? 90 : 80;
    // The draw must exceed the bar: a stronger challenger comes with 91 to 99, nine times in 100,
    // an equal or weaker one with 81 to 99, nineteen times.
    if (RandomRange(0, 99) <= bar) return -1;
    for (int32_t& cell : Formation) cell = -1;
    // The cell holds a roster index here, unlike the nation-based numbers MakeFormation writes.
    Formation[1] = challenger;
    const CTownManager* towns = GetGame()->m_pTowns;
    Nation = towns ? towns->GetTownNation(0) : 0;
    return challenger;
}

void CRobberBands::RunDojoChallenge()
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    if (roster.PlayerIndex < 0 || FindDojoChallenger(roster.PlayerIndex) < 0) return;
    ShowMessage("有人來踢館了，有誰要站出來接受挑戰的。", kProxy);
    if (!AskYesNo("要比賽嗎？")) {
        ShowMessage("好像沒有人出來，我來好了。", kProxy);
        ShowInfoBox("嗚呀", "確定");
        ShowInfoBox("囃啊", "確定");
        // 18 and 19 out of 0 to 19 give the first line, one time in ten.
        ShowMessage(RandomRange(0, 19) > 17 ? "啐，我怎麼會輸。" : "哼，不堪一擊。", kProxy);
        return;
    }
    TownFightPending = TOWN_FIGHT_DOJO;
    // No band takes part, so there is none to settle with afterwards.
    TownFightBand = -1;
    StartFight(kDojoKind);
}

void CRobberBands::OnTownFightEnded(int result)
{
    // Both fields are copied and cleared before anything else, so one result cannot be counted
    // twice.
    const int fight = TownFightPending;
    const int band = TownFightBand;
    TownFightPending = TOWN_FIGHT_NONE;
    TownFightBand = -1;
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int player = roster.PlayerIndex;
    if (fight == TOWN_FIGHT_INN_ROBBERY && Won(result)) {
        // Sends the band into its long rest under the next suffix. After a lost robbery this
        // method leaves the band as it was, still raiding.
        OnBandBeaten(band);
        roster.RaiseAlignment(player, AlignOrder);
        roster.RaiseAlignment(player, AlignGood);
        roster.AddTownStanding(player, roster.Record(player).CurrentTown, 3);
    } else if (fight == TOWN_FIGHT_DOJO) {
        ShowMessage(Won(result) ? "幹得好。這下你威名遠播了。" : "無情的傢伙，居然把道場的招牌塗上泥巴。", kProxy);
    }
}
