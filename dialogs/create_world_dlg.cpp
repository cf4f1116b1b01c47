/*
 * Builds a world from three slider positions and lets the dialog be accepted only after that.
 * WorldCreated carries the state: opening the dialog clears it, OnCreateWorld sets it, OnOK
 * requires it and OnCancel clears it again. The player may move the sliders and build again before
 * accepting.
 */
#include "dialogs/create_world_dlg.h"

#include <initializer_list>

#include "dialogs/balance_popup_wnd.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

namespace {

constexpr int kCreate = 1039;
constexpr int kSliderIds[3] = {1066, 1069, 1070};

}  // namespace

CCreateWorldDlg::CCreateWorldDlg(CWnd* parent) : CDialog(179, parent) {}

void CCreateWorldDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSliderIds[0], OrderChaosSlider);
    DDX_Control(pDX, kSliderIds[1], GoodEvilSlider);
    DDX_Control(pDX, kSliderIds[2], WeaponMagicSlider);
}

BOOL CCreateWorldDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    WorldCreated = 0;
    // Disabled until OnCreateWorld has run, which enables it again.
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(0);
    for (CSliderCtrl* slider : {&OrderChaosSlider, &GoodEvilSlider, &WeaponMagicSlider}) {
        slider->SetRange(0, 6);
        slider->SetPageSize(1);
        slider->SetLineSize(1);
        // The middle of the range 0 to 6, so each pair starts balanced.
        slider->SetPos(3);
    }
    return 1;
}

BOOL CCreateWorldDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCreate) {
        OnCreateWorld();
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CCreateWorldDlg::OnCreateWorld()
{
    Screen().BeginWaitCursor();
    WorldCreated = 1;
    const int orderChaos = OrderChaosSlider.GetPos();
    const int goodEvil = GoodEvilSlider.GetPos();
    const int weaponMagic = WeaponMagicSlider.GetPos();
    if (CGame* game = GetGame(); game && game->m_pWorld) game->m_pWorld->CreateWorld(orderChaos, goodEvil, weaponMagic);
    if (Popup) Popup->SetMode(BalanceModeTowns);
    ShowMessage("完成創造工程了。", "確定");
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(1);
    Screen().EndWaitCursor();
}

void CCreateWorldDlg::OnOK()
{
    // Checks the flag itself and doesn't rely on the button being disabled.
    if (WorldCreated == 1) EndDialog(IDOK);
}

void CCreateWorldDlg::OnCancel()
{
    // Cleared before closing, so the flag reads 0 after a cancel even when a world had been built.
    WorldCreated = 0;
    EndDialog(IDCANCEL);
}
