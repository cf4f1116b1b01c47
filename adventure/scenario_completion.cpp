// The player's requests found done: the checks by request type that run
// whenever something may have finished one.
#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_party.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "platform/cstring.h"

using namespace scenario_rules;

// Finds which requests held by the player are done, then tells him and settles them.
// CheckAllAccomplished sweeps the records in action and hands each to CheckAccomplished, which
// first gathers the facts on player, target, goods and place. One switch by type then decides
// whether the task is done and words the message, and a second applies what follows from it. Game
// state stays untouched until the first switch says yes. The move to ScenarioAchieved keeps a
// success from being told twice.
void CScenarioManager::CheckAllAccomplished()
{
    for (int i = 0; i < kScenarioRecords; ++i) {
        if (IsLive(*Records[i]) && Records[i]->State == ScenarioInAction)
            CheckAccomplished(i);
    }
}

// Returns 1 only when this call found the request done. Calling it for any record is harmless to
// those of adventurers, since the taker must be the player.
int CScenarioManager::CheckAccomplished(int i)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    ScenarioRecord& record = *Records[i];
    const int player = roster.PlayerIndex;
    if (!IsLive(record) || record.State != ScenarioInAction || !IsCharacter(player) || record.Taker != player)
        return 0;
    const CharRecord& me = roster.Record(player);
    const int target = record.Target;
    const bool haveTarget = IsCharacter(target);
    // The target travels with the player, marked for the request, and lives.
    auto withParty = [&](int flag) {
        // haveTarget comes first because the roster is indexed by the target right after it.
        return haveTarget && roster.IsSameParty(player, target) && (roster.Record(target).Flags & flag)
            && !(roster.Record(target).Flags & CharFlagDead);
    };
    auto targetDead = [&] { return haveTarget && (roster.Record(target).Flags & CharFlagDead); };
    // Both the town and the lodging within it must match; being in the right town alone isn't
    // enough.
    const bool atPlace = me.CurrentTown == record.Destination && me.Lodging == record.Place;
    const bool carries = IsRequestItem(record.Item) && roster.HasItem(player, record.Item, 0);
    const int dungeon = DungeonOf(record.Destination);
    CString label = GetLabel(i);
    CString caption;
    caption.Format("%s達成項目", static_cast<const char*>(label));
    CString message;
    CString itemName;
    if (IsRequestItem(record.Item))
        game.m_pItems->GetItemName(itemName, record.Item);
    const CString targetName = haveTarget ? roster.GetName(target) : CString();
    const bool female = haveTarget && roster.Record(target).Sex == 1;

    bool done = false;
    switch (record.Type) {
    case 0: case 1:
        done = atPlace && carries;
        if (done)
            message.Format("托運%s。", static_cast<const char*>(itemName));
        break;
    case 10: case 11:
        done = atPlace && carries;
        if (done)
            message.Format("得到%s之物。", static_cast<const char*>(label));
        break;
    case 20:
        // Robbed goods count as soon as the player carries them, wherever he is.
        done = carries;
        if (done)
            message.Format("得到%s之物。", static_cast<const char*>(label));
        break;
    case 30: case 140: case 141:
        // Waits for the town screen, so an escort or escape doesn't end while another screen is
        // up.
        done = me.CurrentTown == record.Destination && Screen().GetMode() == ModeTown
            && withParty(record.Type == 30 ? CharFlagEscorted : CharFlagFugitive);
        if (done)
            message = record.Type == 30 ? "護衛完畢。" : "逃亡完畢。";
        break;
    case 40: case 41: case 42: case 120: case 121:
        // Only the target's death is tested, not who caused it.
        done = targetDead();
        if (done)
            message.Format("%s對象的伙伴死了。", static_cast<const char*>(label));
        break;
    case 50: case 51:
        done = withParty(CharFlagKidnapped);
        if (done)
            message.Format("綁架%s。", static_cast<const char*>(targetName));
        break;
    case 60:
        done = withParty(CharFlagToRescue);
        if (done)
            message.Format("保護%s。", static_cast<const char*>(targetName));
        break;
    case 70: case 71:
        // Without a dungeon the task can't be done; the -1 test also keeps CountGroups from being
        // asked about it.
        done = dungeon != -1 && game.m_pDungeon->CountGroups(dungeon) == 0;
        if (done) {
            message = "掃蕩洞窟。";
            caption = "確定";
        }
        break;
    case 80:
        done = carries;
        if (done)
            message = "取得探索之物。";
        break;
    case 81:
        done = withParty(CharFlagMissing);
        if (done)
            message = "探索的對象加入伙伴之列。";
        break;
    case 100: case 101:
        // The opponent number is shifted by 1000 for the search: opponent 25 is looked for as
        // 1025.
        done = dungeon != -1 && game.m_pDungeon->BossGroupsLack(dungeon, 1000 + record.Opponent);
        if (done) {
            message = "達成目的。";
            caption = "確定";
        }
        break;
    case 110:
        done = withParty(CharFlagArrested);
        if (done)
            message.Format("保住%s本人。", static_cast<const char*>(targetName));
        break;
    case 130:
        done = withParty(CharFlagJailbreak);
        if (done)
            message.Format("保護%s。", static_cast<const char*>(targetName));
        break;
    default:
        break;
    }
    if (!done)
        return 0;

    // A dead player gets no messages, but the sound, the settling and the change of state below
    // still take place.
    const bool playerDead = (me.Flags & CharFlagDead) != 0;
    // Those who are taken along speak before the success is told.
    if ((record.Type == 30 || IsEscape(record.Type)) && !playerDead)
        ShowMessage(record.Type == 30 ? "謝謝你的保護，幫了我大忙。" : "多虧你的幫忙。", targetName);
    PlayGameEffect(858);
    if (!playerDead)
        ShowMessage(message, caption);

    switch (record.Type) {
    case 0: case 1:
        // Delivered goods leave the player here. Bought, robbed or searched-for items stay with
        // him at this point.
        roster.RemoveItemById(player, record.Item, 1);
        break;
    case 30: case 140: case 141:
        // The target index needs no new check: these types are done only when withParty has found
        // the target in the player's party.
        scenario_party::LeaveParty(target);
        roster.ClearFlags(target, record.Type == 30 ? CharFlagEscorted : CharFlagFugitive);
        roster.ChangeAffinity(target, player, 10);
        break;
    case 50: case 51:
        // The kidnapped person stays in the party with the flag still set, as do those of types
        // 60, 110 and 130; only escorts and fugitives part here.
        roster.ChangeAffinity(target, player, -50);
        break;
    case 60:
        roster.ChangeAffinity(target, player, 20);
        break;
    case 110:
        roster.ChangeAffinity(target, player, -20);
        break;
    case 130:
        roster.ChangeAffinity(target, player, 30);
        // The request to be led to the dark guild is spoken only until the player has the guild
        // flag, so a later jailbreak skips it. The flag is set even if he is dead.
        if (!(me.Flags & CharFlagDarkGuild)) {
            if (!playerDead)
                ShowMessage(female ? "不好意思，讓你幫了大忙，可不可以順便帶我到這個城鎮的「情報站」的「黑暗同業公會」。"
                                   : "不好意思，讓你幫了大忙，請帶我到這個城鎮的「情報站」的「黑暗同業公會」。",
                            targetName);
            roster.SetFlags(player, CharFlagDarkGuild);
        }
        break;
    default:
        break;
    }
    record.State = ScenarioAchieved;
    ApplyOutcome(i, OutcomeAchieved);
    // Comes last, so the windows are redrawn after the state and the outcome have changed.
    Screen().RefreshWindows(UPDATE_STATE);
    return 1;
}
