// CCharTypeDlg: the choice of the adventurer the player takes over (window
// row WND_CHAR_TYPE, template 180). The roster is narrowed by age, sex, kind
// and nation, ordered by one of four keys and browsed one adventurer at a
// time beside the detailed-status popup; OK makes the one on show the player.
#pragma once

#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

// One candidate of the list.
struct CharTypeEntry {
    int Index;        // roster index, -1 none
    int Nation;
    int MaxHP;
    int MaxMP;
    int Familiarity;  // toward the previous player, as signed; -1 never met or none
};

enum CharTypeSortKey : int {
    CharTypeSortNation = 0,
    CharTypeSortHP = 1,
    CharTypeSortMP = 2,
    CharTypeSortRelation = 3,
};

class CCharTypeDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CCharTypeDlg)

public:
    static constexpr int kFilterCount = 11;

    CCharTypeDlg();
    ~CCharTypeDlg() override;

    // The list from the roster with the current filters, sorted; the first
    // candidate shown, or the empty list's message.
    void RebuildList();
    // 1 when the slot passes every rule of the dialog.
    int MatchesFilters(int index) const;
    // Orders the candidates by the sort key; equal keys keep roster order.
    void SortList();
    void ShowCandidate(int index);

    CharTypeEntry Candidates[256];
    int CandidateCount = 0;
    int SortKey = CharTypeSortRelation;
    int Position = 0;
    int Filters[kFilterCount] = {};
    CWnd* StatusPopup = nullptr;

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    // The choice has no cancel: Escape keeps the dialog open.
    void OnCancel() override {}

private:
    void Browse(int step);
    void SetSortKey(int key);
};
