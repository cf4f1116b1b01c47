// CMagicSheet: casting the spells of the magic media the members carry, the
// item sheet's twin: a page per member outside battle, the player's page
// alone in battle. CMagicPage: the member's spells with what they cost here,
// the targets, casting and the explanation.
#pragma once

#include "dialogs/item_sheet.h"
#include "dialogs/member_pages.h"
#include "platform/object.h"
#include "platform/win_types.h"

class CMagicPage : public CMemberPage {
public:
    CMagicPage();

    platform::BOOL OnSetActive() override;
    void ResetLists();
    void FillSpellList();
    void OnSelChangeSpell();
    void OnExplain();
    void OnSelChangeTarget();
    void OnOK() override;

    // The carried slot of each row of the spell list (-1 empty).
    int m_nSpellRows[16];
    int m_nSpellRowCount = 0;
    int m_nSelectedSlot = -1;
    SheetTargets m_Targets;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CListBox* SpellList() const;
    CListBox* TargetList() const;
    void OnBattleOK();
};

class CMagicSheet : public CItemSheet {
    DECLARE_DYNCREATE(CMagicSheet)

protected:
    CMemberPage* NewPage() const override;
};
