// CShopMissionPage: the page "委託  " of the inn, the request board: the
// town's requests of the inn's board, their details, taking one and giving
// one up. On its first showing the player's achieved requests of the board
// are handed over, and now and then the inn master presses a hard request on
// a player who carries a famous item. CShopDarkMissionPage: the dark guild's
// board at the information broker's, the same without the plea.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

class CShopMissionPage : public CFacilityPage {
public:
    CShopMissionPage();
    ~CShopMissionPage() override;

    platform::BOOL OnSetActive() override;
    void OnDetails();
    void OnGiveUp();
    // The plea for a hard request, once per sheet (the inn's board only).
    void OfferHardRequest();

    // Which of the buttons "接受", "詳細" and "中止" a request allows the
    // taker (record -1: none selected).
    struct ButtonStates {
        bool accept;
        bool details;
        bool giveUp;
    };
    static ButtonStates ButtonStatesFor(int record, int taker);
    // The famous item the inn master asks the player about, -1 none.
    static int ChooseFamousItem(int player);

    // Row ids: request records.
    RowIdList m_rows;
    int m_nHandOver = 0;         // 1 once the hand-over was asked for
    int m_nOfferCandidate = -1;  // a hard request nobody took, -1 none
    int m_nOffered = 0;          // 1 once the plea was tried

protected:
    CShopMissionPage(platform::UINT templateId, int board);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnRowChosen() override;
    void OnInspect() override { OnDetails(); }
    void OnDestroy() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void ListRequest(int record);
    void SetButtons();

    int m_nBoard;  // 0 the inn's board, 1 the dark guild's
    CListBox m_wndList;
};

class CShopDarkMissionPage : public CShopMissionPage {
public:
    CShopDarkMissionPage();
};
