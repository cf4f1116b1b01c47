/*
 * Draws the date and the player's surroundings into an off-screen surface of 280 by 104 pixels.
 * Refresh picks the town or dungeon look from the frame's mode, loads that look's pictures if it
 * changed, and then lays down background, density picture and texts in that order. OnPaint only
 * copies the finished surface, so a change in the game shows after the next Refresh. The drawing
 * methods rely on Refresh having found a game.
 */
#include "shell/info_wnd.h"

#include <algorithm>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "base/graphics_manager.h"
#include "base/wnd_sizer.h"
#include "battle/battle.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/dc.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "resources/data_file_ids.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "shell/window_texts.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CInfoWnd, CObject)

namespace {

// Formats in two steps, digits first and then the padding: width is a format with one %s, so
// Number("%4s", 95) gives two blanks and "95".
CString Number(const char* width, int value)
{
    CString digits, text;
    digits.Format("%d", value);
    text.Format(width, static_cast<const char*>(digits));
    return text;
}

}  // namespace

CInfoWnd::CInfoWnd()
{
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, this);
}

CInfoWnd::~CInfoWnd()
{
    // The window goes first, so that no paint can reach a deleted surface. The surface came from
    // the graphics manager and is given back to it.
    DestroyWindow();
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

// A battle or a share-out of loot keeps the look of the place it began in: a battle that returns
// to ModeDungeon gives 1.
int CInfoWnd::LookOf(int mode, int battleReturnMode, int previousMode)
{
    if (mode == ModeDungeon || mode == ModeDungeonHold) return 1;
    if (mode == ModeBattle) return battleReturnMode == ModeDungeon ? 1 : 0;
    if (mode == ModeDividingLoot) return previousMode == ModeDungeon ? 1 : 0;
    return 0;
}

int CInfoWnd::DensityOf(int groups)
{
    if (groups <= 0) return 0;
    // The division drops the fraction: 16 groups give 4 and 32 give 9. One group would give 0, but
    // the clamp lifts it to 1, so picture 0 stands for no groups; more than 32 stay at 9.
    return std::clamp(groups * 9 / 32, 1, 9);
}

CString CInfoWnd::FloorText(int floorNumber)
{
    // Floor 0 is the first above ground, hence the added 1: 0 gives "地上 1階", 2 gives "地上 3階", and
    // -1 gives "地下 1階".
    CString text;
    if (floorNumber < 0)
        text.Format("地下 %d階", -floorNumber);
    else
        text.Format("地上 %d階", floorNumber + 1);
    return text;
}

void CInfoWnd::LoadLook(int look)
{
    // m_nLook starts at -1, so the first call loads the pictures; later calls do so only when the
    // look changes.
    if (look == m_nLook) return;
    m_nLook = look;
    m_pBackground = std::make_unique<CDibSurface>();
    m_pBackground->LoadBitmap(look == 1 ? IDS_WI_INFD : IDS_WI_INFC, true);
    for (int d = 0; d < 10; ++d) {
        // The ten density pictures exist only in look 1; Refresh checks the look before it uses
        // one.
        m_pDensity[d].reset();
        if (look != 1) continue;
        m_pDensity[d] = std::make_unique<CDibSurface>();
        m_pDensity[d]->LoadBitmap(IDS_WP_LMON0 + static_cast<unsigned>(d), true);
    }
}

int CInfoWnd::Refresh()
{
    if (!GetSafeHwnd() || !m_pSurface) return 0;
    CGame* game = m_pGame ? m_pGame : GetGame();
    if (!game) return 0;
    const CMainFrame* frame = CMainFrame::Instance();
    const int mode = Screen().GetMode();
    LoadLook(LookOf(mode, game->m_pBattle ? game->m_pBattle->ReturnMode : 0, frame ? frame->m_nPrevMode : 0));
    // Clearing first keeps old texts from showing through when the background has no width and is
    // skipped.
    m_pSurface->FillRect(RECT{0, 0, kWidth, kHeight}, 0);
    if (m_pBackground->Width() > 0) m_pSurface->CopyFrom(*m_pBackground, nullptr);
    if (m_nLook == 1 && game->m_pDungeon && game->m_pDungeon->GetCurrentDungeon() >= 0) {
        const CDibSurface& density = *m_pDensity[DensityOf(game->m_pDungeon->CountGroupsHere())];
        if (density.Width() > 0) m_pSurface->CopyTransparentFrom(density, POINT{0, 32});
    }
    CDC& dc = PrepareWindowTexts(*m_pSurface);
    DrawDate(dc);
    if (m_nLook == 1)
        DrawDungeon(dc);
    else
        DrawTown(dc);
    return 1;
}

void CInfoWnd::DrawDate(CDC& dc)
{
    const CGame* game = m_pGame ? m_pGame : GetGame();
    const CWorld& world = *game->m_pWorld;
    if (CWindowManager* manager = game->m_pWindowManager) dc.SelectObject(&manager->m_fontMedium);
    DrawShadowedText(dc, 86, 45, Number("%4s", world.GetYear()));
    DrawShadowedText(dc, 140, 45, Number("%2s", world.GetMonth()));
    DrawShadowedText(dc, 172, 45, Number("%2s", world.GetDay()));
}

void CInfoWnd::DrawDungeon(CDC& dc)
{
    const CGame* game = m_pGame ? m_pGame : GetGame();
    const CDungeon& dungeon = *game->m_pDungeon;
    if (dungeon.GetCurrentDungeon() < 0) return;
    CWindowManager* manager = game->m_pWindowManager;
    if (manager) dc.SelectObject(&manager->m_fontLarge);
    DrawBoldText(dc, 12, 9, CDungeon::GetDungeonName(dungeon.GetCurrentDungeon()), PALETTEINDEX(0));
    if (manager) dc.SelectObject(&manager->m_fontMedium);
    // The minute gets a leading zero and the hour is padded to three characters: 9 hours 5 minutes
    // reads "  9:05".
    CString minute, time;
    minute.Format("%02d", game->m_pWorld->Date.Minute);
    time.Format("%3s:%s", static_cast<const char*>(Number("%s", game->m_pWorld->Date.Hour)),
                static_cast<const char*>(minute));
    DrawShadowedText(dc, 212, 45, time);
    DrawShadowedText(dc, 88, 63, FloorText(dungeon.GetFloorNumber()));
    static const char* const kActions[4] = {" 探索", " 休息", "開鎖", "解開陷阱"};
    const int action = dungeon.GetTimedAction();
    // A battle hides the timed action; an action outside 1-3 shows the first text.
    DrawShadowedText(dc, 182, 65, Screen().GetMode() == ModeBattle ? " 戰鬥" : kActions[action >= 1 && action <= 3 ? action : 0]);
    DrawGaugeBar(dc, RECT{144, 86, 264, 92}, dungeon.GetLightPercent(), 100, 0, 0);
}

void CInfoWnd::DrawTown(CDC& dc)
{
    const CGame* game = m_pGame ? m_pGame : GetGame();
    const CCharRoster& roster = *game->m_pRoster;
    const int player = roster.PlayerIndex;
    const int town = player >= 0 ? roster.Record(player).CurrentTown : -1;
    // Without a valid town only the date, already drawn, appears on the background.
    if (town < 0 || town >= kTownTotal || !game->m_pTowns) return;
    const CTownManager& towns = *game->m_pTowns;
    CWindowManager* manager = game->m_pWindowManager;
    CString nation, name;
    CWorld::GetNationName(nation, towns.GetTownNation(town));
    GetTownName(name, town);
    if (manager) dc.SelectObject(&manager->m_fontLarge);
    DrawBoldText(dc, 12, 9, nation + "國" + name, PALETTEINDEX(0));
    if (manager) dc.SelectObject(&manager->m_fontMedium);
    DrawShadowedText(dc, 124, 63, Number("%6s", towns.GetPopulation(town)));
    DrawShadowedText(dc, 211, 63, game->GetPlaceName());

    int influence[4] = {};
    towns.GetInfluence(influence, town);
    // Scales 0-100 to at most 19 pixels from the centre (38, 68): 50 becomes 9. Entries 0 to 3
    // point up, down, left and right, and the fifth point repeats the first because Polyline does
    // not close the figure.
    for (int& value : influence) value = value * 19 / 100;
    const POINT diagram[5] = {{38, 68 - influence[0]}, {38 + influence[3], 68}, {38, 68 + influence[1]},
                              {38 - influence[2], 68}, {38, 68 - influence[0]}};
    CPen pen(PS_SOLID, 1, PALETTEINDEX(251));
    CPen* old = dc.SelectObject(&pen);
    dc.Polyline(diagram, 5);
    // The pen must be out of the device context before its destructor deletes it.
    dc.SelectObject(old);
    DrawGaugeBar(dc, RECT{144, 86, 264, 92}, roster.Record(player).TownStanding[town], 100, 0, 0);
}

void CInfoWnd::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}
