// CSaveConfirmDlg: "要保存現在的狀況嗎？" (template 116) before something
// that would lose the world's state: quitting, retiring, loading another
// game. m_nResult: 1 after "是", 0 after "否", -1 after "取消", Escape or
// the close box.
#pragma once

#include "platform/dialog.h"
#include "platform/win_types.h"

class CSaveConfirmDlg : public CDialog {
public:
    // parent: null for the main window.
    explicit CSaveConfirmDlg(CWnd* parent = nullptr);

    int m_nResult = -1;

protected:
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
