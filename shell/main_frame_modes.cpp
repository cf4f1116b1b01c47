// The frame modes: the mode table, the switch between modes, and the menus
// and bars that each mode puts in place.
#include <iterator>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/graphics_manager.h"
#include "battle/battle.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/menu.h"
#include "platform/tool_bar.h"
#include "platform/win_types.h"
#include "shell/frame_mode.h"
#include "shell/main_frame.h"
#include "shell/map_wnd.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

// What a mode puts in place. A -1 in toolBar, palette or variant leaves that part as the mode
// before had it, and variant also decides for menu: with -1 there no menu is loaded.
struct FrameModeRow {
    int menu;
    int popup;
    int toolBar;
    int palette;
    int variant;
};

// Indexed by the mode number, so the rows must stay in the order of the mode constants. The row
// {129, -1, -1, -1, -1} changes no menu or bar at all.
const FrameModeRow FrameModeTable[FrameModeCount] = {
    {128, 130, 2, 1, 0},    {128, 130, 2, 1, 0},    {128, 0, 2, 1, 0},      {129, 131, 2, 2, 1},
    {129, 131, 2, 3, 2},    {129, 131, 2, 4, 3},    {129, 131, 2, 1, 4},    {128, 130, 2, 1, 0},
    {129, -1, -1, -1, 5},   {129, -1, -1, -1, -1},  {129, 131, 2, 1, 5},    {129, 131, 2, 1, 5},
    {129, -1, -1, -1, -1},  {129, -1, -1, -1, -1},  {129, -1, -1, -1, -1},
};

// The top-level menus at positions 1-4 of menu 129 by variant: 伙伴, 城鎮, 洞窟, 戰鬥.
const int MenuVariantTable[6][4] = {
    {0, 0, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 0},
};

// Command numbers in the order of the buttons, with 0 for a separator. The order has to match the
// images in the tool bar's bitmap.
const UINT kToolBarButtons[] = {32801, 32802, 32804, 32803, 32805, 0,     32811, 0,     32812, 32813, 32814, 32815,
                                0,     32816, 32817, 32818, 0,     32819, 0,     32820, 32821, 32822, 32823, 0};
const UINT kTitleButtons[] = {57600, 57601, 0, 57601, 0, 57601};

// The count must match the length of the button array, because the pointer carries no length.
struct PaletteRow {
    UINT bitmap;
    const UINT* buttons;
    int count;
    int columns;
};

const UINT kTownButtons[] = {32831, 32832, 32833, 32834, 32835, 32837, 32838, 32839, 32840};
const UINT kDungeonButtons[] = {32853, 32851, 32854, 32852, 32855, 32856};
const UINT kBattleButtons[] = {32872, 32873, 32866, 32867, 32868, 32869, 32870, 32871};

// Indexed by the palette row that SetToolPalette receives, so 0 to 4 are the valid rows. Row 1 has
// town buttons loaded but is kept hidden.
const PaletteRow PaletteTable[5] = {
    {128, kTownButtons, 9, 3}, {128, kTownButtons, 9, 3}, {193, kTownButtons, 9, 3},
    {194, kDungeonButtons, 6, 2}, {195, kBattleButtons, 8, 2},
};

// Nation 4 gives track 17. A nation outside 0 to 4 gives 0, which PlayModeMusic takes as leaving
// the music as it is.
int TownTrack(int nation)
{
    static const int kTracks[5] = {4, 5, 6, 7, 17};
    return nation >= 0 && nation <= 4 ? kTracks[nation] : 0;
}

// Dungeon 24 gives track 9, while 30 lies in none of the ranges and gets the common track 8. The
// -1 for dungeon 57 is a request to stop and differs from 0, which changes nothing.
int DungeonTrack(int dungeon)
{
    if ((dungeon >= 0 && dungeon <= 14) || dungeon == 24 || dungeon == 25 || dungeon == 35 || dungeon == 36) return 9;
    if ((dungeon >= 48 && dungeon <= 51) || (dungeon >= 62 && dungeon <= 64)) return 15;
    if (dungeon >= 52 && dungeon <= 56) return 13;
    if (dungeon == 57) return -1;  // the music stops
    if (dungeon >= 58 && dungeon <= 61) return 11;
    return 8;
}

// Chosen by the battle's TopEnemyEntry: 1122 gives track 12 and 1119 gives 14. A key not listed
// here gets the ordinary track 10.
int BattleTrack(int key)
{
    if (key == 1080 || key == 1088 || key == 1096 || key == 1104 || key == 1110 || (key >= 1121 && key <= 1124)) return 12;
    if (key == 1112 || key == 1117 || key == 1118) return 16;
    if ((key >= 1113 && key <= 1116) || key == 1119) return 14;
    return 10;
}

void SetPaletteSlot(int slot)
{
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) graphics->SetCurrentPalette(slot);
}

void RefreshAll(unsigned mask)
{
    if (CGame* game = GetGame(); game && game->m_pWindowManager) game->m_pWindowManager->RefreshWindows(mask);
}

}  // namespace

// The first test is a range over the mode constants, so a mode inserted between ModeTown and
// ModeOutsideTown would count as play too.
int CMainFrame::IsPlayMode() const
{
    return (m_nMode >= ModeTown && m_nMode <= ModeOutsideTown) || m_nMode == ModeTournament || m_nMode == ModeArena
               ? 1
               : 0;
}

// Goes by the mode passed in and not by m_nMode. A mode without a branch here, or one whose part
// of the game doesn't exist, keeps track 0 and the current music plays on.
void CMainFrame::PlayModeMusic(int mode)
{
    CGame* game = GetGame();
    int track = 0;
    if (mode == ModeTown && game && game->m_pTowns) track = TownTrack(game->m_pTowns->GetPlayerTownNation());
    if (mode == ModeDungeon && game && game->m_pDungeon) track = DungeonTrack(game->m_pDungeon->GetCurrentDungeon());
    if (mode == ModeBattle && game && game->m_pBattle) track = BattleTrack(game->m_pBattle->TopEnemyEntry);
    if (track == -1) {
        m_pSoundManager->StopCdMusic(0);
    } else if (track > 0) {
        m_pSoundManager->PlayCdTrack(track, 1);
    }
}

// Switches to a mode, or with -1 back to the one before. Two earlier modes are remembered: after
// town, dungeon and battle, a -1 gives the dungeon again with the town as its previous mode.
// Asking for the current mode returns 0 and leaves that memory untouched.
int CMainFrame::SetMode(int mode)
{
    if (mode == m_nMode) return 0;
    BeginWaitCursor();
    int returnedFrom = 0;
    int newMode;
    if (mode == -1) {
        newMode = m_nPrevMode;
        m_nPrevMode = m_nPrevMode2;
        returnedFrom = m_nMode;
    } else {
        newMode = mode;
        m_nPrevMode2 = m_nPrevMode;
        m_nPrevMode = m_nMode;
    }
    m_nMode = newMode;
    const FrameModeRow& row = FrameModeTable[newMode];
    // On a return, a part that the mode being left never replaced is still the right one, so it
    // isn't set again. Coming back from a mode with -1 in all three columns therefore reloads
    // nothing.
    const FrameModeRow* left = returnedFrom ? &FrameModeTable[returnedFrom] : nullptr;
    if (!(left && left->toolBar == -1) && row.toolBar != -1) SetToolBar(row.toolBar);
    if (!(left && left->palette == -1) && row.palette != -1) SetToolPalette(row.palette);
    if (!(left && left->variant == -1) && row.variant != -1) LoadModeMenu(row.menu, row.variant);

    CGame* game = GetGame();
    if (newMode != ModeTown && game && game->m_pTowns) game->m_pTowns->DropTownPicture();

    switch (newMode) {
    case ModeNoGame:
        SetPaletteSlot(0);
        break;
    case ModeTown:
        PlayModeMusic(ModeTown);
        SetPaletteSlot(0);
        // The towns are brought up to date before the windows redraw from them, and the scenarios
        // are checked after both.
        if (game && game->m_pTowns) game->m_pTowns->RefreshAllTowns();
        RefreshAll(UPDATE_MODE_CHANGED);
        if (game && game->m_pScenarios) game->m_pScenarios->CheckAllAccomplished();
        break;
    case ModeDungeon:
        PlayModeMusic(ModeDungeon);
        SetPaletteSlot(2);
        RefreshAll(UPDATE_MODE_CHANGED);
        break;
    case ModeBattle:
        PlayModeMusic(ModeBattle);
        // The map is frozen only on a fresh entry into battle and before the windows are
        // refreshed. On a return to a battle in progress the map is left as it stands.
        if (!returnedFrom && game && game->m_pWindowManager) {
            if (auto* map = static_cast<CMapWnd*>(game->m_pWindowManager->GetOpenWindow(WND_MAP))) map->FreezeBattleMap();
        }
        SetPaletteSlot(3);
        RefreshAll(UPDATE_MODE_CHANGED);
        break;
    case ModeDividingLoot:
        RefreshAll(UPDATE_MODE_CHANGED);
        break;
    case ModeOutsideTown:
    case ModeTravelling:
        m_pSoundManager->PlayCdTrack(3, 1);
        RefreshAll(UPDATE_MODE_CHANGED);
        break;
    case ModeMinstrel:
        m_pSoundManager->PlayCdTrack(18, 1);
        break;
    case ModeTournament:
    case ModeArena:
        SetPaletteSlot(0);
        if (game && game->m_pTowns) game->m_pTowns->RefreshAllTowns();
        RefreshAll(UPDATE_MODE_CHANGED);
        break;
    // The remaining modes have no music, colours or refresh of their own and take just what their
    // table row gives.
    default:
        break;
    }
    m_wndToolBar.Invalidate();
    m_wndToolPalette.Invalidate();
    UpdateCommandUI();
    EndWaitCursor();
    return 1;
}

int CMainFrame::SetToolBar(int row)
{
    // The index is written only after every step has succeeded, so a failed call isn't mistaken
    // for a bar already in place. An index of 0 means the bar has yet to be created.
    if (row == m_nToolBarIndex) return 1;
    if (m_nToolBarIndex == 0 && !m_wndToolBar.Create(this)) return 0;
    if (!m_wndToolBar.LoadBitmap(128)) return 0;
    const UINT* buttons = row == 2 ? kToolBarButtons : kTitleButtons;
    const int count = row == 2 ? static_cast<int>(std::size(kToolBarButtons)) : static_cast<int>(std::size(kTitleButtons));
    if (!m_wndToolBar.SetButtons(buttons, count)) return 0;
    m_wndToolBar.SetSizes(SIZE{31, 30}, SIZE{24, 24});
    m_wndToolBar.SetWindowText("ToolBar");
    m_wndToolBar.DockAt(CBRS_ALIGN_TOP);
    m_nToolBarIndex = row;
    return 1;
}

int CMainFrame::SetToolPalette(int row)
{
    if (m_nPaletteIndex == 0 && !m_wndToolPalette.CreatePalette(this)) return 0;
    // A palette row that should be showing but isn't visible means it was closed, and it stays
    // away from then on. Rows 0, 1 and 9 are left out, so being hidden under them doesn't count as
    // a wish.
    if (m_nPaletteIndex != 0 && m_nPaletteIndex != 1 && m_nPaletteIndex != 9 && !m_wndToolPalette.IsWindowVisible())
        m_bPaletteWanted = 0;
    const PaletteRow& palette = PaletteTable[row];
    if (!m_wndToolPalette.LoadBitmap(palette.bitmap)) return 0;
    if (!m_wndToolPalette.SetButtons(palette.buttons, palette.count)) return 0;
    m_wndToolPalette.SetColumns(palette.columns);
    m_wndToolPalette.SetSizes(SIZE{31, 30}, SIZE{24, 24});
    m_wndToolPalette.SetWindowText("工具板");
    m_nPaletteIndex = row;
    if (row != 1 && m_bPaletteWanted == 1) {
        // The palette is floated once, at the place where it stands. Later calls skip this, so a
        // place it has been moved to is kept.
        if (!m_bPalettePlaced) {
            RECT current;
            m_wndToolPalette.GetWindowRect(&current);
            m_wndToolPalette.FloatAt(POINT{current.left, current.top});
            m_bPalettePlaced = 1;
        }
        m_wndToolPalette.ShowWindow(true);
    } else {
        m_wndToolPalette.ShowWindow(false);
    }
    return 1;
}

void CMainFrame::LoadModeMenu(int menuId, int variant)
{
    // The same menu and variant are kept as they are, which also spares the party entries from
    // being rebuilt.
    if (menuId == m_nMenuId && variant == m_nMenuVariant && m_menu.IsLoaded()) return;
    m_nMenuId = menuId;
    m_nMenuVariant = variant;
    m_menu.DestroyMenu();
    m_menu.LoadMenu(static_cast<UINT>(menuId));
    if (menuId == 129) {
        for (int i = 0; i < 4; ++i) {
            // Position 0 is passed over, hence the i + 1. Variant 3, with {0, 0, 0, 1}, greys
            // positions 1 to 3 and leaves 4 usable.
            if (MenuVariantTable[variant][i] == 0) m_menu.EnableMenuItem(static_cast<UINT>(i + 1), MF_BYPOSITION | MF_GRAYED);
        }
    }
    // A freshly loaded menu holds no party names, so they are filled in before the menu is put on
    // the frame.
    RebuildPartyMenu();
    SetMenu(&m_menu);
}

void CMainFrame::RebuildPartyMenu()
{
    CMenu* windows = m_menu.GetSubMenu(6);
    if (!windows) return;
    CMenu* status = windows->GetSubMenu(3);
    CMenu* detailed = windows->GetSubMenu(4);
    // The old names go first, so repeated calls don't pile up entries, and without a game both
    // lists end up empty.
    for (UINT i = 0; i < 6; ++i) {
        if (status) status->DeleteMenu(32901 + i, MF_BYCOMMAND);
        if (detailed) detailed->DeleteMenu(32908 + i, MF_BYCOMMAND);
    }
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    PartyRecord party;
    game->m_pRoster->GetPlayerParty(party);
    // The list ends at the first -1. The command number follows the place in the party: the third
    // member has i = 2 and gets 32903 and 32910.
    for (UINT i = 0; i < 6 && party.Members[i] != -1; ++i) {
        const CString name = game->m_pRoster->GetName(party.Members[i]);
        if (status) status->AppendMenu(MF_STRING, 32901 + i, name);
        if (detailed) detailed->AppendMenu(MF_STRING, 32908 + i, name);
    }
}
