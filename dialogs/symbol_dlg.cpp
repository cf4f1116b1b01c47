/*
 * Lets the player pick a symbol from four pages of eight pictures. Page and Selection together are
 * the whole choice; clicks, arrows and the page buttons change them and then call Redraw, which
 * composes the page in Surface and repaints the window from it. The constructor loads the pictures
 * and starts from the party leader's symbol. OK writes the choice to the roster, while cancel
 * leaves the roster alone.
 */
#include "dialogs/symbol_dlg.h"

#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "base/graphics_manager.h"
#include "dialogs/status_popup.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/geometry.h"
#include "platform/virtual_keys.h"
#include "platform/win_app.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CSymbolDlg, CBaseDlg)

namespace {

enum : int { kOk = 34012, kCancel = 34013, kNextPage = 34014, kPreviousPage = 34015 };

// Each rectangle is left, top, right, bottom in client coordinates, followed by the pictures for
// the raised and pressed button. The row number is also the index into m_buttons.
const struct {
    int id;
    RECT rect;
    UINT up, down;
} kButtons[4] = {
    {kOk, {320, 36, 424, 76}, 443, 444},
    {kCancel, {320, 76, 424, 116}, 445, 446},
    {kNextPage, {320, 132, 424, 172}, 447, 448},
    {kPreviousPage, {320, 172, 424, 212}, 449, 450},
};

// Symbol s uses picture 350 + s, so the 32 symbols take 350 to 381 and these numbers must stay
// consecutive.
constexpr unsigned kFirstSymbolPicture = 350;
constexpr unsigned kBackgroundPicture = 441;
constexpr unsigned kMarkPicture = 442;
constexpr int kColumnLeft[4] = {24, 96, 168, 240};
constexpr int kPictureWidth = 64;
constexpr int kPictureHeight = 72;

// Four pictures to a row: position 5 falls in column 1 of the second row, at 96, 128.
POINT PicturePoint(int position) { return POINT{kColumnLeft[position % 4], position < 4 ? 48 : 128}; }

}  // namespace

CSymbolDlg::CSymbolDlg()
{
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        Surface = graphics->CreateSurface(kWidth, kHeight, this);
    for (int s = 0; s < kSymbols; ++s) {
        SymbolPictures[s] = std::make_unique<CDibSurface>();
        SymbolPictures[s]->LoadBitmap(kFirstSymbolPicture + static_cast<unsigned>(s), true);
    }
    MarkPicture = std::make_unique<CDibSurface>();
    MarkPicture->LoadBitmap(kMarkPicture, true);
    int symbol = 0;
    if (m_pGame && m_pGame->m_pRoster && m_pGame->m_pRoster->PlayerIndex >= 0) {
        PartyRecord party;
        m_pGame->m_pRoster->GetPlayerParty(party);
        if (party.Members[0] >= 0 && party.Members[0] < kRosterSize)
            symbol = m_pGame->m_pRoster->Record(party.Members[0]).Symbol;
    }
    // Falls back to the first symbol, since Page and Selection index SymbolPictures. Symbol 19
    // becomes page 2, selection 3.
    if (symbol < 0 || symbol >= kSymbols) symbol = 0;
    Page = symbol / 8;
    Selection = symbol % 8;
}

// The popup may still be open if the dialog did not end through OK. Surface came from the graphics
// manager and goes back to it; the pictures free themselves.
CSymbolDlg::~CSymbolDlg()
{
    CloseStatusPopup(StatusPopup);
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && Surface) graphics->DeleteSurface(Surface);
}

BOOL CSymbolDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    PaintOwnClient();
    SetClientSize(kWidth, kHeight);
    // In the middle of the main frame.
    if (CWnd* frame = AfxGetMainWnd()) {
        RECT outer;
        RECT own;
        frame->GetWindowRect(&outer);
        GetWindowRect(&own);
        // Half the sum of the edges less the dialog's size: a frame from 100 to 900 and a dialog
        // 440 wide give a left edge of 280, so both centre on 500.
        SetWindowPos((outer.left + outer.right - (own.right - own.left)) / 2,
                     (outer.top + outer.bottom - (own.bottom - own.top)) / 2);
    }
    const bool making = Screen().GetMode() == ModeNewGame;
    for (int b = 0; b < 4; ++b) {
        // A new adventurer gets no cancel button, and its slot in m_buttons stays uncreated.
        if (kButtons[b].id == kCancel && making) continue;
        m_buttons[b].LoadBitmaps(kButtons[b].up, kButtons[b].down);
        m_buttons[b].Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, kButtons[b].rect, this, kButtons[b].id);
        AddRuntimeControl(&m_buttons[b], kButtons[b].id);
    }
    SetDefID(kOk);
    if (Surface) Surface->TakeCurrentColours();
    Refresh(0);
    if (making) StatusPopup = ShowPlayerStatusWhileMaking();
    return 1;
}

// Edges count as inside. Pictures are 64 wide and their columns 72 apart, so x from 24 to 88 hits
// the first column, 89 to 95 hits nothing and 96 starts the second.
int CSymbolDlg::HitTest(POINT point)
{
    for (int position = 0; position < 8; ++position) {
        const POINT at = PicturePoint(position);
        if (point.x >= at.x && point.x <= at.x + kPictureWidth && point.y >= at.y && point.y <= at.y + kPictureHeight)
            return position;
    }
    return -1;
}

// The focus mark is placed 2 pixels outside the chosen picture even when there is no surface. The
// drawing order matters: the background covers the old page, and the mark goes over its picture.
int CSymbolDlg::Refresh(unsigned)
{
    if (!GetSafeHwnd()) return 0;
    const POINT chosen = PicturePoint(Selection);
    SetFocusMarkRect(RECT{chosen.x - 2, chosen.y - 2, chosen.x + kPictureWidth + 2, chosen.y + kPictureHeight + 2});
    if (!Surface) return 0;
    Surface->DrawBitmap(kBackgroundPicture, nullptr, false, true);
    for (int position = 0; position < 8; ++position) {
        const POINT at = PicturePoint(position);
        BlitSymbolPicture(*Surface, *SymbolPictures[Page * 8 + position], at);
        if (position == Selection) Surface->CopyTransparentFrom(*MarkPicture, at);
    }
    return 1;
}

// Surface has to be composed before the window is invalidated, because OnPaint only copies it.
void CSymbolDlg::Redraw()
{
    Refresh(0);
    CBaseDlg::Invalidate(1);
    CBaseDlg::UpdateWindow();
}

void CSymbolDlg::OnLButtonDown(POINT point)
{
    const int position = HitTest(point);
    if (position >= 0) Selection = position;
    Redraw();
}

void CSymbolDlg::OnKeyDown(UINT virtualKey)
{
    switch (virtualKey) {
    // Adding 7 steps back by one without going negative, so 0 wraps to 7. Up and down share +4
    // because there are just two rows: 2 goes to 6 and back to 2. The arrows do not turn the page.
    case VK_LEFT: Selection = (Selection + 7) % 8; break;
    case VK_RIGHT: Selection = (Selection + 1) % 8; break;
    case VK_UP:
    case VK_DOWN: Selection = (Selection + 4) % 8; break;
    case VK_SPACE: SendMessage(WM_COMMAND, MAKEWPARAM(kOk, BN_CLICKED)); return;
    default: return;
    }
    Redraw();
}

BOOL CSymbolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED) return CBaseDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kNextPage:
        // Paging wraps round, with +3 as one step back: page 0 goes to 3. Selection keeps its
        // position, so symbol 5 becomes 13 on the next page.
        Page = (Page + 1) % 4;
        Redraw();
        return 1;
    case kPreviousPage:
        Page = (Page + 3) % 4;
        Redraw();
        return 1;
    // The symbol is stored before the windows refresh, so they can pick up the new one. Closing
    // the popup here also nulls the pointer, which leaves the destructor nothing to close.
    case kOk:
        if (m_pGame && m_pGame->m_pRoster && m_pGame->m_pRoster->PlayerIndex >= 0)
            m_pGame->m_pRoster->SetSymbol(m_pGame->m_pRoster->PlayerIndex, GetSymbol());
        Screen().RefreshWindows(UPDATE_PARTY_CHANGED);
        CloseStatusPopup(StatusPopup);
        CBaseDlg::OnOK();
        return 1;
    case kCancel:
        CBaseDlg::OnCancel();
        return 1;
    default:
        return CBaseDlg::OnCommand(wParam, lParam);
    }
}

void CSymbolDlg::OnPaint(CDC& dc)
{
    if (Surface) Surface->Paint(dc, 0, 0, nullptr);
}
