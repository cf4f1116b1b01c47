// CShoutSheet: the player's character shouts an order (window row
// WND_SHOUT): a page for everyone ("全員") and one per companion standing in
// the player's formation. CShoutPage: the six orders and, for the two that
// need one, a target; "決定" writes the battle's command record, which the
// battle tick carries out before it closes the sheet.
#pragma once

#include "battle/ui/battle_command_dlg.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_sheet.h"

class CShoutPage : public CBasePage {
public:
    static constexpr int kOrderRows = 16;

    CShoutPage();

    platform::BOOL OnSetActive() override;
    void SetCaption(const char* text);
    void SetCharIndex(int id) { m_nCharIndex = id; }
    void ResetLists();
    void FillOrderList();
    void FillTargetList();
    void OnSelChangeOrder();
    void OnSelChangeTarget();
    void OnOK() override;

    // The roster index of the addressee, or PARTICIPANT_SCENE for everyone.
    int m_nCharIndex = -1;
    int m_Orders[kOrderRows];
    int m_nOrderCount = 0;
    int m_nOrder = -1;
    BattleTargetRows m_Targets;
    int m_nTarget = -1;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CListBox* OrderList() const;
    CListBox* TargetList() const;
};

class CShoutSheet : public CBaseSheet {
    DECLARE_DYNCREATE(CShoutSheet)

public:
    CShoutSheet();
    ~CShoutSheet() override;

    int Setup(CWndLayout* layout, int row, int startPage) override;
    // "關閉": an empty command, then the sheet's row closes.
    void OnCloseButton();

    CShoutPage* m_pages[6] = {};
    CShoutPage* m_pEveryone = nullptr;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
