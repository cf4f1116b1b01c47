/*
 * Shows the card game in a popup and feeds it the player's clicks. CreateFromLayout opens the
 * window and starts the game; after that the game calls back through ShowTable and CloseTable as
 * cards are drawn and the prize is settled. Drawing goes into an off-screen surface from a fresh
 * copy of the roster's state, and OnPaint copies that surface to the window. The window therefore
 * shows what the game has published, not what m_Game holds in between.
 */
#include "dialogs/blackjack_wnd.h"

#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "base/graphics_manager.h"
#include "base/wnd_sizer.h"
#include "game/blackjack_state.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/dc.h"
#include "platform/gdi_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "resources/data_file_ids.h"
#include "shell/base_dlg.h"
#include "shell/window_manager.h"
#include "shell/window_texts.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CBlackJack, CBasePopupWnd)

namespace {

constexpr int kCardsPerRow = 10;
constexpr int kSmallCardsPerRow = 9;
constexpr int kCardWidth = 48;
constexpr int kCardHeight = 64;
constexpr int kCardSets = 4;
// Tested with both ends included, unlike the usual RECT rule that leaves out right and bottom.
constexpr RECT kSkipButton{444, 192, 516, 216};

// Indexed by the hand total. The highest is 18, from the two nines (values 9 and 18).
const char* const kTotals[19] = {"０",   "１",   "２",   "３",   "４",   "５",   "６",   "７",   "８",  "９",
                                 "１０", "１１", "１２", "１３", "１４", "１５", "１６", "１７", "１８"};

// Two rows of six: position 8 is column 2 of the lower row, at 38 + 84 * 2 = 206, 124.
int CardLeft(int position) { return 38 + 84 * (position % 6); }
int CardTop(int position) { return position < 6 ? 52 : 124; }

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

// The game deals and seats the party while this object is still being built. That works because
// its constructor only stores the view and makes no call on it; a ShowTable there would run before
// the surface exists.
CBlackJack::CBlackJack() : m_Game(*this)
{
    CGraphicsManager* graphics = CGraphicsManager::Instance();
    if (graphics) m_pSurface = graphics->CreateSurface(kWidth, kHeight, this);
    m_pCards = new CDibSurface;
    m_pCards->LoadBitmap(IDS_WP_CARD, true);
    m_pSmallCards = new CDibSurface;
    m_pSmallCards->LoadBitmap(IDS_WP_CARD1, true);
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
}

CBlackJack::~CBlackJack()
{
    delete m_pCards;
    delete m_pSmallCards;
    // The surface came from the graphics manager and goes back to it, while the two card sheets
    // are this window's own and are deleted directly.
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

// Returns 0 without starting the game if the window can't be created. A layout made here is marked
// Owned; one handed in keeps its own mark.
int CBlackJack::CreateFromLayout(CWndLayout* layout)
{
    if (layout) m_pLayout = layout;
    if (!m_pLayout) {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    m_pLayout->Caption = "分配道具";
    m_pLayout->Style = 0;
    m_pLayout->Placement = 2;
    if (m_pSurface) m_pSurface->TakeCurrentColours();
    if (!CBasePopupWnd::CreateFromLayout(m_pLayout)) return 0;
    // Has to come before Open: the first computer turns already draw cards, and Refresh does
    // nothing without a window.
    ShowWindow(SW_SHOWNA);
    m_Game.Open();
    return 1;
}

int CBlackJack::CardSet() const
{
    const CGame* game = GetGame();
    if (!game || !game->m_pRoster || !game->m_pTowns) return 0;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    // An empty first place in the party makes the player himself the leader.
    const int leader = party.Members[0] != -1 ? party.Members[0] : roster.PlayerIndex;
    if (leader < 0) return 0;
    const int town = roster.Record(leader).CurrentTown;
    // Keeps an index that is no town away from the nation lookup; the first card set is used
    // instead.
    if (!Within(town, 0, 16)) return 0;
    const int nation = game->m_pTowns->GetTownNation(town);
    return Within(nation, 0, kCardSets - 1) ? nation : 0;
}

// The point (130, 130) lies in the lower row (124-188) and in column 1 (122-170), so it gives 1 *
// 6 + 1 = 7. A point between two cards falls through to the button test, which starts at y 192 and
// so can't match it.
int CBlackJack::HitTest(POINT point)
{
    const int x = point.x;
    const int y = point.y;
    int row = -1;
    if (Within(y, 52, 52 + kCardHeight)) row = 0;
    if (Within(y, 124, 124 + kCardHeight)) row = 1;
    if (row >= 0) {
        for (int column = 0; column < 6; ++column)
            if (Within(x, CardLeft(column), CardLeft(column) + kCardWidth)) return row * 6 + column;
    }
    if (Within(x, kSkipButton.left, kSkipButton.right) && Within(y, kSkipButton.top, kSkipButton.bottom))
        return CBlackJackGame::kSkip;
    return kNoHit;
}

int CBlackJack::Refresh()
{
    if (!GetSafeHwnd() || !m_pSurface) return 0;
    // The background goes first, as the cards and texts are laid over it.
    m_pSurface->DrawBitmap(IDS_CARD, nullptr, false, true);
    DrawCards();
    DrawTexts();
    return 1;
}

void CBlackJack::DrawCards()
{
    const CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    BlackJackState state;
    game->m_pRoster->GetBlackJackState(state);
    if (game->m_pItems) game->m_pItems->DrawItemIcon(*m_pSurface, 8, 8, state.PrizeItem);
    const int set = CardSet();
    for (int position = 0; position < CBlackJackGame::kPositions; ++position)
        BlitCardCell(*m_pSurface, *m_pCards, POINT{CardLeft(position), CardTop(position)},
                     state.TableFaces[position], set, kCardsPerRow);
    // Seats 0-2 fill the left block and 3-5 the right, 30 pixels apart: seat 4 has its cards at
    // 456 and 474, y 260.
    for (int seat = 0; seat < state.PlayerCount && seat < 6; ++seat) {
        const int y = 230 + 30 * (seat % 3);
        const int x = seat < 3 ? 184 : 456;
        // The small sheet is indexed by value - 1 with nine to a row, the table's by face with
        // ten: value 12 is cell 11 here but face 13 on the table.
        if (state.FirstCards[seat])
            BlitSmallCardCell(*m_pSurface, *m_pSmallCards, POINT{x, y}, state.FirstCards[seat] - 1, set,
                              kSmallCardsPerRow);
        if (state.SecondCards[seat])
            BlitSmallCardCell(*m_pSurface, *m_pSmallCards, POINT{x + 18, y}, state.SecondCards[seat] - 1, set,
                              kSmallCardsPerRow);
    }
}

void CBlackJack::DrawTexts()
{
    const CGame* game = GetGame();
    if (!game || !game->m_pItems) return;
    CDC& dc = PrepareWindowTexts(*m_pSurface);
    CWindowManager* manager = Manager();
    CFont* previousFont = manager ? dc.SelectObject(&manager->m_fontLarge) : nullptr;
    BlackJackState state;
    game->m_pRoster->GetBlackJackState(state);
    CString name;
    game->m_pItems->GetItemName(name, state.PrizeItem);
    dc.SetTextColor(RGB(255, 255, 255));
    // The white copy, two pixels right and one down, gives the black text a light edge; it has to
    // be drawn first.
    dc.TextOut(54, 21, name, name.GetLength());
    DrawBoldText(dc, 52, 20, name, RGB(0, 0, 0));
    DrawSeatLabels(dc);
    // The surface's DC outlives this call, so the manager's font must not stay selected in it.
    if (previousFont) dc.SelectObject(previousFont);
}

void CBlackJack::DrawSeatLabels(CDC& dc)
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    BlackJackState state;
    roster.GetBlackJackState(state);
    auto label = [&](int x, int y, const CString& text, COLORREF colour) {
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(x + 2, y + 1, text, text.GetLength());
        DrawBoldText(dc, x, y, text, colour);
    };
    for (int seat = 0; seat < state.PlayerCount && seat < 6; ++seat) {
        const int y = 232 + 30 * (seat % 3);
        const int x = seat < 3 ? 10 : 282;
        const int total = state.HandTotals[seat];
        // Red marks a hand past 10, which the showdown leaves out.
        const COLORREF colour = total > 10 ? RGB(255, 0, 0) : RGB(0, 0, 0);
        label(x, y, roster.GetName(state.Players[seat]), colour);
        if (Within(total, 0, 18)) label(seat < 3 ? 230 : 502, y, kTotals[total], colour);
    }
}

// UpdateWindow paints at once. The game plays several computer turns within one call, and a paint
// left to the message queue could show them all together at the end.
void CBlackJack::ShowTable()
{
    if (Refresh() != 1) return;
    Invalidate(false);
    UpdateWindow();
}

// Posted rather than closed directly: the call comes from inside m_Game, during this window's own
// click handler, and both still touch their members after it returns.
void CBlackJack::CloseTable()
{
    if (GetSafeHwnd()) PostMessage(WM_CLOSE);
}

void CBlackJack::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}

void CBlackJack::OnLButtonDown(POINT point)
{
    CBasePopupWnd::OnLButtonDown(point);
    m_ptClick = point;
    const int hit = HitTest(point);
    if (hit == kNoHit) return;
    // Holds the position while the move is played and returns to 99 once it was accepted; a
    // refused click leaves it set.
    m_nSelected = hit;
    if (m_Game.Click(hit)) m_nSelected = 99;
}

void CBlackJack::PostNcDestroy()
{
    // Fetched before the base call, as that may end this object's life; what follows uses only
    // this local.
    CWindowManager* manager = Manager();
    CBasePopupWnd::PostNcDestroy();
    // The share-out's buttons come back once the game is over, and the
    // player goes on there: it is the active window again, wherever the
    // clicks on the table and its messages left the activation.
    if (!manager) return;
    if (auto* divide = dynamic_cast<CBaseDlg*>(manager->GetOpenWindow(WND_DIVIDE)); divide && divide->GetSafeHwnd()) {
        divide->Refresh(UPDATE_STATE);
        divide->BringWindowToTop();
    }
}
