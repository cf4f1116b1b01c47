/*
 * Asks for a number of hours and starts a timed rest in the dungeon. m_nHours carries the choice:
 * it starts from the hours the dungeon remembers, follows the edit field, and is stored back by
 * OnRest when the rest begins.
 */
#include "dialogs/rest_dlg.h"

#include "adventure/dungeon.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CRestDlg, CBaseDlg)

namespace {

constexpr int kUpDown = 1067;
constexpr int kHoursEdit = 1075;
constexpr int kRestButton = 1055;
constexpr int kFewestHours = 1;
constexpr int kMostHours = 8;
constexpr int kStepsPerHour = 120;

}  // namespace

CRestDlg::CRestDlg() { InitContents(); }

void CRestDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kUpDown, m_wndUpDown);
}

void CRestDlg::InitContents()
{
    CGame* game = GetGame();
    m_nHours = game && game->m_pDungeon ? game->m_pDungeon->GetRestHours() : kFewestHours;
    // A remembered value outside 1 to 8 falls back to 1, so the up-down control starts within its
    // range.
    if (m_nHours < kFewestHours || m_nHours > kMostHours) m_nHours = kFewestHours;
}

BOOL CRestDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_wndUpDown.SetRange(kFewestHours, kMostHours);
    m_wndUpDown.SetPos(m_nHours);
    return 1;
}

void CRestDlg::OnChangeHours()
{
    // The edit field also reports changes while the dialog is being set up; these must not bring
    // up the message box.
    if (!IsWindowVisible()) return;
    BOOL number = 0;
    const int value = static_cast<int>(GetDlgItemInt(kHoursEdit, &number, 1));
    // number is 0 when the text is not a number, as with an emptied field. The read is signed, so
    // "-3" arrives as -3 and fails the range test.
    if (!number || value < kFewestHours || value > kMostHours) {
        CString text;
        text.Format("可以休息的時間是%d小時到%d小時。", kFewestHours, kMostHours);
        ShowInfoBox(text, "確定");
        m_wndUpDown.SetPos(kFewestHours);
        m_nHours = kFewestHours;
        return;
    }
    m_nHours = value;
}

void CRestDlg::OnRest()
{
    CGame* game = GetGame();
    if (!game || !game->m_pDungeon) return;
    CDungeon& dungeon = *game->m_pDungeon;
    if (dungeon.IsRestForbiddenHere()) {
        ShowMessage("太危險了不能休息！", "確定");
        return;
    }
    dungeon.SetRestHours(m_nHours);
    if (Screen().GetPictureWindow()) Screen().FadeToFrame();
    // Eight hours, the longest rest, make 8 * 120 = 960 steps.
    dungeon.StartTimedCommand(CommandRest, m_nHours * kStepsPerHour);
    // The rest state's end takes the wait cursor down again.
    Screen().BeginWaitCursor();
    EndDialog(IDOK);
}

void CRestDlg::OnOK()
{
    // OK takes the hours from the up-down control, while the rest button uses what OnChangeHours
    // last stored.
    m_nHours = m_wndUpDown.GetPos();
    OnRest();
}

BOOL CRestDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kHoursEdit && HIWORD(wParam) == EN_CHANGE) {
        OnChangeHours();
        return 1;
    }
    if (LOWORD(wParam) == kRestButton && HIWORD(wParam) == BN_CLICKED) {
        OnRest();
        return 1;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}
