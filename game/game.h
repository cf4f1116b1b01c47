// The game object: owns every manager of the world while a world exists and
// is the one route from any code to them. Only the members that the built
// managers reach are here yet.
#pragma once

class CBanditGangs;
class CCharRoster;
class CDungeon;
class CItemCatalog;
class CMainFrame;
class CRobberBands;
class CScenarioManager;
class CTownManager;
class CTravelingVendors;
class CWindowManager;
class CWorld;

class CGame {
public:
    CWindowManager* m_pWindowManager = nullptr;
    CMainFrame* m_pFrame = nullptr;
    CScenarioManager* m_pScenarios = nullptr;
    CCharRoster* m_pRoster = nullptr;
    CItemCatalog* m_pItems = nullptr;
    CWorld* m_pWorld = nullptr;
    CTownManager* m_pTowns = nullptr;
    CDungeon* m_pDungeon = nullptr;
    CBanditGangs* m_pGangs = nullptr;
    CRobberBands* m_pBands = nullptr;
    CTravelingVendors* m_pVendors = nullptr;
};

// The current game object (the application's m_pGame); null while no world
// exists.
CGame* GetGame();
void SetGame(CGame* game);
