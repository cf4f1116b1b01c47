// CKeyDlg: who of the party opens locked doors and boxes in dungeons, and
// whether keys are tried before the opener's skill (row WND_KEY, template
// 174). A party change while it is open refills the list but keeps the
// player's unsaved choices.
#pragma once

#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CKeyDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CKeyDlg)

public:
    void InitContents() override;
    int Refresh(unsigned mask) override;

    void OnKeysFirst();
    void OnSkillFirst();
    void OnUseKeys();
    void OnNoKeys();
    void OnSelChangeOpener();
    void OnOK() override;

    void FillOpenerList();
    void AddMemberName(int index);
    void SelectOpener();

    int m_nOpener = -1;     // roster index
    int m_nKeysFirst = 0;   // 1 keys are tried first, 0 the skill first
    int m_nUseKeys = 2;     // 2 use keys, 3 don't
    int m_nRefreshing = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The party member at a row of the list; -1 outside the party.
    int MemberAt(int row) const;
    void EnableKeyChoice(bool enable);

    CComboBox m_wndOpener;
};
