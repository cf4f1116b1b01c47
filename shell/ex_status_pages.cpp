// The detailed status: its surface, tabs and arrows, the adventurer it shows,
// page switching, the children list's scrolling and the caption.
#include "shell/ex_status_pages.h"

#include <algorithm>
#include <cmath>

#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/record_values.h"
#include "game/world.h"
#include "platform/mdi_child.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

// The position in this table is also the index for Button and the offset from ID_EXSTATUS_PAGE1: 0
// to 4 are the page tabs, 5 and 6 the up and down arrows. Reordering one means reordering all
// three.
const struct {
    RECT rect;
    unsigned bitmaps[3];  // up, pressed, disabled
} kButtons[7] = {
    {{12, 344, 60, 364}, {300, 301, 302}},   {{64, 344, 112, 364}, {318, 319, 320}},
    {{116, 344, 164, 364}, {303, 304, 305}}, {{168, 344, 216, 364}, {306, 307, 308}},
    {{220, 344, 268, 364}, {309, 310, 311}}, {{256, 262, 272, 278}, {312, 313, 314}},
    {{256, 322, 272, 338}, {315, 316, 317}},
};

}  // namespace

// Without a game the roster, towns and world stay null, and without a graphics manager so does the
// surface; RefreshPages then draws nothing.
CExStatusPages::CExStatusPages(CGame* game)
{
    if (game) {
        m_pRoster = game->m_pRoster;
        m_pTownManager = game->m_pTowns;
        m_pWorld = game->m_pWorld;
    }
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, nullptr);
}

CExStatusPages::~CExStatusPages()
{
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

// An index outside 0 to 6 is held to the nearest end, so a button is returned in every case.
CBitmapButton& CExStatusPages::Button(int i)
{
    CBitmapButton* buttons[7] = {&m_btnPage1, &m_btnPage2, &m_btnPage3, &m_btnPage4,
                                 &m_btnPage5, &m_btnChildUp, &m_btnChildDown};
    return *buttons[std::clamp(i, 0, 6)];
}

bool CExStatusPages::FreshWorld() const { return m_pWorld && m_pWorld->FreshWorld; }

// Looks the index up among the player's children by their running number; age 15 counts, 16 does
// not. A missing player or a negative index gives false.
bool CExStatusPages::IsYoungChildOfPlayer(int index) const
{
    if (!m_pRoster || m_pRoster->PlayerIndex < 0 || index < 0) return false;
    const int player = m_pRoster->PlayerIndex;
    const int children = m_pRoster->CountChildren(player);
    for (int n = 0; n < children; ++n) {
        if (m_pRoster->FindChild(player, n) == index) return m_pRoster->Record(index).Age < 16;
    }
    return false;
}

// Takes the stronger side of each pair, less 50, as a distance, scales it by the larger distance
// over the diagonal, and maps 50 to 18 pixels. Order 100 with good and evil at 50 gives 230,57.
// Order and good both 100 give a diagonal of 70, then 2500 / 70 = 35 and 35 x 18 / 50 = 12, so
// 218,63: a diagonal position is drawn in towards a circle.
POINT CExStatusPages::AlignmentMarker(const int32_t alignment[4])
{
    const int order = alignment[AlignOrder], chaos = alignment[AlignChaos];
    const int good = alignment[AlignGood], evil = alignment[AlignEvil];
    const int v = std::max(order, chaos) - 50;
    const int sv = order > chaos ? -1 : 1;
    const int h = std::max(good, evil) - 50;
    const int sh = good > evil ? -1 : 1;
    const int m = std::max(v, h);
    if (m == 0) return POINT{230, 75};
    const int r = static_cast<int>(std::sqrt(static_cast<double>(v * v + h * h)));
    if (r == 0) return POINT{230, 75};
    return POINT{230 + ((m * h / r) * sh * 18) / 50, 75 + ((m * v / r) * sv * 18) / 50};
}

int CExStatusPages::GrowthCell(int64_t room)
{
    if (room <= 0) return 0;
    // A room of 5 gives cell 4. A room of 1 would give 0, the cell for no room, and is raised to
    // 1; a room of 100 gives 90.
    return static_cast<int>(std::clamp<int64_t>(10 * room / 11, 1, kLastGrowthCell));
}

void CExStatusPages::BeforeCreate()
{
    // Keeps SetButtonStates from touching the buttons until CreateButtons has made them.
    m_bReady = 0;
    if (m_pSurface) m_pSurface->TakeCurrentColours();
}

void CExStatusPages::CreateButtons(CWnd& window)
{
    for (int i = 0; i < 7; ++i) {
        CBitmapButton& button = Button(i);
        // A button that already has a window is left alone, so calling this again makes no second
        // one.
        if (!button.GetSafeHwnd()) {
            button.LoadBitmaps(kButtons[i].bitmaps[0], kButtons[i].bitmaps[1], 0, kButtons[i].bitmaps[2]);
            button.Create("", WS_CHILD | WS_VISIBLE | WS_GROUP, kButtons[i].rect, &window, ID_EXSTATUS_PAGE1 + i);
        }
    }
    if (FreshWorld()) {
        m_btnPage4.EnableWindow(0);
        m_btnPage5.EnableWindow(0);
    }
    // Must be set before the next call, which returns at once while it is 0.
    m_bReady = 1;
    SetButtonStates(window);
}

// A layout with ById 1 names the adventurer itself. Otherwise rows 12 to 17 stand for party slots
// 0 to 5, so row 14 shows the third member; -1 means nobody to show.
void CExStatusPages::ChooseCharacter(const CWndLayout* layout, int row)
{
    if (layout && layout->ById == 1) {
        m_nCharacter = layout->CharacterId;
        return;
    }
    if (!m_pRoster || m_pRoster->PlayerIndex < 0) {
        m_nCharacter = -1;
        return;
    }
    PartyRecord party;
    m_pRoster->GetPlayerParty(party);
    const int slot = row - 12;
    m_nCharacter = slot >= 0 && slot < 6 ? party.Members[slot] : -1;
}

// Counts anew, then keeps three rows filled where possible: 5 children allow a scroll of 0 to 2,
// and with 3 or fewer it is 0.
void CExStatusPages::ClampChildScroll()
{
    m_nChildCount = m_pRoster && m_nCharacter >= 0 ? m_pRoster->CountChildren(m_nCharacter) : 0;
    m_nChildScroll = std::max(std::min(m_nChildScroll, m_nChildCount - 3), 0);
}

// Redraws the whole surface: background, choice of adventurer, scroll limits, graphics, text, then
// the buttons. The order matters, since text lies over graphics and both need the adventurer and
// the child count settled. It does not put the surface on the screen; the caller has to cause a
// repaint.
int CExStatusPages::RefreshPages(CWnd& window, const CWndLayout* layout, int row)
{
    if (!window.GetSafeHwnd() || !m_pSurface) return 0;
    CGame* game = GetGame();
    // Pages 3 and 4 share the background at index 3.
    const void* background = game ? game->m_pStatusBitmap[std::min(m_nPage, 3)] : nullptr;
    if (background)
        m_pSurface->DrawDib(0, 0, background, -1);
    else
        m_pSurface->FillRect(RECT{0, 0, kWidth, kHeight}, 0);
    ChooseCharacter(layout, row);
    ClampChildScroll();
    // A slot without a member, or an index outside the roster, shows the
    // bare page.
    if (m_pRoster && m_nCharacter >= 0 && m_nCharacter < kRosterSize && m_pRoster->IsUsed(m_nCharacter)) {
        CharRecord shown;
        ShownRecord(shown);
        DrawPageGraphics(shown);
        DrawPageText(m_pSurface->GetDC(), shown);
    }
    SetButtonStates(window);
    return 1;
}

// Needs a roster and an index in use; RefreshPages checks both before the call.
void CExStatusPages::ShownRecord(CharRecord& out) const
{
    if (FreshWorld())
        GetUnequippedRecord(*m_pRoster, out, m_nCharacter);
    else
        out = m_pRoster->Record(m_nCharacter);
}

void CExStatusPages::SetButtonStates(CWnd& window)
{
    if (!m_bReady || !window.GetSafeHwnd() || m_nPage < 0 || m_nPage > 4) return;
    const bool fresh = FreshWorld();
    const bool child = m_nPage == 0 && IsYoungChildOfPlayer(m_nCharacter);
    for (int p = 0; p < 5; ++p) {
        // The current page's tab is off. For the player's young child on page 0 all five are off,
        // so there is no way to another page.
        bool on = p != m_nPage && !child;
        // While the world is fresh the two item pages cannot be reached from pages 0 to 2.
        if (p >= 3 && m_nPage <= 2 && fresh) on = false;
        Button(p).EnableWindow(on ? 1 : 0);
    }
    const bool family = m_nPage == 2;
    m_btnChildUp.ShowWindow(family ? SW_SHOW : SW_HIDE);
    m_btnChildDown.ShowWindow(family ? SW_SHOW : SW_HIDE);
    // An arrow is enabled only if a step would move the list: with 5 children the down arrow goes
    // off at scroll 2.
    if (family) {
        m_btnChildUp.EnableWindow(m_nChildScroll > 0 ? 1 : 0);
        m_btnChildDown.EnableWindow(m_nChildScroll < m_nChildCount - 3 ? 1 : 0);
    }
}

bool CExStatusPages::OnPagesCommand(CWnd& window, const CWndLayout* layout, int row, int id)
{
    if (id >= ID_EXSTATUS_PAGE1 && id < ID_EXSTATUS_PAGE1 + 5) {
        const int page = id - ID_EXSTATUS_PAGE1;
        // Handled, but nothing changes, so the redraw is spared.
        if (page == m_nPage) return true;
        m_nPage = page;
    } else if (id == ID_EXSTATUS_CHILD_UP || id == ID_EXSTATUS_CHILD_DOWN) {
        const int before = m_nChildScroll;
        m_nChildScroll += id == ID_EXSTATUS_CHILD_UP ? -1 : 1;
        // Takes back a step past either end, which the comparison below then sees as no movement.
        ClampChildScroll();
        if (m_nChildScroll == before) return true;
    } else {
        return false;
    }
    // The surface is redrawn first, then the window is invalidated and painted at once from it.
    RefreshPages(window, layout, row);
    window.Invalidate(1);
    window.UpdateWindow();
    return true;
}

void CExStatusPages::SetCaptionForSize(CWnd& window, const CWndLayout* layout, int row, UINT type)
{
    if (type == SIZE_RESTORED) {
        window.SetWindowText("狀態");
    } else if (type == SIZE_MINIMIZED) {
        // Chosen again here because the party slot may have a different member since the last
        // refresh.
        ChooseCharacter(layout, row);
        const bool known = m_pRoster && m_nCharacter >= 0 && m_nCharacter < kRosterSize;
        // The name is a temporary string that lasts until SetWindowText returns. An index outside
        // the roster gives an empty caption.
        window.SetWindowText(known ? static_cast<const char*>(m_pRoster->GetName(m_nCharacter)) : "");
    }
}

// Only copies the finished surface, so a repaint shows what the last RefreshPages drew.
void CExStatusPages::PaintPages(CDC& dc) const
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}
