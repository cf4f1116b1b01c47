// The game object: owns every manager of the world while a world exists and
// is the one route from any code to them. Only the members that the built
// managers reach are here yet.
#pragma once

class CCharRoster;
class CDungeon;
class CItemCatalog;
class CMainFrame;
class CScenarioManager;
class CWindowManager;

class CGame {
public:
    CItemCatalog* m_pItems = nullptr;
    CScenarioManager* m_pScenarios = nullptr;
    CCharRoster* m_pRoster = nullptr;
    CDungeon* m_pDungeon = nullptr;
    CWindowManager* m_pWindowManager = nullptr;
    CMainFrame* m_pFrame = nullptr;
};

// The current game object (the application's m_pGame); null while no world
// exists.
CGame* GetGame();
void SetGame(CGame* game);
