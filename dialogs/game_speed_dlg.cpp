/*
 * Converts between the slider's position and the game speed, which run in opposite directions:
 * OnInitDialog shows 10 minus the speed, and OnOK alone stores 10 minus the position.
 */
#include "dialogs/game_speed_dlg.h"

#include "game/screen.h"

using namespace platform;

namespace {

constexpr UINT kTemplate = 452;
constexpr int kSlider = 1071;
constexpr int kSlowest = 10;
constexpr int kDefaultSpeed = 5;

}  // namespace

CGameSpeedDlg::CGameSpeedDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

void CGameSpeedDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSlider, m_wndSlider);
}

BOOL CGameSpeedDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nSpeed = Screen().GetGameSpeed();
    // A stored value outside 0-10 is replaced by 5.
    if (m_nSpeed < 0 || m_nSpeed > kSlowest) m_nSpeed = kDefaultSpeed;
    m_wndSlider.SetRange(1, kSlowest, 0);
    m_wndSlider.SetLineSize(1);
    m_wndSlider.SetPageSize(1);
    m_wndSlider.SetPos(kSlowest - m_nSpeed);
    return 1;
}

void CGameSpeedDlg::OnOK()
{
    // Positions 1 to 10 give speeds 9 down to 0.
    Screen().SetGameSpeed(kSlowest - m_wndSlider.GetPos());
    CDialog::OnOK();
}
