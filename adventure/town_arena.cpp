// The arena of even years: the player alone against five monster rounds.
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "game/screen.h"
#include "game/world.h"

using namespace towns_detail;

namespace {

const char kReception[] = "受理小姐";

}  // namespace

// Returns 1 once the player has entered and 0 if he declines; CheckFestivals passes this on.
int CTownManager::OpenArena()
{
    ShowTownView(1);
    Screen().RefreshWindows(UPDATE_STATE);
    // Cleared before the question, so a refusal leaves no old opponents behind either.
    for (int& opponent : FestivalOpponents)
        opponent = 0;
    const char herald[] = "警笛";
    ShowMessage("喂喂，今天是圓形劇場開幕的日子哦!令人捏一把冷汗的劍擊比賽就要開始了!", herald);
    ShowMessage("無聊的哥哥，閒著沒事幹的大嬸，大家都來看唷!", herald);
    ShowMessage("順便把所有不怕死的參賽者來個大集合!", herald);
    if (!AskYesNo("要向劍擊比賽逃戰嗎?")) {
        HideTownView();
        return 0;
    }
    ShowMessage("臨時報名參加當然也很歡迎!您真勇敢啊。", kReception);
    ShowMessage("您清楚劍術比賽的規則嗎？說明一下較好吧？", kReception);
    if (AskYesNo("要聽嗎?")) {
        ShowMessage("簡要的說，就是在圓形劇場正中央和怪物對戰，當然，是一個人出場，全體伙伴都出場的話是違規的。", kReception);
        ShowMessage("使用任何武器或魔法都沒關係，但是比賽中不能採買道具等東西，這點請注意。", kReception);
        ShowMessage("救護隊隨侍在側，可放心打鬥。每一場比賽結束時，會為您治療傷口。", kReception);
        ShowMessage("敵方怪物相當強的樣子，要小心了。每場比賽獲勝都有獎金，全部獲勝的話，還有很棒的獎品，加油哦。", kReception);
    }
    // Fights count from 1, so the round has to be raised before OnArenaFight judges the first one.
    FestivalRound = 0;
    Screen().SetMode(ModeArena);
    // Must follow SetMode: outside ModeTown, SetCurrentFacility stops before the guards and the
    // stranger of the dark guild can turn up.
    SetCurrentFacility(FACILITY_NONE);
    return 1;
}
