/*
 * Edits the battle settings on working copies, so the battle changes only when the player
 * confirms. OnInitDialog reads the current values and sets up the controls. OnCommand then tracks
 * the flag buttons in the members, while OnOK reads the sliders directly and passes all five
 * settings to the battle, along with the countdown derived from the input time.
 */
#include "battle/ui/battle_setting_dlg.h"

#include <initializer_list>

#include "battle/battle.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr UINT kTemplate = 184;
constexpr int kDialogueOn = 1041;
constexpr int kDialogueOff = 1042;
constexpr int kAnimationOn = 1043;
constexpr int kAnimationOff = 1044;
constexpr int kDamageOn = 1046;
constexpr int kDamageOff = 1047;
constexpr int kDialogueSpeed = 1066;
constexpr int kInputTime = 1069;
constexpr int kNoTimeLimit = 999;

int Flag(int value) { return value == 0 ? 0 : 1; }
// Values from 0 to 10 pass unchanged and the rest become 5, so -1 and 11 both give 5.
int Speed(int value) { return value >= 0 && value <= 10 ? value : 5; }

}  // namespace

CBattleSettingDlg::CBattleSettingDlg(CBattle& battle, CWnd* parent) : CDialog(kTemplate, parent), m_battle(battle) {}

void CBattleSettingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kInputTime, m_sldInputTime);
    DDX_Control(pDX, kDialogueSpeed, m_sldDialogueSpeed);
}

BOOL CBattleSettingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A damaged saved game may hold anything: a flag shows as on, a speed
    // as the middle.
    m_nAnimationOn = Flag(m_battle.GetAnimationOn());
    m_nShowDamage = Flag(m_battle.GetShowDamage());
    m_nDialogueOn = Flag(m_battle.GetDialogueOn());
    m_nDialogueSpeed = Speed(m_battle.GetDialogueSpeed());
    m_nInputTime = Speed(m_battle.GetInputTime());
    // All six buttons are cleared first, so that each on/off pair ends with exactly one checked.
    for (int id : {kDialogueOn, kDialogueOff, kAnimationOn, kAnimationOff, kDamageOn, kDamageOff}) CheckDlgButton(id, 0);
    CheckDlgButton(m_nAnimationOn ? kAnimationOn : kAnimationOff, 1);
    CheckDlgButton(m_nShowDamage ? kDamageOn : kDamageOff, 1);
    CheckDlgButton(m_nDialogueOn ? kDialogueOn : kDialogueOff, 1);
    for (CSliderCtrl* slider : {&m_sldDialogueSpeed, &m_sldInputTime}) {
        // The range precedes SetPos because a trackbar limits its position to its range.
        slider->SetRange(0, 10, 0);
        slider->SetLineSize(1);
        slider->SetPageSize(1);
    }
    m_sldDialogueSpeed.SetPos(m_nDialogueSpeed);
    m_sldInputTime.SetPos(m_nInputTime);
    return 1;
}

BOOL CBattleSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case kDialogueOn: m_nDialogueOn = 1; return 1;
        case kDialogueOff: m_nDialogueOn = 0; return 1;
        case kAnimationOn: m_nAnimationOn = 1; return 1;
        case kAnimationOff: m_nAnimationOn = 0; return 1;
        case kDamageOn: m_nShowDamage = 1; return 1;
        case kDamageOff: m_nShowDamage = 0; return 1;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CBattleSettingDlg::OnOK()
{
    m_battle.SetAnimationOn(m_nAnimationOn);
    m_battle.SetShowDamage(m_nShowDamage);
    m_battle.SetDialogueOn(m_nDialogueOn);
    // Slider moves aren't tracked in m_nDialogueSpeed or m_nInputTime, which still hold the
    // opening values here.
    m_battle.SetDialogueSpeed(m_sldDialogueSpeed.GetPos());
    const int inputTime = m_sldInputTime.GetPos();
    m_battle.SetInputTime(inputTime);
    // A higher setting leaves less time: 1 gives 90, 5 gives 50 and 10 gives 0. Setting 0 would
    // give 100 by this formula, but stands for no limit and gives 999.
    m_battle.InputCountdown = inputTime == 0 ? kNoTimeLimit : (10 - inputTime) * 10;
    EndDialog(IDOK);
}
