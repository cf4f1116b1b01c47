// The game object: owns every manager of the world while a world exists and
// is the one route from any code to them. The heartbeat drives its step.
#pragma once

class CBanditGangs;
class CBattle;
class CCharRoster;
class CDibSurface;
class CDungeon;
class CGameApp;
class CItemCatalog;
class CMainFrame;
class CRobberBands;
class CScenarioManager;
class CTownManager;
class CTravelingVendors;
class CVisualWnd;
class CWindowManager;
class CWorld;

// Kinds of the player's chronicle entries.
enum HistoryKind : int {
    HistoryChildBorn = 8,
};

class CGame {
public:
    // An empty game object that owns nothing yet: its holder fills in the
    // managers it needs (and clears them before it is deleted).
    CGame() = default;
    // A new world's game object: every manager, the window manager and the
    // shared surfaces. It is the application's game object from here on.
    // The application and the frame are the screen's: held, never used here.
    CGame(CGameApp* app, CMainFrame* frame);
    virtual ~CGame();
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // One game step, every period (1-11) heartbeat ticks.
    void Step(int period);
    // The per-tick hook, every tick on which a step could run.
    void OnTick();
    // 1 when the frame is in the town mode; also without a game object.
    static int IsTownMode();
    // The command id of the place the player is at, for the help.
    int GetHelpCommand() const;

    // --- The player's chronicle: a new entry, then its fields ---
    void AddHistoryEntry(int kind);
    void SetHistoryYear(int year);
    void SetHistoryMonth(int month);
    void SetHistoryDay(int day);
    void SetHistoryAge(int age);
    void SetHistoryText1(const char* text);
    void SetHistoryText2(const char* text);

    // Made and deleted by the screen (CScreen::CreateGameWindows); the world
    // reaches the windows only through the screen.
    CWindowManager* m_pWindowManager = nullptr;
    CVisualWnd* m_pVisualWnd = nullptr;
    CDibSurface* m_pVisualSurface = nullptr;
    CGameApp* m_pApp = nullptr;
    CMainFrame* m_pFrame = nullptr;
    int m_bBusy = 0;
    CScenarioManager* m_pScenarios = nullptr;
    CCharRoster* m_pRoster = nullptr;
    CItemCatalog* m_pItems = nullptr;
    CWorld* m_pWorld = nullptr;
    CTownManager* m_pTowns = nullptr;
    CDungeon* m_pDungeon = nullptr;
    CBattle* m_pBattle = nullptr;
    CBanditGangs* m_pGangs = nullptr;
    CRobberBands* m_pBands = nullptr;
    CTravelingVendors* m_pVendors = nullptr;
};

// The current game object (the application's m_pGame); null while no world
// exists.
CGame* GetGame();
void SetGame(CGame* game);
