/*
 * Lets the player talk to the chosen adventurer, with separate paths for the god and the masters
 * and a roster answer for everyone else. A master's challenge or the final fight with the god is
 * only announced here and left as a pending event. The god's trials live in the world's state: one
 * conversation opens a trial, and a later one rewards it once its state has become 1. While a
 * trial is current, the god speaks of nothing else.
 */
#include "dialogs/contact_talk_page.h"

#include "adventure/dungeon.h"
#include "adventure/town_festival_texts.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/contact_speech_lines.h"

namespace {

constexpr int kMasterChallengeKind = 4;

// The god's three trials: strength, intelligence, agility.
struct Trial {
    int dungeon;
    const char* firstLine;
    const char* secondLine;  // with the dungeon's name
    const char* reward;
    int historyKind;
};
// The row number is also the ability's index: row 1 is offered on abilities[1], tracked in
// TrialState[1] and rewarded by raising maximum 1.
const Trial kTrials[3] = {
    {62, "老兄，強是夠強啦，你不想再多用點力道試試看嗎？",
     "這個世界的某處有個叫「%s」的洞窟，要不要潛進去四處探索一下啊？", "臂力的極限值上升了！",
     HistoryPassedStrengthTrial},
    {63, "呼，老兄，下次還是多用點智慧吧。",
     "這個世界的某處有個叫「%s」的洞窟，要不要看看啊。去四處探索一下如何？", "智力的極限值上升了！",
     HistoryPassedIntelligenceTrial},
    {64, "老兄，真可惜，要是再快一點的話就能追上我了。",
     "如何啊，這個世界的某處有個叫「%s」的洞窟，要不要它的最深處去繞一圈，或許還來得及哦。",
     "敏捷度的極限值上升了！", HistoryPassedAgilityTrial},
};

}  // namespace

CContactTalkPage::CContactTalkPage() : CContactPage(186) {}

void CContactTalkPage::OnOK()
{
    CGame* game = Game();
    const int who = m_rows.selectedId;
    if (game && who >= 0) {
        if (who == SlotGod) {
            TalkToGod();
        } else if (who <= SlotNinjaMaster) {
            TalkToMaster(who);
        } else {
            CString answer;
            game->m_pRoster->TalkTo(answer, m_nPlayer, who);
            ShowMessage(answer, "回答");
        }
    }
    CContactPage::OnOK();
}

void CContactTalkPage::TalkToMaster(int master)
{
    CCharRoster& roster = *Game()->m_pRoster;
    const CString name = roster.GetName(master);
    // Two lines per master, counted from master 1: master 2 with sex 1 reads index 2 * 2 - 2 + 1 =
    // 3.
    ShowMessage(resources::MasterChallengeLines[master * 2 - 2 + (roster.GetSex(master) == 1 ? 1 : 0)], name);
    if (!AskYesNo("要挑戰嗎？")) return;
    ShowMessage("接招吧！光明正大的一對一決勝負！", name);
    Game()->m_pWorld->MasterChallenge = 1;
    roster.PostPendingEvent(master, kMasterChallengeKind);
}

void CContactTalkPage::TalkToGod()
{
    CGame& game = *Game();
    CCharRoster& roster = *game.m_pRoster;
    CWorld& world = *game.m_pWorld;
    const CString god = roster.GetName(SlotGod);
    const int t = world.CurrentTrial;
    if (t >= 0 && t < 3) {
        if (world.TrialState[t] == 0) {
            ShowMessage("怎樣？發現什麼沒？呼，好像還沒。", god);
        } else if (world.TrialState[t] == 1) {
            ShowMessage("幹得好。從現在起你應該能發揮超越人類的能力了。", god);
            ShowMessage(kTrials[t].reward, "達成神的試鍊");
            roster.RaiseAbilityMaximum(m_nPlayer, t);
            world.TrialDungeonOpen[t] = 0;
            towns_detail::AddPlayerHistory(kTrials[t].historyKind, CDungeon::GetDungeonName(kTrials[t].dungeon));
            // TrialState stays at 1, so the offer below, which requires -1, can't give the same
            // trial twice.
            world.CurrentTrial = -1;
            game.m_pTowns->UpdateSpecialDungeons();
        }
        return;
    }
    int abilities[4];
    roster.GetAbilities(abilities, m_nPlayer);
    for (int trial = 0; trial < 3; ++trial) {
        // Offers the first trial not yet given whose ability is at least 90, then returns. With
        // abilities 95 and 92 and the first trial passed, the second is offered.
        if (abilities[trial] < 90 || world.TrialState[trial] != -1) continue;
        ShowMessage(kTrials[trial].firstLine, god);
        CString line;
        line.Format(kTrials[trial].secondLine, static_cast<const char*>(CDungeon::GetDungeonName(kTrials[trial].dungeon)));
        ShowMessage(line, god);
        world.TrialDungeonOpen[trial] = 1;
        world.TrialState[trial] = 0;
        world.CurrentTrial = trial;
        game.m_pTowns->UpdateSpecialDungeons();
        return;
    }
    // Reached only when no trial is current and none can be offered.
    if (abilities[0] == 100 && abilities[1] == 100 && abilities[2] == 100) {
        ShowMessage("總算好像夠格向我挑戰了。如何，要向神明我挑戰看看嗎？", god);
        if (!AskYesNo("要向神挑戰嗎？")) return;
        if (roster.CountPartyMembers(m_nPlayer) == 1) {
            ShowMessage("哈哈哈，我不會手下留情的！", god);
            world.GodInTrueForm = 1;
            roster.PostPendingEvent(SlotGod, 0);
        } else {
            ShowMessage("要跟我挑戰必須單槍匹馬來。", god);
        }
        return;
    }
    ShowMessage("雖說我是神，但也不會小看你們不把你們當對手看！聽清楚了吧？", god);
}
