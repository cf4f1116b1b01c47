/*
 * Runs the temple's revival list and its donation form. The revival page rebuilds its list from
 * the party at each activation, keeping list rows and roster indices in step so that a chosen row
 * leads to the right companion. The donation page keeps an amount between 1 and 10000, fed by the
 * edit and spin controls, and hands it to the roster. The outcome of both deeds is left to the
 * roster; the pages refresh their display afterwards.
 */
#include "dialogs/shop_temple_pages.h"

#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr int kDeadList = 1000;
constexpr int kAmountEdit = 1011;
constexpr int kDonate = 1030;
constexpr int kAmountUpDown = 1067;
constexpr int kSmallestGift = 1;
constexpr int kLargestGift = 10000;
constexpr int kUsualGift = 1000;
constexpr int kThanksEffect = 857;

}  // namespace

CShopCurePage::CShopCurePage() : CFacilityPage(145) { m_rows.Clear(); }

void CShopCurePage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kDeadList, m_wndList);
}

BOOL CShopCurePage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_wndList.ResetContent();
    m_rows.Clear();
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return 1;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetParty(party, m_nPlayer);
    // The leader is never listed, even when dead.
    for (int i = 1; i < party.MemberCount && m_rows.count < 6; ++i) {
        // The index starts at 1 to pass over the leader in slot 0. Negative members are skipped
        // before their record is read.
        const int member = party.Members[i];
        if (member < 0 || !(roster.Record(member).Flags & CharFlagDead)) continue;
        CString row;
        row.Format("%s", static_cast<const char*>(roster.GetName(member)));
        m_wndList.AddString(row);
        // Pushed right after its row is added, because OnRowChosen uses the list's index to find
        // the id in m_rows.
        m_rows.Push(member);
    }
    ShowGold();
    return 1;
}

void CShopCurePage::OnRowChosen() { m_rows.Select(m_wndList.GetCurSel()); }

// Without a chosen row nothing happens. Calling OnSetActive again rebuilds the list, so a
// companion no longer flagged dead drops out, and shows the gold as it now stands.
void CShopCurePage::OnOK()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0) return;
    game->m_pRoster->ReviveAtTemple(m_nTown, m_rows.selectedId);
    OnSetActive();
    CFacilityPage::OnOK();
}

CShopDonatePage::CShopDonatePage() : CFacilityPage(146) {}

void CShopDonatePage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kAmountUpDown, m_wndAmount);
}

BOOL CShopDonatePage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    // The range has to come before the position: a spin control clamps its position to its range,
    // and the default range would not admit 1000.
    m_wndAmount.SetRange(kSmallestGift, kLargestGift);
    m_wndAmount.SetPos(m_nAmount);
    ShowGold();
    return 1;
}

void CShopDonatePage::OnAmountChanged()
{
    if (!IsWindowVisible()) return;
    bool number = false;
    m_nAmount = ReadTypedNumber(kAmountEdit, m_wndAmount, kSmallestGift, kLargestGift, kUsualGift,
                                "可捐獻的金額是%dG到%dG。", number);
    if (number) ShowGold();
}

// Reads the spin control before giving, while the donate button uses the m_nAmount already stored;
// only this way shows the gold again afterwards.
void CShopDonatePage::OnOK()
{
    m_nAmount = m_wndAmount.GetPos();
    OnDonate();
    ShowGold();
}

void CShopDonatePage::OnDonate()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    // The sound and the thanks follow only when the roster reports that the donation went through.
    if (game->m_pRoster->Donate(m_nTown, m_nPlayer, static_cast<unsigned>(m_nAmount))) {
        PlayGameEffect(kThanksEffect);
        ShowMessage("謝謝。", "僧侶");
    }
}

BOOL CShopDonatePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kAmountEdit && HIWORD(wParam) == EN_CHANGE) {
        OnAmountChanged();
        return 1;
    }
    if (LOWORD(wParam) == kDonate && HIWORD(wParam) == BN_CLICKED) {
        OnDonate();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}
