// The contact sheet's pages: the adventurers the player can approach (in a
// town those about its streets, in a dungeon or on the road his party,
// marked "○"), their kept detailed-status popup, and the invitation, the
// attack on the spot and the theft. The talk page is in contact_talk_page.h.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

// What the pages share: list 1000 of adventurers and the popup opened on one.
class CContactPage : public CFacilityPage {
public:
    explicit CContactPage(platform::UINT templateId);
    ~CContactPage() override;

    platform::BOOL OnSetActive() override;
    platform::BOOL OnKillActive() override;
    // The detailed status of the chosen adventurer in the popup the page keeps.
    void ShowContactDetails();

    // The adventurers the player can deal with by the frame mode, in slot
    // order: a row "○" or two blanks before the name, and the id appended.
    void FillContactList();

    // Row ids: roster indices.
    RowIdList m_rows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The list filled anew when the page is shown.
    virtual void FillList() { FillContactList(); }
    void OnRowChosen() override;
    void OnInspect() override { ShowContactDetails(); }
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The popup closed when it is still the one this page opened.
    void CloseContactPopup();
    void AddRow(int index, bool marked);

    CListBox m_wndList;

private:
    CWnd* m_pPopup = nullptr;  // compared, never used: the player may have closed it
};

// "邀伙伴入夥": an adventurer of the town asked into the party.
class CContactJoinPage : public CContactPage {
public:
    CContactJoinPage();

protected:
    void FillList() override;
    void OnOK() override;
};

// "當場襲擊": an adventurer attacked on the spot.
class CContactAttackPage : public CContactPage {
public:
    CContactAttackPage();

protected:
    void OnOK() override;
};

// "竊取": one carried item of an adventurer stolen. The rows of list 1000
// are the targets (m_rows, the chosen one m_rows.selectedId); list 1008 the
// chosen target's carried items.
class CContactStealPage : public CContactPage {
public:
    CContactStealPage();

    platform::BOOL OnSetActive() override;
    // The target's carried items into list 1008; with no target (-1) it only
    // empties the list.
    void FillItems(int target);
    void OnExplain();

    int ItemCount = 0;
    int Slot = -1;         // the chosen carried slot of the target, -1 none
    int ItemSlots[16];     // the carried slot in each row of list 1008, -1 none

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRowChosen() override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CListBox m_wndItems;
};
