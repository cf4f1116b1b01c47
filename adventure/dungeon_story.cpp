// The story events at the special points of the dungeons, and the way out:
// the picture, the party back in town, the king's trials, the lairs and
// the loot.
#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/data_file_ids.h"

namespace {

// Plays the events at special points and brings the party back to town. RunStoryEvent acts by
// dungeon number and may raise m_bLeaveRequest, which Step answers with a question and, on yes,
// LeaveSequence. That shows the town picture, leaves the dungeon, settles trials and beaten lairs,
// and ends with the released members and the sharing out of loot. An ending chosen at a king's
// trial cuts this last part short.
constexpr int kTrialTokens[4] = {46, 110, 174, 238};
constexpr int kAltarSword = 257;

void AddStanding(CCharRoster& roster, int delta)
{
    const int player = roster.GetPlayerIndex();
    if (player >= 0) roster.AddTownStanding(player, roster.Record(player).CurrentTown, delta);
}

}  // namespace

void CDungeon::RunStoryEvent()
{
    CGame* game = GetGame();
    CCharRoster& roster = *game->m_pRoster;
    CWorld& world = *game->m_pWorld;
    const int d = m_nCurrentDungeon;
    if (d == 57) {
        // The cells are marked and drawn first, so the view behind the messages is up to date.
        MarkVisibleCells();
        DrawView(1);
        ShowMessage("眼前有個奇怪的祭壇，祭壇上有個金屬打造像箱子的東西，朝上那面有個像按鈕的突起物。", "確定");
        ShowMessage("突起物的旁邊鑲著一塊金屬板，板子上用古代的文字這樣寫著。", "確定");
        ShowMessage("危險！行星破壞裝置一旦啟動就無法停止。", "金屬板的文字");
        if (AskYesNo("要壓按鈕嗎？")) {
            Leave();
            Screen().SetMode(ModeStopped);
            Screen().PlayEffect(899, 0);
            Screen().PostCommand(ID_WORLD_DESTRUCTION);
        }
        // Cleared on a no as well, so a held key doesn't carry the walk on.
        m_bWalkWhileHeld = 0;
    } else if (d >= 62 && d <= 64) {
        // The goal of the trial under way: reached once, then the god rewards it.
        const int t = world.CurrentTrial;
        // The state goes from 0 to 1 here, so a later visit skips the messages but still asks
        // about leaving.
        if (t >= 0 && t < 3 && world.TrialState[t] == 0) {
            world.TrialState[t] = 1;
            ShowMessage("突然出現一個像亡靈般的老人。好熟悉的樣子......對了，就是那個自稱是神的老人的身影。", "確定");
            ShowMessage("你戰勝困難的試鍊了。回去我存在的地方好了。", "不死者");
            ShowMessage("亡靈般的身影說了這些話就慢慢地消失了......", "確定");
        }
        m_bLeaveRequest = 1;
    } else if (d == 65) {
        const int player = roster.GetPlayerIndex();
        if (player >= 0 && roster.HasItem(player, kAltarSword, 1)) {
            CString name;
            game->m_pItems->GetItemName(name, kAltarSword);
            ShowMessage("眼前有個長滿青苔的祭壇。都沒有人來過嗎，好像荒廢很久了的樣子。", "確定");
            ShowMessage("仔細看祭壇，上面有個像劍形的凹陷，隱隱約約透著青白光。", "確定");
            CString question;
            question.Format("要把%s放看看嗎？", static_cast<const char*>(name));
            // A no returns before ReleaseTrackedItem, so the sword is not given up.
            if (!AskYesNo(question)) return;
            ShowMessage("劍放進去的瞬間，祭壇四周射出耀眼的光芒。", "確定");
            CString gone;
            gone.Format("光線停止後，應該放在祭壇上的%s，消失得無影無蹤。只剩冰冷的石祭壇彷彿不層發生過任何事似的佇立在那兒。",
                        static_cast<const char*>(name));
            ShowMessage(gone, "確定");
        } else {
            ShowMessage("冰冷且長滿青苔的石祭壇佇立著。", "確定");
        }
        world.ReleaseTrackedItem(kAltarSword);
        Screen().RefreshWindows(UPDATE_STATE);
    }
}

// The king's trial t is over: its heir may take the crown.
void CDungeon::FinishKingsTrial(int t)
{
    CGame* game = GetGame();
    CCharRoster& roster = *game->m_pRoster;
    CWorld& world = *game->m_pWorld;
    const int player = roster.GetPlayerIndex();
    // A negative count means no trial is running, and the whole audience is skipped.
    if (world.HeirTrialDays[t] >= 0) {
        if (player >= 0 && roster.HasItem(player, kTrialTokens[t], 1)) {
            ShowMessage("喂！你就是下個世代的國王！哪，讓我帶你參觀城堡。", "國王的使者");
            ShowMessage("隨著使者的介紹往城鎮中走去，巨大的城堡愈來愈靠近。瞥了眼守城門的士兵，穿過巨大的門，隨著使者進入城堡中。"
                        "走過長長的道路，打開笨重的門，突然呈現寬廣的空間，國王就坐在最裏面。",
                        "確定");
            CString nation;
            CWorld::GetNationName(nation, t);
            ShowMessage("好極了，完成國王的試鍊了！你得到當國王的資格了。只要你願意的話，現在就行" + nation
                            + "可以成為國王了。如何？已經決心當國王了嗎？",
                        "國王");
            if (AskYesNo("要成為國王嗎？")) {
                world.EndingKind = t + 3;  // the king endings 3-6
                world.EndPending = 1;
                Screen().PostCommand(ID_RETIRE);
            } else {
                ShowMessage("什麼！不要當國王！好吧，那也行。下次有機會再來也行......。", "國王");
            }
        } else {
            ShowMessage("啊......。不行啊。以後長大一點還會有機會的。請別洩氣。", "國王的使者");
        }
    }
    // Set whether the crown was taken, declined or out of reach, so the same trial can't be
    // settled twice. The special dungeons are updated after it.
    world.HeirTrialDays[t] = -1;
    game->m_pTowns->UpdateSpecialDungeons();
}

void CDungeon::LeaveSequence()
{
    CGame* game = GetGame();
    CCharRoster& roster = *game->m_pRoster;
    CWorld& world = *game->m_pWorld;
    CTownManager& towns = *game->m_pTowns;
    // Read before Leave(), so the branches below don't depend on what that does to the current
    // dungeon.
    const int d = m_nCurrentDungeon;

    CDibSurface fresh(624, 336, nullptr, nullptr);
    fresh.DrawBitmapKeyed(0, 0, IDS_WI_VMAIN, -1, true);
    Screen().StopCdMusic(0);
    Screen().PlayEffect(820, 0);
    Screen().DissolveTo(fresh, 0);
    Screen().DissolveTo(fresh, 1);

    Leave();
    Screen().SetMode(ModeTown);
    roster.SimulateAdventurersDay();

    // Kept in a local because the branches reset m_bBossBeaten, while the test for dungeon 56
    // further down still needs it.
    const bool lairBeaten = m_bBossBeaten != 0;
    if (d >= 48 && d <= 51) {
        // Dungeons 48 to 51 are trials 0 to 3: leaving 50 settles trial 2, whether or not a boss
        // was beaten.
        FinishKingsTrial(d - 48);
    } else if (d == 56 && lairBeaten) {
        world.DefeatDemon(4);
        world.ShowEventPicture(11, "打倒大魔王了！", "達成項目");
        m_bBossBeaten = 0;
        AddStanding(roster, 40);
    } else if (d >= 58 && d <= 61 && lairBeaten) {
        world.DefeatReturnedMonster(d - 58);
        world.ShowEventPicture(11, "民眾歡欣鼓！", "達成消滅的項目");
        m_bBossBeaten = 0;
        AddStanding(roster, 40);
        // Done here because the test below doesn't cover 58 to 61.
        towns.UpdateSpecialDungeons();
        towns.RedrawTownView(1);
    }
    if ((d >= 52 && d <= 55) || d == 65 || (d == 56 && lairBeaten)) {
        towns.UpdateSpecialDungeons();
        towns.DropTownPicture();
        towns.RedrawTownView(1);
    }

    // With an ending chosen, this method releases nobody and divides no loot.
    if (world.EndingKind != -1) return;
    roster.ReleaseRescuedMembers();
    roster.ReleaseFreedPrisoners();
    if (world.HasWonItems()) {
        // Set before the command is sent, so the flag is already up when the command is handled.
        world.DivisionRequired = 1;
        Screen().SendCommand(ID_DIVIDE_ITEMS);
    }
}
