/*
 * Turns a facility's table row into an open sheet and keeps the game informed while it is up.
 * Setup finds the row by the layout's id, maps its page codes to member pages through PageOf and
 * adds them in row order. It also raises the world's FacilitySheetOpen and sets the town manager's
 * current facility; OnDestroy takes both back, so the two methods must change together.
 */
#include "dialogs/shop_sheet.h"

#include "adventure/town_manager.h"
#include "dialogs/facility_table.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

IMPLEMENT_DYNCREATE(CShopSheet, CBaseSheet)

CShopSheet::CShopSheet() = default;

// The town view is redrawn only if the screen is still in town mode; another mode may have taken
// over by now.
CShopSheet::~CShopSheet()
{
    CGame* game = GetGame();
    if (game && game->m_pTowns && Screen().GetMode() == ModeTown) game->m_pTowns->RedrawTownView(1);
}

// The pages are members, so the pointer is valid only as long as the sheet and must not be
// deleted. The two dark guild pages have no code here; Setup adds them directly.
CBasePage* CShopSheet::PageOf(int code)
{
    switch (code) {
    case FACILITY_PAGE_BUY: return &m_buyPage;
    case FACILITY_PAGE_SELL: return &m_sellPage;
    case FACILITY_PAGE_POWERUP: return &m_powerupPage;
    case FACILITY_PAGE_STAY: return &m_stayPage;
    case FACILITY_PAGE_INFO: return &m_infoPage;
    case FACILITY_PAGE_JOIN: return &m_joinPage;
    case FACILITY_PAGE_MISSION: return &m_missionPage;
    case FACILITY_PAGE_HOUSE: return &m_housePage;
    case FACILITY_PAGE_STRAGE: return &m_stragePage;
    case FACILITY_PAGE_EXHIBIT: return &m_exhibitPage;
    case FACILITY_PAGE_MEMCHAN: return &m_memchanPage;
    case FACILITY_PAGE_GOLD: return &m_goldPage;
    case FACILITY_PAGE_PROPOSE: return &m_proposePage;
    case FACILITY_PAGE_REST: return &m_restPage;
    case FACILITY_PAGE_EXTEND: return &m_extendPage;
    case FACILITY_PAGE_EDUCATION: return &m_educationPage;
    case FACILITY_PAGE_CURE: return &m_curePage;
    case FACILITY_PAGE_DONATE: return &m_donatePage;
    case FACILITY_PAGE_STRENGTH: return &m_strengthPage;
    case FACILITY_PAGE_INT: return &m_intPage;
    case FACILITY_PAGE_AGILITY: return &m_agilityPage;
    case FACILITY_PAGE_CHARISMA: return &m_charismaPage;
    case FACILITY_PAGE_GINF: return &m_gInfPage;
    case FACILITY_PAGE_GIRA: return &m_gIraPage;
    case FACILITY_PAGE_GTEG: return &m_gTegPage;
    case FACILITY_PAGE_TALK: return &m_talkPage;
    case FACILITY_PAGE_CONTACT_JOIN: return &m_contactJoinPage;
    case FACILITY_PAGE_STEAL: return &m_stealPage;
    case FACILITY_PAGE_ATTACK: return &m_attackPage;
    default: return nullptr;
    }
}

int CShopSheet::Setup(CWndLayout* layout, int row, int startPage)
{
    CBaseSheet::Setup(layout, row, startPage);
    CGame* game = GetGame();
    if (game && game->m_pWorld) game->m_pWorld->FacilitySheetOpen = 1;
    const int caption = layout ? layout->Id : 0;
    const int* entry = FindFacilityRow(caption);
    IsRoyalDealer = caption == FACILITY_ID_ROYAL_DEALER;
    IsTravellingVendor = caption == FACILITY_ID_TRAVELLING_VENDOR;
    // Runs before a page is added, so the beggar's messages come ahead of the inn's pages.
    if (caption == FACILITY_ID_INN || caption == FACILITY_ID_FAIRY_INN) m_stayPage.RunBeggarEvent();
    // entry[0] gives the facility kind; page codes follow from entry[1], at most 30, and a zero
    // ends them. A row of id, BUY, SELL, 0 adds two pages. A code out of range or without a page
    // is skipped and the scan goes on.
    for (int i = 1; i <= 30 && entry[i] != 0; ++i) {
        if (entry[i] < 1 || entry[i] > FACILITY_PAGE_COUNT) continue;
        if (CBasePage* page = PageOf(entry[i])) AddPage(page);
    }
    // The dark guild's board and reports, for a member in a town with the
    // guild, after the information broker's own pages.
    if (caption == FACILITY_ID_INFORMATION_BROKER && game && game->m_pTowns && game->m_pRoster
        && game->m_pTowns->HasDarkGuildHere() && game->m_pRoster->PlayerIndex >= 0
        && (game->m_pRoster->Record(game->m_pRoster->PlayerIndex).Flags & CharFlagDarkGuild)) {
        AddPage(&m_darkMissionPage);
        AddPage(&m_darkInfoPage);
    }
    if (game && game->m_pTowns) game->m_pTowns->SetCurrentFacility(FacilityKindOf(entry[0]));
    return 1;
}

CShopGInfPage* CMainFrame::GetShopGInfPage()
{
    CWindowManager* manager = Manager();
    auto* sheet = manager ? dynamic_cast<CShopSheet*>(manager->GetOpenWindow(WND_TOWN_FACILITY)) : nullptr;
    return sheet ? &sheet->m_gInfPage : nullptr;
}

// Only the low 24 bits count: a mask of 0x01000000 returns 0 and changes nothing, while 0x01000001
// selects the current page again.
int CShopSheet::Refresh(unsigned mask)
{
    if ((mask & 0xFFFFFF) == 0) return 0;
    SetActivePage(GetActiveIndex());
    return 1;
}

void CShopSheet::OnDestroy()
{
    CBaseSheet::OnDestroy();
    if (IsRoyalDealer) ShowMessage("武器的販賣到此為止。", "確定");
    CGame* game = GetGame();
    const int mode = Screen().GetMode();
    const CMainFrame* frame = CMainFrame::Instance();
    // Dividing loot that was entered from the town still counts as being there, so the current
    // facility is cleared in that case too. In other modes it is left as it is.
    const bool fromTown = mode == ModeDividingLoot && frame && frame->m_nPrevMode == ModeTown;
    if (game && game->m_pTowns && (mode == ModeTown || fromTown)) game->m_pTowns->SetCurrentFacility(FACILITY_NONE);
    if (game && game->m_pWorld) game->m_pWorld->FacilitySheetOpen = 0;
}
