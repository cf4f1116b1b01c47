// CGiveSheet: handing items and gold to the followers and asking for theirs,
// a page per follower (the player has none). The window manager never
// refreshes it and closes it when the party changes.
// CGivePage: the player's items on the left, the follower's on the right;
// the last list chosen decides whether the button gives or asks.
// CGoldAmountDlg: how much gold to give, 1 to 10,000.
#pragma once

#include "dialogs/member_pages.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_sheet.h"

class CGoldAmountDlg : public CDialog {
public:
    explicit CGoldAmountDlg(CWnd* parent = nullptr);

    void OnChangeAmount();

    int m_nPlayer = -1;
    int m_nAmount = 1000;
    CSpinButtonCtrl m_wndUpDown;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void ShowGold();
};

class CGivePage : public CMemberPage {
public:
    CGivePage();

    platform::BOOL OnSetActive() override;
    void OnSelChangePlayerItem();
    void OnSelChangeMemberItem();
    void OnExplainPlayerItem();
    void OnExplainMemberItem();
    void OnHandOver();
    void OnGiveGold();

    enum Direction : int { Give = 0, Take = 1 };
    int m_nDirection = Give;
    int m_nPlayer = -1;
    // The carried slot of each row of the two lists (-1 empty).
    int m_nPlayerRows[16];
    int m_nMemberRows[16];
    int m_nPlayerRowCount = 0;
    int m_nMemberRowCount = 0;
    int m_nPlayerSlot = -1;
    int m_nMemberSlot = -1;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CListBox* List(int id) const;
    // The character's carried items into the list, their slots into rows.
    int FillList(int id, int character, int (&rows)[16]);
};

class CGiveSheet : public CBaseSheet {
    DECLARE_DYNCREATE(CGiveSheet)

public:
    ~CGiveSheet() override;

    int Setup(CWndLayout* layout, int row, int startPage) override;
    void BuildMemberPages();

    CMemberPage* m_pages[6] = {};
};
