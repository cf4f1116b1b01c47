/*
 * Sings one randomly chosen legend in a popup, line by line. The constructor picks the legend and
 * disables the main window, which the destructor enables again. Each OnTick counts down the line
 * on show; when its time is up, TellNextLine puts the next one into m_strLine and Refresh redraws
 * picture and text on an off-screen surface, which OnPaint copies to the window.
 */
#include "shell/minstrel.h"

#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/random.h"
#include "base/wnd_sizer.h"
#include "battle/battle.h"
#include "game/game.h"
#include "game/world.h"
#include "platform/dc.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/win_app.h"
#include "platform/wnd.h"
#include "shell/minstrel_songs.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CMinstrel, CObject)

namespace {

constexpr unsigned kPicture = 517;  // RES\WI_UTA.BMH
constexpr int kPaletteSlot = 5;

}  // namespace

CMinstrel::CMinstrel()
{
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, nullptr);
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
    // With no legend at all there is nothing to sing: the song is over at
    // the first tick.
    const int last = m_pGame ? m_pGame->GetLegendCount() : -1;
    // GetLegendCount's value is used as the highest entry index, so 0 still counts as having a
    // legend; only a negative one leaves m_nEntry at -1.
    m_nEntry = last >= 0 ? RandomRange(0, last) : -1;
    if (CWnd* frame = AfxGetMainWnd()) frame->EnableWindow(0);
}

CMinstrel::~CMinstrel()
{
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
    if (CWnd* frame = AfxGetMainWnd()) frame->EnableWindow(1);
}

int CMinstrel::CreateFromLayout(CWndLayout* layout)
{
    // The popup keeps a record of its own: the caller's lives only as long
    // as its call.
    auto* own = layout ? new CWndLayout(*layout) : new CWndLayout;
    own->Owned = 1;
    own->Caption = "吟遊詩人";
    own->WaitForClick = 1;
    own->Style = 0;
    own->Placement = 2;
    // The old record goes only after the copy above was made, so a caller may pass the popup's
    // current layout again.
    if (m_pLayout && m_pLayout->Owned) delete m_pLayout;
    m_pLayout = own;
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) {
        // The palette has to be current before Refresh below, where the surface takes the current
        // colours.
        graphics->LoadPalette(kPicture, kPaletteSlot, true);
        graphics->SetCurrentPalette(kPaletteSlot);
    }
    if (!CBasePopupWnd::CreateFromLayout(own)) return 0;
    ShowWindow(SW_SHOWNA);
    // Reached only once the window exists; a failed creation leaves the bard's town as it was.
    if (m_pGame && m_pGame->m_pTowns) m_pGame->m_pTowns->SetBardTown(-1);
    Refresh();
    return 1;
}

int CMinstrel::Refresh()
{
    if (!GetSafeHwnd() || !m_pSurface) return 0;
    const POINT origin{0, 0};
    m_pSurface->DrawBitmap(kPicture, &origin, false, true);
    CDC& dc = m_pSurface->GetDC();
    m_pSurface->TakeCurrentColours();
    CWindowManager* manager = m_pGame ? m_pGame->m_pWindowManager : nullptr;
    CFont* previous = manager ? dc.SelectObject(&manager->m_fontLarge) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    const int length = m_strLine.GetLength();
    // The order matters: black goes down first, one pixel lower, as a shadow, then white twice,
    // one pixel apart, which thickens the strokes and covers all but the shadow's edge.
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(22, 241, m_strLine, length);
    dc.SetTextColor(RGB(255, 255, 255));
    dc.TextOut(21, 240, m_strLine, length);
    dc.TextOut(20, 240, m_strLine, length);
    if (previous) dc.SelectObject(previous);
    return 1;
}

int CMinstrel::OnTick()
{
    // The countdown starts at 0, so the first tick brings the first line at once. A countdown of
    // 60 brings the next line on the 60th tick after it was set.
    if (--m_nCountdown > 0) return 1;
    if (!TellNextLine()) return 0;
    if (Refresh()) {
        Invalidate(1);
        UpdateWindow();
    }
    return 1;
}

int CMinstrel::TellNextLine()
{
    if (!m_pGame || m_nEntry < 0) return 0;
    int count = 0;
    const SongLine* song = FindSong(m_pGame->GetLegendKind(m_nEntry), count);
    // Running past the last line ends the song: the 0 returned here passes through OnTick to its
    // caller.
    if (!song || m_nLine < 0 || m_nLine >= count) return 0;
    const SongLine& line = song[m_nLine];
    CString name;
    switch (line.name) {
    case 'W':
        if (m_pGame->m_pWorld) m_pGame->m_pWorld->GetWorldName(name);
        break;
    case 'N': CWorld::GetNationName(name, m_pGame->GetLegendNation(m_nEntry)); break;
    case 'M':
        if (m_pGame->m_pBattle) name = m_pGame->m_pBattle->GetParticipantName(m_pGame->GetLegendMonster(m_nEntry));
        break;
    case 'H': name = m_pGame->GetLegendText(m_nEntry); break;
    case '0':
    case '1':
    case '2':
    case '3': CWorld::GetNationName(name, line.name - '0'); break;
    default: break;
    }
    // A plain line is copied without Format, so a percent sign in it would stay as it is.
    if (line.name == ' ')
        m_strLine = line.text;
    else
        m_strLine.Format(line.text, static_cast<const char*>(name));
    // A line of 20 bytes stands for 4 x 20 + 40 = 120 ticks.
    m_nCountdown = 4 * m_strLine.GetLength() + 40;
    ++m_nLine;
    return 1;
}

void CMinstrel::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}
