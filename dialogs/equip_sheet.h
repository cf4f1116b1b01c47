// CEquipSheet: the party's equipment, one page per member captioned with the
// member's name (the leader first), rebuilt when the party changes; with the
// test mode's item picker on, the store page "立方體" follows them.
// CEquipPage: what the member wears in the five positions and what it could
// wear instead; only the player's own page (position 0) can change it.
#pragma once

#include "dialogs/test_tools.h"
#include "platform/controls.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_sheet.h"

class CEquipPage : public CBasePage {
public:
    CEquipPage();

    platform::BOOL OnSetActive() override;
    void SetCaption(const char* text);
    void OnAutoEquip();
    void OnRemoveAll();
    void OnExplain();
    void OnSelChangeSlot(int position);
    void OnDropDownSlot(int position);

    // The position (EquipPosition) of a list's control id; -1 for another id.
    static int PositionOfList(int id);

    int m_nCharacter = -1;
    int Editable = 0;
    // Per position: the list's entries, each the carried slot shown (-1 for
    // "沒有裝備"), and their count.
    int m_nEntries[5] = {};
    int m_nSlots[5][17] = {};
    int m_bTouched[5] = {};

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void Append(int position, int slot);
    CComboBox* List(int position) const;
    void TouchOnly(int position);
};

class CEquipSheet : public CBaseSheet {
    DECLARE_DYNCREATE(CEquipSheet)

public:
    CEquipSheet();
    ~CEquipSheet() override;

    int Setup(CWndLayout* layout, int row, int startPage) override;
    int Refresh(unsigned mask) override;
    // A page for every member of the player's party that has none yet.
    void BuildMemberPages();

    CEquipPage* m_pages[6] = {};
    CDebugGiveTake m_giveTakePage;
    int m_bGiveTakeShown = 0;
};
