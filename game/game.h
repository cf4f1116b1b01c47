// The game object: owns every manager of the world while a world exists and
// is the one route from any code to them. Only the members that the built
// managers reach are here yet.
#pragma once

class CCharRoster;
class CScenarioManager;

class CGame {
public:
    CScenarioManager* m_pScenarios = nullptr;
    CCharRoster* m_pRoster = nullptr;
};

// The current game object (the application's m_pGame); null while no world
// exists.
CGame* GetGame();
void SetGame(CGame* game);
