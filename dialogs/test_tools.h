// The hidden test modes' tools: CTestDungeonDlg (template 455) enters any of
// the 70 dungeons, CTestItemDlg (template 192) gives a new adventurer one
// item of choice for its whole bag, and CDebugGiveTake (template 520, the
// equipment sheet's "立方體" page) throws carried items into, or takes any
// catalogue item out of, a bottomless store.
#pragma once

#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/win_types.h"
#include "shell/base_sheet.h"

class CTestDungeonDlg : public CDialog {
public:
    explicit CTestDungeonDlg(CWnd* parent = nullptr);

    void OnSelChangeList();

    int m_nChosen = -1;
    int m_nPrevious = 0;

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};

class CTestItemDlg : public CDialog {
public:
    explicit CTestItemDlg(CWnd* parent = nullptr);

    void OnChangeNumber();
    // After "決定": the bag emptied and the item given, for a catalogue
    // position 0-445; anything else gives nothing and keeps the bag.
    void GiveTo(int index) const;

    int m_nItem = -1;

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};

class CDebugGiveTake : public CBasePage {
public:
    CDebugGiveTake();

    platform::BOOL OnSetActive() override;
    void OnSelChangeOwnItem();
    void OnSelChangeStoreItem();
    void OnExplainOwnItem();
    void OnExplainStoreItem();
    void OnGive();
    void OnTake();

    CString m_strTitle;
    int m_nOwner = -1;
    int m_OwnerRows[16];
    int m_StoreRows[446];
    int m_nOwnerRowCount = 0;
    int m_nStoreRowCount = 0;
    int m_nSelectedSlot = -1;
    int m_nSelectedItem = -1;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
