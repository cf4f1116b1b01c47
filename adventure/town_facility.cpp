// The party enters a facility or steps back into the street, where the
// guards may stop a wanted party and a stranger may invite the player into
// the dark guild.
#include "adventure/scenario_manager.h"
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

using namespace towns_detail;

namespace {

constexpr int kGuardsEvent = 900;
const char kStranger[] = "奇怪的男人";

void Say(const char* text) { ShowMessage(text, kStranger); }

}  // namespace

// Records where the party is now, then, on a step into the street of a town, may start one
// encounter: the guards first, otherwise the stranger.
void CTownManager::SetCurrentFacility(int kind)
{
    CurrentFacility = kind;
    const int town = PlayerTown();
    const int mode = Screen().GetMode();
    if (kind != FACILITY_NONE)
        DrawFacilityPicture(town, kind, 1);
    const int player = Player();
    if (player >= 0)
        Roster().SetLodging(player, kind);
    Screen().RefreshWindows(WND_INFO);
    // Entering a facility ends here, as does any mode other than ModeTown, such as the arena's.
    if (kind != FACILITY_NONE || mode != ModeTown || !IsTown(town))
        return;
    // A WantedState of -1 means no one is sought here. Otherwise the guards come with a chance of
    // one in four, and the stranger is then left out.
    if (!EventPending && Town(town).WantedState != -1 && RandomRange(0, 3) == 0) {
        Roster().PostPendingEvent(kGuardsEvent, 0);
        return;
    }
    if (EventToday || (Roster().Record(player).Flags & CharFlagDarkGuild))
        return;
    const int requestTown = GetGame()->m_pScenarios->FindJailbreakTown(town);
    // The tests run from left to right, so the invitation is rolled only when a town with a
    // jailbreak request was found.
    if (requestTown < 0 || !GetGame()->m_pWorld->RollDarkGuildInvitation() || !HasDarkGuildHere())
        return;
    OfferDarkGuild(requestTown);
}

// Runs the stranger's talk from the first question to the accepted request. Players below level 3
// are passed over without a word.
void CTownManager::OfferDarkGuild(int requestTown)
{
    const int player = Player();
    const CharRecord& record = Roster().Record(player);
    if (Roster().GetLevel(player) < 3)
        return;
    // Either trait is enough, each against its own draw: chaos 70 against a draw of 66 passes
    // whatever the evil. A value of 65 or less never passes and one above 95 always does.
    if (record.Alignment[AlignChaos] <= RandomRange(65, 95) && record.Alignment[AlignEvil] <= RandomRange(65, 95))
        return;
    Say("你很有前途哦。要不要加入「黑暗同業公會」啊。");
    if (!AskYesNo("要入會嗎？")) {
        Say("可惜，但也沒辦法囉。");
        // Only this refusal shifts the alignment; turning down the test further below does not.
        Roster().ShiftAlignment(player, 100, 100);
        return;
    }
    const int town = PlayerTown();
    // In any other town the player just hears where to go. Nothing is stored or accepted, so the
    // request has to come from a later offer made in that town.
    if (requestTown != town) {
        CString nation;
        CWorld::GetNationName(nation, Town(requestTown).Nation);
        CString name;
        GetTownName(name, requestTown);
        Say(Line("但是有一個條件，就是想給你做個簡單的測驗。願意的話就到「%s」的「%s」去。", nation, name));
        Say(Line("知道了吧，別忘了唷，是「%s」的「%s」。", nation, name));
        return;
    }
    CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    const int request = scenarios.FindJailbreakForPrisonTown(town);
    // The town was found by a different search, so this one can still come up empty; it is checked
    // before the request's target is read.
    if (request < 0) {
        Say("我也想過啦，不過時機有點不對，很抱歉，下次再說吧。");
        return;
    }
    const CString prisoner = Roster().GetName(scenarios.GetTarget(request));
    Say("要入會的話必須接受口頭「測驗」，可以嗎?");
    Say(Line("現在有個叫「%s」的傢伙被關在城堡的地下牢房。你要做的就是讓他逃獄，簡單吧？", prisoner));
    if (AskYesNo("要接受測驗嗎？")) {
        Say("好的!那麼，先把「委託書」交給你好了...。還有這是偽造通行證。");
        // The request is taken only after both questions are answered with yes.
        scenarios.AcceptForPlayer(request);
        Say(Line("機會只有一次，偽造通行證可別掉了。幫「%s」忙後，帶到這個城鎮的情報站去。祝你順利。", prisoner));
    } else {
        Say("喂喂!聽到哪兒去啦，不是這樣啦!...真沒辦法。算了我不想再看到你了。");
        Say("我想你應該明白了，可別蠢得把這些話告訴別人。再見囉。");
    }
}
