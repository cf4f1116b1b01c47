/*
 * Edits the party's lock opener and key settings as copies in m_nOpener, m_nKeysFirst and
 * m_nUseKeys; only OnOK writes to the roster. InitContents serves both the opening and a party
 * change: Refresh raises m_nRefreshing so that the copies are not read again and unsaved choices
 * survive. The opener is remembered as a roster index rather than a row, so it can be found again
 * when members have moved. List rows match positions in party.Members, which the filling,
 * selecting and looking up all rely on.
 */
#include "dialogs/key_dlg.h"

#include <initializer_list>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CKeyDlg, CBaseDlg)

namespace {

// These four ids must stay consecutive and in this order, because InitContents clears the buttons
// by looping from the first to the last.
constexpr int kSkillFirst = 1042;
constexpr int kKeysFirst = 1043;
constexpr int kUseKeys = 1044;
constexpr int kNoKeys = 1045;
constexpr int kOpenerList = 1046;
constexpr int kUseKeysValue = 2;
constexpr int kNoKeysValue = 3;

}  // namespace

void CKeyDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kOpenerList, m_wndOpener);
}

void CKeyDlg::EnableKeyChoice(bool enable)
{
    for (int id : {kUseKeys, kNoKeys})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable ? 1 : 0);
}

void CKeyDlg::InitContents()
{
    for (int id = kSkillFirst; id <= kNoKeys; ++id) CheckDlgButton(id, 0);
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    PartyRecord party;
    game->m_pRoster->GetPlayerParty(party);
    // The flag works once: it is cleared here, so a later ordinary call reads the party's settings
    // again.
    if (m_nRefreshing) {
        m_nRefreshing = 0;
    } else {
        m_nOpener = party.LockOpener;
        m_nKeysFirst = party.KeysFirst;
        m_nUseKeys = party.UseKeys;
    }
    if (m_nKeysFirst != 0) {
        CheckDlgButton(kKeysFirst, 1);
        // Trying keys first implies using them, so the choice between using and not using is
        // locked.
        EnableKeyChoice(false);
    } else {
        CheckDlgButton(kSkillFirst, 1);
        EnableKeyChoice(true);
    }
    // Any value other than 3 shows as using keys.
    CheckDlgButton(m_nUseKeys == kNoKeysValue ? kNoKeys : kUseKeys, 1);
    FillOpenerList();
    SelectOpener();
}

int CKeyDlg::Refresh(unsigned mask)
{
    if (!(mask & UPDATE_PARTY_CHANGED)) return 0;
    // Must be set before InitContents, which would otherwise overwrite the player's choices with
    // the stored ones.
    m_nRefreshing = 1;
    InitContents();
    return 1;
}

void CKeyDlg::FillOpenerList()
{
    m_wndOpener.ResetContent();
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    PartyRecord party;
    game->m_pRoster->GetPlayerParty(party);
    // Filled without gaps from position 0, so that row 2 is party.Members[2].
    for (int i = 0; i < party.MemberCount && i < 6; ++i) AddMemberName(party.Members[i]);
}

void CKeyDlg::AddMemberName(int index)
{
    CString name;
    name.Format("%s", static_cast<const char*>(GetGame()->m_pRoster->GetName(index)));
    m_wndOpener.AddString(name);
}

void CKeyDlg::SelectOpener()
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    PartyRecord party;
    game->m_pRoster->GetPlayerParty(party);
    int row = 0;  // the leader when the opener is nobody or has left
    // Only the shown row falls back to the leader; m_nOpener keeps its value. An opener at
    // position 3 gives row 3.
    for (int i = 0; i < party.MemberCount && i < 6; ++i)
        if (m_nOpener != -1 && party.Members[i] == m_nOpener) row = i;
    m_wndOpener.SetCurSel(row);
}

int CKeyDlg::MemberAt(int row) const
{
    CGame* game = GetGame();
    // An empty selection arrives as a negative row and gives -1, meaning no opener.
    if (!game || !game->m_pRoster || row < 0 || row >= 6) return -1;
    PartyRecord party;
    game->m_pRoster->GetPlayerParty(party);
    return row < party.MemberCount ? party.Members[row] : -1;
}

void CKeyDlg::OnKeysFirst()
{
    m_nKeysFirst = 1;
    CheckDlgButton(kUseKeys, 1);
    CheckDlgButton(kNoKeys, 0);
    // Checking the buttons by code does not set the value, so it is set here to agree with what is
    // shown.
    m_nUseKeys = kUseKeysValue;
    EnableKeyChoice(false);
}

void CKeyDlg::OnSkillFirst()
{
    // An earlier choice of no keys does not come back: after keys first and then skill first,
    // m_nUseKeys is still 2.
    m_nKeysFirst = 0;
    EnableKeyChoice(true);
}

void CKeyDlg::OnUseKeys() { m_nUseKeys = kUseKeysValue; }

void CKeyDlg::OnNoKeys() { m_nUseKeys = kNoKeysValue; }

void CKeyDlg::OnSelChangeOpener() { m_nOpener = MemberAt(m_wndOpener.GetCurSel()); }

void CKeyDlg::OnOK()
{
    CGame* game = GetGame();
    if (game && game->m_pRoster) {
        game->m_pRoster->SetKeySettings(m_nUseKeys, m_nKeysFirst);
        // Read from the list and not from m_nOpener, because SelectOpener may be showing the
        // leader while m_nOpener still names someone who has left.
        game->m_pRoster->SetLockOpener(MemberAt(m_wndOpener.GetCurSel()));
    }
    CBaseDlg::OnOK();
}

BOOL CKeyDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kOpenerList && code == CBN_SELCHANGE) {
        OnSelChangeOpener();
        return 1;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kKeysFirst: OnKeysFirst(); return 1;
        case kSkillFirst: OnSkillFirst(); return 1;
        case kUseKeys: OnUseKeys(); return 1;
        case kNoKeys: OnNoKeys(); return 1;
        default: break;
        }
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}
