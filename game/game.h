// The game object: owns every manager of the world while a world exists and
// is the one route from any code to them. The heartbeat drives its step.
#pragma once

#include <cstdint>

#include "game/game_chronicle.h"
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
namespace platform {
class CFile;
}

// Kinds of the player's chronicle entries.
enum HistoryKind : int {
    HistoryBorn = 0,
    HistoryBoughtHouse = 1,
    HistoryExtendedHouse = 2,
    HistoryMarried = 3,
    HistoryDivorced = 4,
    HistorySpouseDied = 5,
    HistorySpouseLeftHome = 6,
    HistorySpouseEloped = 7,
    HistoryChildBorn = 8,
    HistoryTournamentWon = 9,
    HistoryArenaWon = 10,
    HistoryBossDefeated = 11,
    HistoryGodDefeated = 12,
    HistoryRetired = 13,
    HistoryDied = 14,
    HistoryBecameKing = 15,
    HistoryBecameGod = 16,
    HistoryPassedStrengthTrial = 17,
    HistoryPassedIntelligenceTrial = 18,
    HistoryPassedAgilityTrial = 19,
    HistoryTownHero = 20,
    HistoryTownVillain = 21,
    HistoryDefeatedMartialMaster = 22,
    HistoryDefeatedMagicMaster = 23,
    HistoryDefeatedNinjaMaster = 24,
    HistoryDefeatedWindSpirit = 25,
    HistoryDefeatedFireSpirit = 26,
    HistoryDefeatedWaterSpirit = 27,
    HistoryDefeatedEarthSpirit = 28,
    HistoryDroveOffBandits = 29,
    HistoryKindCount = 30,
};

// Kinds of the world's legends, as the minstrel tells them.
enum LegendKind : int {
    LegendDemonSlain = 11,
    LegendDestroyerDefeated = 12,
    LegendBecameGod = 16,
    LegendMartialMaster = 22,
    LegendWiseSeeker = 23,
    LegendSwiftRunner = 24,
    LegendTower = 30,
    LegendHundredYearsAgo = 31,
    LegendOldNation = 32,
    LegendDarkLand = 33,
    LegendWeakOfTheWest = 34,
    LegendDisaster = 35,
    LegendDescent = 36,
    LegendFear = 37,
    LegendWouldBeHero = 38,
    LegendPersonOfOrder = 39,
    LegendDyingKing = 40,
    LegendGoodServant = 41,
    LegendTrialOfKings = 42,
};

class CGame {
public:
    // An empty game object that owns nothing yet: its holder fills in the
    // managers it needs (and clears them before it is deleted).
    CGame();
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
    // The index of the last entry; -1 when empty.
    int GetHistoryCount() const;
    // The fields of an entry (0 and the empty text outside 0-199).
    int GetHistoryKind(int index) const;
    int GetHistoryYear(int index) const;
    int GetHistoryMonth(int index) const;
    int GetHistoryDay(int index) const;
    int GetHistoryAge(int index) const;
    CString GetHistoryText1(int index) const;
    CString GetHistoryText2(int index) const;

    // --- Saved games ---
    // 1 when the whole file was written to path.
    int SaveGame(const char* path);
    // 1 when the whole file at path was read into this (new) game object.
    // The file is read whole and checked before anything changes: on 0 the
    // object is as it was.
    int LoadGame(const char* path);
    // The same from a file open for reading, at its start.
    int LoadGame(platform::CFile& file);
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
    // Every legend forgotten: the count -1, each entry's columns -1 and its
    // texts the one-byte text 0xFF.
    void ResetLegends();
    // The index of the last legend; -1 when none.
    int GetLegendCount() const;
    // The fields of a legend (-1 and the empty text outside 0-199).
    int GetLegendKind(int index) const;
    int GetLegendNation(int index) const;
    int GetLegendMonster(int index) const;
    CString GetLegendText(int index) const;

    // --- Play counters, each one up, and their values ---
    void CountMissionAccepted();
    void CountMissionAchieved();
    void CountProposalMade();
    void CountProposalSucceeded();
    void CountProposalReceived();
    void CountProposalAccepted();
    void CountMarriage();
    void CountBattle();
    void CountEscape();
    void CountDefeat();
    void CountVictory();
    void CountCompanionJoined();
    void CountCharacterDefeated();
    void CountMonsterDefeated();
    void CountMutualLove();
    int GetMissionsAccepted() const;
    int GetMissionsAchieved() const;
    int GetProposalsMade() const;
    int GetProposalsSucceeded() const;
    int GetProposalsReceived() const;
    int GetProposalsAccepted() const;
    int GetMarriages() const;
    int GetBattles() const;
    int GetEscapes() const;
    int GetDefeats() const;
    int GetVictories() const;
    int GetCompanionsJoined() const;
    int GetCharactersDefeated() const;
    int GetMonstersDefeated() const;
    int GetMutualLoves() const;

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
    // A detailed-status picture, read quietly: null when its file is
    // missing or doesn't hold a whole packed bitmap.
    static void* LoadStatusPicture(unsigned id);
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

    // The player's chronicle, the play counters and the world's legends,
    // saved with the game.
    GameHistory History;
    int32_t PlayCounters[kPlayCounterCount] = {};
    GameLegends Legends;

private:
    // A new game object's records: the chronicle and legends reset, then the
    // five legends every world starts with.
    void StartChronicles();
};

// The current game object (the application's m_pGame); null while no world
// exists.
CGame* GetGame();
void SetGame(CGame* game);
