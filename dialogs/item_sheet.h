// CItemSheet: using, explaining and throwing away carried items. Outside
// battle a page per party member, whose items any member may be given as
// far as the owner's goodwill allows; in battle the player's page alone,
// which writes the battle's command for the tick to carry out.
// CItemPage: the member's items, the targets and the three buttons.
#pragma once

#include "dialogs/item_use_rules.h"
#include "dialogs/member_pages.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_sheet.h"

class CItemPage : public CMemberPage {
public:
    CItemPage();

    platform::BOOL OnSetActive() override;
    void ResetLists();
    void FillItemList();
    void FillFieldTargets();
    void FillBattleTargets();
    void OnSelChangeItem();
    void OnExplain();
    void OnSelChangeTarget();
    void OnDiscard();
    void OnOK() override;

    // The carried slot shown in each row of the item list (-1 empty).
    int m_nItemRows[16];
    int m_nItemRowCount = 0;
    int m_nSelectedSlot = -1;
    ListedItemCounts m_Listed;
    SheetTargets m_Targets;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CListBox* ItemList() const;
    CListBox* TargetList() const;
    void OnBattleOK();
    void Refill();
};

class CItemSheet : public CBaseSheet {
    DECLARE_DYNCREATE(CItemSheet)

public:
    ~CItemSheet() override;

    int Setup(CWndLayout* layout, int row, int startPage) override;
    int Refresh(unsigned mask) override;
    void BuildMemberPages();
    // The player's page alone, captioned with his name.
    void BuildBattlePage();
    // In battle the command is emptied and the battle's menu command
    // released before the sheet closes.
    void OnCloseButton();

    CMemberPage* m_pages[6] = {};

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // A page of this sheet's kind.
    virtual CMemberPage* NewPage() const;
};
