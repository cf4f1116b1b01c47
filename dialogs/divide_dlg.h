// CDivideDlg: "分配道具" (row WND_DIVIDE, template 172), the sharing out of
// the won items. For the chosen item the player claims it ("決定"; the
// followers who could use it then play the card game for it) or stays out
// ("不參加"; a follower gets it). The frame stands in ModeDividingLoot while
// the dialog lives. It closes on a button once the pool is empty, or on
// "取消" unless the game requires the share-out; its buttons rest while a
// card game is being played.
#pragma once

#include "dialogs/loot_share.h"
#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CDivideDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CDivideDlg)

public:
    CDivideDlg();
    ~CDivideDlg() override;

    // The pool's items listed, the selection cleared, the buttons enabled
    // as the share-out and the card game allow.
    void InitContents() override;
    int Refresh(unsigned mask) override;
    void OnSelChangeItem();
    void OnOK() override;
    void OnNotTakingPart();
    void OnCancel() override;

    CLootShare m_Share;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnClose() override;

private:
    bool CardGameOpen() const;
    // Closes the dialog once the pool is empty.
    void CloseWhenPoolEmpty();

    CListBox m_wndList;
};
