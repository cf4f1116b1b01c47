// Marriage and divorce: the player's wedding, the parties of the new couple
// and a spouse who moves out.
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/speech_pick.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/love_speech_lines.h"

namespace {

constexpr int kWeddingCost = 1000;

CString WithName(const char* format, const CString& name)
{
    CString text;
    text.Format(format, name.GetString());
    return text;
}

// The player's side of a marriage: the partner's words, the two questions
// and the ceremony, the counters and the chronicle. False when the player
// says no: nothing else happens then.
bool AgreeToMarry(CCharRoster& roster, int player, int partner, int playerProposed)
{
    CGame& game = *GetGame();
    const CString name = roster.GetName(partner);
    const int sex = SpeechSex(roster.Record(partner).Sex);
    ShowMessage(playerProposed ? AnyLine(resources::ProposalAcceptLines[sex])
                               : AnyLine(resources::ProposalToPlayerLines[sex]),
                name);
    if (!AskYesNo("要結婚嗎？")) {
        ShowMessage(playerProposed ? AnyLine(resources::WeddingRefusedLines[sex])
                                   : AnyLine(resources::ProposalDeclinedLines[sex]),
                    name);
        roster.ChangeAffinity(partner, player, playerProposed ? -50 : -20);
        return false;
    }
    if (AskYesNo("要舉行婚禮嗎？")) {
        if (roster.PayGold(player, kWeddingCost)) {
            const int nation = game.m_pTowns->GetTownNation(roster.Record(player).CurrentTown);
            game.m_pWorld->ShowEventPicture(nation + 1, "舉行盛大的結婚典禮。", "結婚典禮");
            game.m_pTowns->RedrawTownView(1);
            roster.ChangeAffinity(partner, player, 20);
        } else {
            ShowNotEnoughMoney();
        }
    }
    if (playerProposed)
        game.CountProposalSucceeded();
    else
        game.CountProposalAccepted();
    game.CountMarriage();
    game.AddHistoryEntry(HistoryMarried);
    game.SetHistoryYear(game.m_pWorld->GetYear());
    game.SetHistoryMonth(game.m_pWorld->GetMonth());
    game.SetHistoryDay(game.m_pWorld->GetDay());
    game.SetHistoryAge(roster.Record(player).Age);
    game.SetHistoryText1(name);
    ShowMessage("恭喜你結婚了！", "結婚");
    return true;
}

}  // namespace

void CCharRoster::Marry(int index, int partner, int proposedByIndex)
{
    const int player = PlayerIndex;
    if (index == player && !AgreeToMarry(*this, index, partner, proposedByIndex))
        return;

    PartyRecord before;
    GetPlayerParty(before);
    if (index == player) {
        if (Record(partner).PartyLink == kPartyLeader || !IsSameParty(player, partner))
            UnlinkFromParty(partner);
        if (!IsSameParty(player, partner) && CountPartyMembers(player) >= 6) {
            // No room in the party: the spouse waits at the player's house,
            // or in town while the player has none.
            if (HasHouse(player)) {
                SetActivity(partner, ActivityAtHome, -1);
                SetLodging(partner, LodgingPlayerHouse);
            } else {
                SetActivity(partner, ActivityIdle, -1);
                SetLodging(partner, LodgingTown);
            }
        } else {
            SetPartyLink(player, kPartyLeader);
            SetPartyLink(partner, player);
            SetActivity(partner, ActivityIdle, -1);
            SetLodging(partner, LodgingTown);
        }
    } else {
        JoinCoupleInParty(index, partner);
    }
    RefitFormation();
    SetSpouse(index, partner);
    SetSpouse(partner, index);
    PartyRecord after;
    GetPlayerParty(after);
    Screen().ReassignStatusWindows(before.Members, after.Members);
}

// Two adventurers marry: they form a party of their own, unless one of them
// is the player's follower and the other is in another party.
void CCharRoster::JoinCoupleInParty(int index, int partner)
{
    const int player = PlayerIndex;
    const int indexLink = Record(index).PartyLink;
    const int partnerLink = Record(partner).PartyLink;
    const bool indexFollows = player != -1 && indexLink == player;
    const bool partnerFollows = player != -1 && partnerLink == player;
    if (indexLink == -1 || partnerLink == -1 || (!indexFollows && !partnerFollows)) {
        // Whoever is in a party leaves it first, so that no follower is left
        // behind one who now follows another.
        if (indexLink != -1)
            UnlinkFromParty(index);
        if (partnerLink != -1)
            UnlinkFromParty(partner);
        SetPartyLink(index, kPartyLeader);
        SetPartyLink(partner, index);
        SetActivity(index, ActivityIdle, -1);
        SetActivity(partner, ActivityIdle, -1);
        SetLodging(index, LodgingTown);
        return;
    }
    if (indexFollows == partnerFollows)
        return;  // both in the player's party
    const int follower = indexFollows ? index : partner;
    const int other = indexFollows ? partner : index;
    if (Record(other).PartyLink == kPartyLeader)
        return;
    const CString followerName = GetName(follower);
    const CString otherName = GetName(other);
    const bool woman = Record(follower).Sex == 1;
    if (CountPartyMembers(player) >= 6) {
        ShowMessage(WithName(woman ? "突然這樣很抱歉，這次決定跟%s先生結婚，然後和他一起去探險。"
                                   : "突然這樣很抱歉，這次決定跟%s小姐結婚，然後和她一起去探險。",
                             otherName),
                    followerName);
        ShowMessage(woman ? "請讓我中途脫離團隊吧，謝謝多方的照料。" : "請讓我中途脫離團隊吧，多謝照顧。", followerName);
        ShowMessage(WithName("%s脫離團隊了。", followerName), "確定");
        UnlinkFromParty(other);
        UnlinkFromParty(follower);
        SetPartyLink(other, kPartyLeader);
        SetPartyLink(follower, other);
        return;
    }
    ShowMessage(WithName(woman ? "我臨時決定和%s先生結婚。而且希望能讓她加入我們的伙伴，好嗎？"
                               : "我臨時決定和%s小姐結婚。而且希望能讓她加入我們的伙伴，好嗎？",
                         otherName),
                followerName);
    if (AskYesNo("要加入伙伴嗎?")) {
        ShowMessage("謝謝!", followerName);
        ShowMessage(WithName("%s加入伙伴了。", otherName), "確定");
        UnlinkFromParty(other);
        SetPartyLink(other, player);
        return;
    }
    ShowMessage(woman ? "是嗎，不行呀。那麼很遺憾，請讓我中途脫離團隊，我還是想和他去探險。"
                      : "是嗎，不行呀。那麼很遺憾，請讓我中途脫離團隊，我想和她去探險。",
                followerName);
    UnlinkFromParty(follower);
    UnlinkFromParty(other);
    SetPartyLink(follower, kPartyLeader);
    SetPartyLink(other, follower);
}

void CCharRoster::Divorce(int index, int spouse)
{
    PartyRecord before;
    GetPlayerParty(before);
    ClearSpouse(index);
    ClearSpouse(spouse);
    // Out of any party first, so that only the spouse moves.
    UnlinkFromParty(spouse);
    SetLodging(spouse, LodgingTown);
    SetDestination(spouse, RandomRange(0, 16));
    SetActivity(spouse, ActivityTravelling, 60);
    PartyRecord after;
    GetPlayerParty(after);
    Screen().ReassignStatusWindows(before.Members, after.Members);
    RefitFormation();
}
