// The request engine's daily update: the countdowns, the states that change
// when an offer or a day limit runs out, the freeing of ended records and
// new requests for the boards.
#include <cstdint>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_party.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// A saved game may hold any value: towns are checked before they are used.
bool IsTownIndex(int town) { return town >= 0 && town < kTownTotal; }

bool IsWanted(int type) { return type == ScenarioWantedNotice || type == ScenarioWantedNotice2; }

bool IsPurchase(int type) { return type == ScenarioPurchase || type == ScenarioSmuggledPurchase; }

void TakeOffShopList(const ScenarioRecord& r)
{
    if (IsTownIndex(r.Destination)) GetGame()->m_pTowns->RemoveShopItem(r.Destination, r.Place, r.Item);
}

// A person of the player's party says goodbye and leaves it; the status
// windows follow the party.
void LeaveWithWords(int person, const char* female, const char* male)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    // The name and the first copy of the party are taken before the person leaves; the status
    // windows are reassigned from the difference between the two member lists.
    const CString name = roster.GetName(person);
    ShowMessage(roster.Record(person).Sex == 1 ? female : male, name);
    PartyRecord before;
    roster.GetPlayerParty(before);
    roster.LeaveParty(person);
    PartyRecord after;
    roster.GetPlayerParty(after);
    Screen().ReassignStatusWindows(before.Members, after.Members);
}

bool IsDead(int person) { return GetGame()->m_pRoster->Record(person).Flags & CharFlagDead; }

}  // namespace

// The order matters: counters drop first so that a limit running out today takes effect today, and
// ended records are purged before new requests look for free ones.
void CScenarioManager::OnDayPassed()
{
    CountDownDays();
    UpdateStates();
    PurgeEnded();
    CreateNewScenarios();
}

// A record has three counters, and its state decides which one runs. A counter stops at -1, and
// the limit has run out only below zero: 2 goes to 1, 0 and -1, so it expires on the third day.
void CScenarioManager::CountDownDays()
{
    for (ScenarioRecord* r : Records) {
        int32_t* days = nullptr;
        if (r->State == ScenarioScheduled)
            days = &r->WaitDays;
        else if (r->State == ScenarioOffered)
            days = &r->OfferDays;
        else if (r->State == ScenarioInAction || r->State == ScenarioAchieved)
            days = &r->DaysLeft;
        if (days && *days >= 0) --*days;
    }
}

// The three tests follow one another on the same record, so a state set by one can be picked up by
// the next on the same day.
void CScenarioManager::UpdateStates()
{
    for (int i = 0; i < kScenarioRecords; ++i) {
        ScenarioRecord& r = *Records[i];
        if (!IsLive(r)) continue;
        // A scheduled step is offered only when its waiting days are over and all eight
        // prerequisite bits are set.
        if (r.WaitDays < 0 && r.State == ScenarioScheduled && r.Prerequisites == 0xFF) r.State = ScenarioOffered;

        if (r.OfferDays < 0 && r.State == ScenarioOffered) {
            // An untaken wanted notice of step 0 to 2 is not simply ended. Marked achieved with
            // its days used up, it falls into the last test below and goes through FailAtDeadline
            // at once.
            if (IsWanted(r.Type) && r.Step >= 0 && r.Step <= 2) {
                r.State = ScenarioAchieved;
                r.DaysLeft = -1;
            } else if (!IsWanted(r.Type) || r.Step == 3) {
                if (IsWanted(r.Type)) PostWantedNews(i);
                // A purchase's item was put on sale once for the request.
                if (IsPurchase(r.Type)) TakeOffShopList(r);
                // An offer nobody took ends the whole scenario, including its other steps. The id
                // is copied first because the loop also ends the record that r refers to.
                const int id = r.ScenarioId;
                for (int j = 0; j < kScenarioRecords; ++j) {
                    if (Records[j]->ScenarioId == id) EndRecord(j);
                }
            }
        }

        if (r.DaysLeft < 0 && (r.State == ScenarioInAction || r.State == ScenarioAchieved)) FailAtDeadline(i);
    }
}

// Ends a request whose days ran out, whether still in action or achieved but not handed over. The
// player's requests bring messages and consequences for the player; those of other takers are
// settled silently. Both paths then meet to clear the target's state flags, mark the failure and
// apply its outcome.
void CScenarioManager::FailAtDeadline(int i)
{
    ScenarioRecord& r = *Records[i];
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.GetPlayerIndex();
    const int target = r.Target;
    const bool hasTarget = IsRequestCharacter(target);
    const bool achieved = r.State == ScenarioAchieved;
    // True only if the target travels in the taker's party and carries the given flag. A missing
    // target or taker gives false, so the cases below need no checks of their own.
    auto inParty = [&](int flag) {
        return hasTarget && IsRequestCharacter(r.Taker) && roster.IsSameParty(r.Taker, target)
            && (roster.Record(target).Flags & flag);
    };

    if (IsPurchase(r.Type) && r.State == ScenarioInAction) TakeOffShopList(r);

    // Without a player the index is -1, which would equal the taker of an untaken request; the
    // second test keeps such a request out of this branch.
    if (r.Taker == player && player != -1) {
        CString text;
        text.Format("%s委託的期限到了！", r.Label);
        ShowMessage(text, "確定");
        switch (r.Type) {
        case ScenarioDelivery:
        case ScenarioSmuggling:
            // Only goods not yet delivered get the player wanted, and in the town that gave the
            // request.
            if (!achieved && IsTownIndex(r.Town)) game.m_pTowns->SetWanted(r.Town, 1, 120);
            break;
        case ScenarioEscort:
            if (inParty(CharFlagEscorted)) {
                if (!IsDead(target)) {
                    LeaveWithWords(target, "已經不用護衛了。如果不能照約定到達的話就沒有意義了，再見了。",
                                   "已經不用護衛了。如果不能照約定到達的話就沒有意義了。");
                    // RandomRange includes both ends, so this is one chance in five that the
                    // abandoned person dies.
                    if (RandomRange(0, 4) == 0) roster.SetFlags(target, CharFlagDead);
                    roster.ChangeAffinity(target, player, -20);
                }
                // Cleared for a dead target as well, who skips the farewell but still carries the
                // flag.
                roster.ClearFlags(target, CharFlagEscorted);
            }
            break;
        case ScenarioKidnapping:
        case ScenarioKidnappingForHire:
            if (inParty(CharFlagKidnapped)) roster.ClearFlags(target, CharFlagKidnapped);
            break;
        case ScenarioRescue:
            // Once achieved, the person has been reached and merely loses the flag. Before that,
            // nobody came in time and the person dies.
            if (achieved) {
                if (inParty(CharFlagToRescue)) roster.ClearFlags(target, CharFlagToRescue);
            } else if (hasTarget) {
                roster.SetFlags(target, CharFlagDead);
            }
            break;
        case ScenarioPersonSearch:
            if (inParty(CharFlagMissing)) {
                if (!IsDead(target)) {
                    const char* words = "謝謝你救了我，現在起我自己來沒問題。";
                    LeaveWithWords(target, words, words);
                }
                roster.ClearFlags(target, CharFlagMissing);
            }
            break;
        case ScenarioArrest:
            if (inParty(CharFlagArrested)) roster.ClearFlags(target, CharFlagArrested);
            break;
        case ScenarioWantedNotice:
        case ScenarioWantedNotice2:
            if (hasTarget) roster.ClearFlags(target, CharFlagWanted);
            PostWantedNews(i);
            break;
        case ScenarioJailbreak:
            if (achieved) {
                if (inParty(CharFlagJailbreak)) {
                    if (!IsDead(target)) {
                        const char* words = "謝謝你幫我逃出監獄。不過我沒什麼時間了，不好意思，我得先走了。";
                        LeaveWithWords(target, words, words);
                    }
                    roster.ClearFlags(target, CharFlagJailbreak);
                }
            } else if (hasTarget) {
                roster.ClearFlags(target, CharFlagJailbreak);
            }
            break;
        case ScenarioEscape:
        case ScenarioEscapeDarkGuild:
            if (inParty(CharFlagFugitive)) {
                if (!IsDead(target)) {
                    LeaveWithWords(target, "自己先溜掉好了。", "自己先溜掉吧。");
                    // One chance in four, against one in five for an escorted person.
                    if (RandomRange(0, 3) == 0) roster.SetFlags(target, CharFlagDead);
                    roster.ChangeAffinity(target, player, -20);
                }
                roster.ClearFlags(target, CharFlagFugitive);
            }
            break;
        default:
            break;
        }
    } else {
        // Another taker is released from the request here, even when it has no target.
        if (IsRequestCharacter(r.Taker)) roster.ClearRequest(r.Taker);
        if (hasTarget) {
            switch (r.Type) {
            case ScenarioEscort:
            case ScenarioRescue:
                // An adventurer who did not achieve the escort or rescue in time costs the
                // target's life; an achieved one does no harm.
                if (!achieved) roster.SetFlags(target, CharFlagDead);
                break;
            case ScenarioKidnapping:
            case ScenarioKidnappingForHire:
                // A captive already held but not handed over in time dies, unlike one held by the
                // player, who only loses the flag.
                if (achieved && inParty(CharFlagKidnapped)) {
                    roster.ClearFlags(target, CharFlagKidnapped);
                    roster.SetFlags(target, CharFlagDead);
                }
                break;
            case ScenarioArrest:
                if (achieved && inParty(CharFlagArrested)) {
                    roster.ClearFlags(target, CharFlagArrested);
                    roster.SetFlags(target, CharFlagDead);
                }
                break;
            case ScenarioWantedNotice:
            case ScenarioWantedNotice2:
                roster.ClearFlags(target, CharFlagWanted);
                PostWantedNews(i);
                break;
            case ScenarioJailbreak:
                if (achieved && inParty(CharFlagJailbreak)) roster.ClearFlags(target, CharFlagJailbreak);
                break;
            case ScenarioEscape:
            case ScenarioEscapeDarkGuild:
                // Four times in five the fugitive just stops being one; otherwise the fugitive
                // dies.
                if (RandomRange(0, 4) != 0)
                    roster.ClearFlags(target, CharFlagFugitive);
                else
                    roster.SetFlags(target, CharFlagDead);
                break;
            default:
                break;
            }
        }
    }

    if (hasTarget) roster.ClearFlags(target, CharFlagStateBits);
    // The state is set before ApplyOutcome, the same order as in ClaimBounty and CompleteRequest.
    r.State = ScenarioFailed;
    ApplyOutcome(i, OutcomeFailed);
    // The dead follow nobody: a target that died here leaves its party.
    if (hasTarget && (roster.Record(target).Flags & CharFlagDead) && roster.Record(target).PartyLink != -1)
        scenario_party::LeaveParty(target);
}

// Callers may pass any wanted notice; those of another step than 3 or without a valid target bring
// no news.
void CScenarioManager::PostWantedNews(int i)
{
    const ScenarioRecord& r = *Records[i];
    if (!IsWanted(r.Type) || r.Step != 3 || !IsRequestCharacter(r.Target)) return;
    static const char* const kPatterns[5] = {
        "通緝中的%s脫逃了，現在不知道躲在哪裡。",
        "%s逃掉了，重重部署居然也能突破。",
        "還沒抓到通緝中的%s，說不定就躲在附近呢，好可怕啊。",
        "%s被通緝已經幾天了，居然還逍遙法外呢。",
        "看，賞金最高的%s那傢伙，到底還被他逃走了。",
    };
    CGame& game = *GetGame();
    const CString name = game.m_pRoster->GetName(r.Target);
    int previous = -1;
    // Posts one or two items. Draws of 2 and 4 post both texts, while 2 and 2 post one, so the
    // same sentence does not appear twice together.
    for (int round = 0; round < 2; ++round) {
        const int draw = RandomRange(0, 4);
        if (draw == previous) continue;
        previous = draw;
        NewsItem news{60, game.m_pWorld->GetMonth(), game.m_pWorld->GetDay(), 30, kFairyTown, CString()};
        news.Text.Format(kPatterns[draw], static_cast<const char*>(name));
        game.m_pTowns->AddNews(news);
    }
}
