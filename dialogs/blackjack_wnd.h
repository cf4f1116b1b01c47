// CBlackJack: the loot card game's popup (row WND_BLACKJACK), 544 x 320
// without a close box. It draws the table, the prize, the twelve table
// cards, the seats' names, totals and hand cards from the roster's state,
// and turns the player's clicks on a card or the skip button into moves of
// the game it holds.
#pragma once

#include "base/repaint_target.h"
#include "dialogs/blackjack_game.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "shell/base_popup_wnd.h"

class CDibSurface;

class CBlackJack : public CBasePopupWnd, public RepaintTarget, public BlackJackView {
    DECLARE_DYNCREATE(CBlackJack)

public:
    static constexpr int kWidth = 544;
    static constexpr int kHeight = 320;
    static constexpr int kNoHit = -2;

    CBlackJack();
    ~CBlackJack() override;

    int CreateFromLayout(CWndLayout* layout) override;
    // The table drawn again from the roster's state; 0 without a window.
    int Refresh() override;

    // The table position 0-11 or the skip button (-1) under a client
    // point; kNoHit elsewhere.
    static int HitTest(platform::POINT point);
    // The card set of the leader's town's nation (the fairy realm's the
    // first).
    int CardSet() const;

    void ShowTable() override;
    void CloseTable() override;
    void Invalidate(bool erase) override { CBasePopupWnd::Invalidate(erase ? 1 : 0); }
    void UpdateWindow() override { CBasePopupWnd::UpdateWindow(); }

    CDibSurface* m_pSurface = nullptr;
    CDibSurface* m_pCards = nullptr;
    CDibSurface* m_pSmallCards = nullptr;
    platform::POINT m_ptClick{0, 0};
    int m_nSelected = 99;
    CBlackJackGame m_Game;

protected:
    void OnPaint(platform::CDC& dc) override;
    void OnLButtonDown(platform::POINT point) override;
    void PostNcDestroy() override;

private:
    void DrawCards();
    void DrawTexts();
    void DrawSeatLabels(platform::CDC& dc);
};
