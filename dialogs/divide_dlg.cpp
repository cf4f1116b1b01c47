#include "dialogs/divide_dlg.h"

#include <initializer_list>

#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CDivideDlg, CBaseDlg)

namespace {

constexpr int kList = 1071;
constexpr int kNotTakingPart = 1012;

}  // namespace

CDivideDlg::CDivideDlg() { Screen().SetMode(ModeDividingLoot); }

// Back to the mode before, unless the frame has left the share-out's mode
// already (the game ending closes the dialog after it changed the mode).
CDivideDlg::~CDivideDlg()
{
    if (Screen().GetMode() == ModeDividingLoot) Screen().SetMode(-1);
}

void CDivideDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

bool CDivideDlg::CardGameOpen() const
{
    CWindowManager* manager = Manager();
    return manager && manager->GetOpenWindow(WND_BLACKJACK);
}

void CDivideDlg::InitContents()
{
    m_wndList.ResetContent();
    m_Share.m_nSelectedId = -1;
    CGame* game = GetGame();
    if (!game || !game->m_pWorld || !game->m_pItems) return;
    const CWorld& world = *game->m_pWorld;
    for (int slot = 0; slot < 256; ++slot) {
        ItemRecord item;
        world.GetWonItem(item, slot);
        if (item.Id == -1) continue;
        CString name;
        game->m_pItems->FormatItemName(name, item);
        m_wndList.AddString(name);
    }
    // A second claim waits for the card game being played.
    const BOOL free = CardGameOpen() ? 0 : 1;
    for (int id : {static_cast<int>(IDOK), kNotTakingPart})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(free);
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(free && !world.DivisionRequired);
}

int CDivideDlg::Refresh(unsigned)
{
    InitContents();
    return 1;
}

void CDivideDlg::OnSelChangeItem()
{
    const int row = m_wndList.GetCurSel();
    if (row < 0) return;
    CString text;
    m_wndList.GetText(row, text);
    m_Share.SelectByName(text);
}

// A button with an item chosen shares it out; the list is then refilled
// and nothing is chosen, so the dialog stays open after the last item until
// the next button closes it.
void CDivideDlg::OnOK()
{
    if (CardGameOpen()) return;
    if (m_Share.m_nSelectedId == -1) {
        CloseWhenPoolEmpty();
        return;
    }
    if (m_Share.Claim()) {
        if (CWindowManager* manager = Manager()) manager->OpenWindow(WND_BLACKJACK, nullptr);
    }
    InitContents();
}

void CDivideDlg::OnNotTakingPart()
{
    if (CardGameOpen()) return;
    if (m_Share.m_nSelectedId == -1) {
        CloseWhenPoolEmpty();
        return;
    }
    m_Share.StayOut();
    InitContents();
}

void CDivideDlg::CloseWhenPoolEmpty()
{
    if (CLootShare::FinishIfPoolEmpty()) CBaseDlg::OnOK();
}

void CDivideDlg::OnCancel()
{
    const CGame* game = GetGame();
    if (CardGameOpen() || (game && game->m_pWorld && game->m_pWorld->DivisionRequired)) return;
    CBaseDlg::OnCancel();
}

void CDivideDlg::OnClose() { OnCancel(); }

BOOL CDivideDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_SELCHANGE) {
        OnSelChangeItem();
        return 1;
    }
    if (LOWORD(wParam) == kNotTakingPart && HIWORD(wParam) == BN_CLICKED) {
        OnNotTakingPart();
        return 1;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}
