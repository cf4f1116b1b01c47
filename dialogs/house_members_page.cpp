/*
 * Moves characters between the player's party and the house, one chosen row at a time. OnSetActive
 * fills both lists; beside each list stands a table of character indices, so a click becomes an
 * index through Select, and OnJoin or OnLeave works on that index. A move rewrites the character's
 * lodging, activity and party link in the roster, refits the formation and then brings the lists
 * and the status windows into line. A member who moves in may also set off a complaint about the
 * rooms.
 */
#include "dialogs/house_members_page.h"

#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

constexpr int kResidentList = 1032;
constexpr int kPartyList = 1033;
constexpr int kLeave = 1030;
constexpr int kJoin = 1031;
// The refusal text in OnJoin spells out 16 by itself, so the two must change together. The test is
// a plain less-than: 15 is turned away, 16 may join.
constexpr int kAdultAge = 16;
// Members the party can't leave behind: the captive, the escorted, the
// arrested and the fugitive.
constexpr int kHeldFlags = CharFlagKidnapped | CharFlagToRescue | CharFlagEscorted | CharFlagArrested
                           | CharFlagFugitive | CharFlagJailbreak;

// The complaint by the excess of residents over the rooms (1, 2, 3 or
// more) and the speaker's sex.
const char* const kCrowdingLines[3][2] = {
    {"我想這麼多人要住進這房子未免太擠了點吧．．．", "喂，這房子不會窄了點嗎？"},
    {"這麼窄，不會再增加人口了吧！", "不會吧！！還要再增人啊！！！"},
    {"喂，你夠了吧！！沒辦法住這麼多人吧！", "慢著，你別鬧了！沒辦法住這麼多人吧！"},
};

}  // namespace

CHouseMemchanPage::CHouseMemchanPage() : CFacilityPage(160)
{
    m_residents.Clear();
    m_party.Clear();
}

void CHouseMemchanPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kResidentList, m_wndResidents);
    DDX_Control(pDX, kPartyList, m_wndParty);
}

// Rows and table are rebuilt in one pass, so that row n of the list box and entry n of the table
// mean the same character. This needs a list box that appends without sorting. Without a game both
// stay empty.
void CHouseMemchanPage::FillResidents()
{
    m_wndResidents.ResetContent();
    m_residents.Clear();
    CGame* game = Game();
    if (!game) return;
    const CCharRoster& roster = *game->m_pRoster;
    for (int index = 0; index < 256; ++index) {
        if (index == m_nPlayer || !roster.IsHouseResident(index)) continue;
        m_wndResidents.AddString(roster.GetName(index));
        m_residents.Push(index);
    }
}

void CHouseMemchanPage::FillParty()
{
    m_wndParty.ResetContent();
    m_party.Clear();
    CGame* game = Game();
    if (!game) return;
    const CCharRoster& roster = *game->m_pRoster;
    // The count stops the loop at six, the size of the party table.
    for (int index = 0; index < 256 && m_party.count < 6; ++index) {
        // A held member stays in the party but gets no row, so OnLeave can never be given one.
        if (index == m_nPlayer || !roster.MatchesFilter(index, CharFilterPlayerParty)
            || (roster.Record(index).Flags & kHeldFlags))
            continue;
        m_wndParty.AddString(roster.GetName(index));
        m_party.Push(index);
    }
}

BOOL CHouseMemchanPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    if (CGame* game = Game(); game && game->m_pTowns) game->m_pTowns->RedrawTownView(1);
    FillResidents();
    FillParty();
    return 1;
}

// Callers must read the old party before they touch the roster; the new one is read here, and the
// window manager needs both. The game is used untested, so callers check it first.
void CHouseMemchanPage::FollowParty(const int before[6])
{
    CGame* game = Game();
    PartyRecord after;
    game->m_pRoster->GetPlayerParty(after);
    if (CWindowManager* manager = Manager())
        manager->ReassignStatusWindows(before, after.Members, manager->m_windows[WND_TOWN_FACILITY]);
}

void CHouseMemchanPage::OnJoin()
{
    CGame* game = Game();
    const int resident = m_residents.selectedId;
    if (!game || m_nPlayer < 0 || resident < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    if (roster.Record(resident).Age < kAdultAge) {
        ShowInfoBox("16歲之前不能成為伙伴。", "確定");
        return;
    }
    // Both refusals come before the first write, so a refused resident leaves the roster as it
    // was.
    if (roster.CountPartyMembers(m_nPlayer) >= 6) {
        ShowPartyFull();
        return;
    }
    PartyRecord before;
    roster.GetPlayerParty(before);
    roster.SetLodging(resident, LodgingTown);
    roster.SetActivity(resident, ActivityIdle, -1);
    roster.SetPartyLink(resident, m_nPlayer);
    // The player's own link is set to 999 on each join, even when companions were there already;
    // OnLeave sets it back to -1 once the player is alone.
    roster.SetPartyLink(m_nPlayer, 999);
    roster.RefitFormation();
    RemoveChosenRow(m_wndResidents, m_residents);
    FillParty();
    FollowParty(before.Members);
}

void CHouseMemchanPage::OnLeave()
{
    CGame* game = Game();
    const int member = m_party.selectedId;
    if (!game || m_nPlayer < 0 || member < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord before;
    roster.GetPlayerParty(before);
    roster.SetLodging(member, LodgingPlayerHouse);
    roster.SetActivity(member, ActivityAtHome, -1);
    roster.SetPartyLink(member, -1);
    // Counted after the member's link is cleared: a party of two comes to 1 here and the player's
    // link goes too, a party of three comes to 2 and keeps it.
    if (roster.CountPartyMembers(m_nPlayer) == 1) roster.SetPartyLink(m_nPlayer, -1);
    roster.RefitFormation();
    RemoveChosenRow(m_wndParty, m_party);
    FillResidents();
    FollowParty(before.Members);
    // Comes last, so the count of residents includes the one who has just moved in.
    ComplainOfCrowding();
}

void CHouseMemchanPage::ComplainOfCrowding()
{
    const CCharRoster& roster = *Game()->m_pRoster;
    const int excess = roster.CountHouseResidents() - roster.GetHouseRoomCapacity(m_nPlayer);
    if (excess < 1) return;
    // One voice is enough: the resident with the lowest index speaks and the loop ends.
    for (int index = 0; index < 256; ++index) {
        if (!roster.IsHouseResident(index)) continue;
        // Seven residents in a house for five give an excess of 2 and row 1; an excess of 3 or
        // more stays on row 2, the last of the table.
        const int row = excess >= 3 ? 2 : excess - 1;
        ShowMessage(kCrowdingLines[row][roster.Record(index).Sex != 0 ? 1 : 0], roster.GetName(index));
        return;
    }
}

BOOL CHouseMemchanPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kResidentList && code == LBN_SELCHANGE) {
        m_residents.Select(m_wndResidents.GetCurSel());
        return 1;
    }
    if (id == kPartyList && code == LBN_SELCHANGE) {
        m_party.Select(m_wndParty.GetCurSel());
        return 1;
    }
    if ((id == kJoin && code == BN_CLICKED) || (id == kResidentList && code == LBN_DBLCLK)) {
        OnJoin();
        return 1;
    }
    if ((id == kLeave && code == BN_CLICKED) || (id == kPartyList && code == LBN_DBLCLK)) {
        OnLeave();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
