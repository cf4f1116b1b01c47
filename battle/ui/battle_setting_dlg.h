// CBattleSettingDlg: the five battle settings (template 184), run modally
// on the caller's stack: speech, animation and damage numbers on or off,
// the speed of speech and the time the player has for a command.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/win_types.h"

class CBattle;

class CBattleSettingDlg : public CDialog {
public:
    explicit CBattleSettingDlg(CBattle& battle, CWnd* parent = nullptr);

    CSliderCtrl m_sldInputTime;
    CSliderCtrl m_sldDialogueSpeed;
    int m_nAnimationOn = 1;
    int m_nShowDamage = 1;
    int m_nDialogueOn = 1;
    int m_nDialogueSpeed = 5;
    int m_nInputTime = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CBattle& m_battle;
};
