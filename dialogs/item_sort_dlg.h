// CItemSortDlg: "整理道具" (template 225), where the player makes room in a
// full bag by using or throwing away carried items. Whoever is about to hand
// the player an item runs it modally and then looks for a free slot again;
// the dialog itself never checks whether room was made.
#pragma once

#include "platform/dialog.h"
#include "platform/win_types.h"

class CItemSortDlg : public CDialog {
public:
    static constexpr int kItemRows = 16;
    static constexpr int kTargetRows = 6;

    explicit CItemSortDlg(CWnd* parent = nullptr);

    // The owner's carried items, in slot order; the party's members, in
    // party order.
    void FillItemList();
    void FillTargetList();
    void OnSelChangeItem();
    void OnSelChangeTarget();
    // The selected item's explanation popup.
    void OnExplain();
    // The selected item thrown away (asked first, except during training).
    void OnDiscard();
    // The selected item used on the selected target (-1 none); used up on
    // success.
    void OnUse();

    int m_nOwner = -1;            // the player when the dialog was (re)built
    int m_ItemRows[kItemRows];    // carried slot per row, -1 empty
    int m_nItemCount = 0;
    int m_nItem = -1;             // the selected carried slot
    int m_TargetRows[kTargetRows];  // roster index per row, -1 empty
    int m_nTargetCount = 0;
    int m_nTarget = -1;           // the selected target

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // Rows, counts and selections cleared, the owner taken again, both
    // lists emptied and filled.
    void Rebuild();
    CListBox* List(int id) const;
};
