// The game object: owns every manager of the world while a world exists and
// is the one route from any code to them. The heartbeat drives its step.
#pragma once

#include "platform/cstring.h"
#include "resources/data_file_ids.h"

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
    HistoryMarried = 3,
    HistoryDivorced = 4,
    HistoryChildBorn = 8,
    HistoryTournamentWon = 9,
    HistoryArenaWon = 10,
    HistoryTownHero = 20,
    HistoryTownVillain = 21,
    HistoryBossDefeated = 11,
    HistoryGodDefeated = 12,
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
    // The word for the player's place, six bytes wide, for the information
    // window.
    CString GetPlaceName() const;

    // --- The player's chronicle: a new entry, then its fields ---
    void AddHistoryEntry(int kind);
    void SetHistoryYear(int year);
    void SetHistoryMonth(int month);
    void SetHistoryDay(int day);
    void SetHistoryAge(int age);
    void SetHistoryText1(const char* text);
    void SetHistoryText2(const char* text);
    // The chronicle emptied and the play counters set to 0, for the next life.
    void ResetHistory();

    // --- Saved games ---
    // 1 when the whole file was written to path.
    int SaveGame(const char* path);
    // 1 when the whole file at path was read into this (new) game object.
    int LoadGame(const char* path);
    // 1 when the older kind's roster was read; the new world is set up in any
    // case.
    int ImportSave(const char* path);
    // Repairs after a successful load.
    void AfterLoad();
    // How many complete saved games fit on the drive of path; 0: not one, or
    // the drive can't be asked.
    unsigned CheckFreeSpace(const char* path) const;
    // The one-line description of this world for the load and save dialogs.
    CString BuildSaveDescription() const;
    // The description of a saved game of the current and of the older kind;
    // empty when the file can't be read or is not of that kind.
    static CString ReadSaveDescription(const char* path);
    static CString ReadImportDescription(const char* path);

    // --- The world's legends: a new entry, then its fields ---
    void AddLegendEntry(int kind);
    void SetLegendText(const char* text);
    void SetLegendNation(int nation);
    void SetLegendMonster(int monsterType);

    // --- Play counters, each one up ---
    void CountMissionAchieved();
    void CountBattle();
    void CountVictory();
    void CountDefeat();
    void CountEscape();
    void CountCharacterDefeated();
    void CountCompanionJoined();
    void CountMonsterDefeated();
    void CountProposalSucceeded();
    void CountProposalReceived();
    void CountProposalAccepted();
    void CountMarriage();
    void CountMutualLove();
    // The string ids of the shared pictures, in the order of m_pSurface, and
    // of the detailed-status pictures, in the order of m_pStatusBitmap.
    static constexpr unsigned kSurfacePictures[6] = {IDS_WP_LIGHT, IDS_WP_LTILE, IDS_WP_WIICO,
                                                     IDS_WI_STAK,  IDS_WP_ITEM,  IDS_WP_ITEM2};
    static constexpr unsigned kStatusPictures[4] = {IDS_WI_STA00, IDS_WI_STA00 + 1, IDS_WI_STA00 + 2,
                                                    IDS_WI_STA00 + 3};

    // Made and deleted by the screen (CScreen::CreateGameWindows); the world
    // reaches the windows only through the screen.
    CWindowManager* m_pWindowManager = nullptr;
    CVisualWnd* m_pVisualWnd = nullptr;
    CDibSurface* m_pVisualSurface = nullptr;
    // Whole-file memory blocks of the detailed-status pictures (null when a
    // file can't be read).
    void* m_pStatusBitmap[4] = {};
    // The interface pictures the windows share: the light and level marks,
    // the window icons, the status card and the two item icon sheets.
    CDibSurface* m_pSurface[6] = {};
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
