#include "game/game.h"

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/file_block.h"
#include "base/graphics_manager.h"
#include "base/memory_block.h"
#include "battle/battle.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"

namespace {

CGame* g_pGame = nullptr;

}  // namespace

CGame* GetGame() { return g_pGame; }

void SetGame(CGame* game) { g_pGame = game; }

CGame::CGame() { StartChronicles(); }

CGame::CGame(CGameApp* app, CMainFrame* frame)
{
    StartChronicles();
    SetGame(this);
    m_pApp = app;
    m_pFrame = frame;
    if (app) Screen().HoldGame(*this);
    Screen().BeginWaitCursor();
    m_bBusy = 0;
    m_pWorld = new CWorld;
    m_pItems = new CItemCatalog;
    m_pScenarios = new CScenarioManager;
    m_pRoster = new CCharRoster;
    m_pTowns = new CTownManager;
    m_pDungeon = new CDungeon;
    m_pBattle = new CBattle;
    m_pGangs = new CBanditGangs;
    m_pBands = new CRobberBands;
    m_pVendors = new CTravelingVendors;
    Screen().CreateGameWindows(*this);  // the window manager and the picture window
    for (int i = 0; i < 6; ++i) {
        m_pSurface[i] = new CDibSurface;
        m_pSurface[i]->LoadBitmap(kSurfacePictures[i], true);
    }
    for (int i = 0; i < 4; ++i)
        m_pStatusBitmap[i] = LoadStatusPicture(kStatusPictures[i]);
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) graphics->SetCurrentPalette(0);
    Screen().EndWaitCursor();
}

void* CGame::LoadStatusPicture(unsigned id)
{
    void* picture = LoadFileBlockById(id);
    // The page draws it as its header says: a damaged one is not drawn.
    if (picture && !CheckPackedDib(picture, BlockSize(picture))) {
        FreeBlock(picture);
        picture = nullptr;
    }
    return picture;
}

CGame::~CGame()
{
    // A game object that is not the current one (a saved game that could not
    // be loaded beside the running world, or the world a loaded game
    // replaced) leaves the frame, the sound and the surfaces of the windows
    // to the current one.
    const bool current = g_pGame == this;
    if (m_pFrame && current) {
        Screen().SetMode(ModeStopped);
        Screen().StopCdMusic(0);
        Screen().StopEffects();
    }
    for (void*& bitmap : m_pStatusBitmap) {
        FreeBlock(bitmap);
        bitmap = nullptr;
    }
    for (CDibSurface*& surface : m_pSurface) {
        delete surface;
        surface = nullptr;
    }
    Screen().DeleteGameWindows(*this);
    delete m_pWorld;  // its destructor clears m_pWorld
    m_pWorld = nullptr;
    delete m_pItems;
    m_pItems = nullptr;
    delete m_pScenarios;
    m_pScenarios = nullptr;
    delete m_pRoster;
    m_pRoster = nullptr;
    delete m_pTowns;
    m_pTowns = nullptr;
    delete m_pDungeon;
    m_pDungeon = nullptr;
    delete m_pBattle;
    m_pBattle = nullptr;
    delete m_pGangs;
    m_pGangs = nullptr;
    delete m_pBands;
    m_pBands = nullptr;
    delete m_pVendors;
    m_pVendors = nullptr;
    if (m_pFrame && current) {
        if (CGraphicsManager* graphics = CGraphicsManager::Instance()) {
            graphics->DeleteAllSurfaces();
            graphics->ResetSurfaceSlots();
        }
    }
    if (current) SetGame(nullptr);
    if (m_pApp) Screen().ReleaseGame(*this);
    if (m_pFrame && current) Screen().SetMode(ModeNoGame);
}

int CGame::IsTownMode() { return Screen().GetMode() == ModeTown ? 1 : 0; }
