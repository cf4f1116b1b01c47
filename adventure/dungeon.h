// The dungeon engine: the saved state of the world's 70 dungeons, the map of
// the dungeon the party is in with its cell flags and rooms, and the view of
// it in the picture window.
#pragma once

#include <cstddef>
#include <cstdint>

#include "adventure/dungeon_records.h"
#include "platform/cstring.h"
#include "resources/dungeon_tables.h"

namespace platform {
class CFile;
struct POINT;
}  // namespace platform
class CDibSurface;

enum DungeonCommand : int {
    CommandIdle = 0,
    CommandWalkNorth = 1,
    CommandWalkEast = 2,
    CommandWalkSouth = 3,
    CommandWalkWest = 4,
    CommandMoveNorth = 5,
    CommandMoveEast = 6,
    CommandMoveSouth = 7,
    CommandMoveWest = 8,
    CommandFaceNorth = 9,
    CommandFaceEast = 10,
    CommandFaceSouth = 11,
    CommandFaceWest = 12,
    CommandSearch = 13,
    CommandStop = 14,
    CommandUseKey = 15,
    CommandPickLock = 17,
    CommandDisarmTrap = 18,
    CommandRest = 19,
};

// A cell of the five floors.
struct DungeonCell {
    int Floor;
    int X;
    int Y;
};

// What a behaviour class makes of a group.
struct GroupBehaviour {
    int MovementType;
    int Speed;
    int SightRange;
};

// A marker of the map window: {taken or floor, x, y}; first -1 when absent.
struct DungeonMarker {
    int First;
    int X;
    int Y;
};

class CDungeon {
public:
    static constexpr int kRevealSteps = 600;
    static constexpr int kFullLight = 10000;
    static constexpr int kLightRadius = 7;

    CDungeon();
    ~CDungeon();
    CDungeon(const CDungeon&) = delete;
    CDungeon& operator=(const CDungeon&) = delete;

    // --- Saving ---
    int Save(platform::CFile& file) const;
    // A short or failing read reports the failure and changes nothing.
    int Load(platform::CFile& file);
    // Takes the block from its whole saved bytes (GetSaveSize of them), as
    // Load does after reading them; 1, or 0 when it refuses them.
    int LoadBlock(const char* block);
    static size_t GetSaveSize() { return kDungeonBlockSize; }
    // Forgets the explored maps of every dungeon (the player's adventurer changed).
    void ForgetAllMaps();

    // --- Static descriptions ---
    static CString GetDungeonName(int d);
    static int GetTileClass(int value);
    // The first town whose slots hold d (the castle town of the nation for
    // the prisons 66-69); -1 none.
    static int GetTownOfDungeon(int d);
    int GetNationOfDungeon(int d) const;
    // Every dungeon takes the nation of the town it lies by: once the towns'
    // dungeons are distributed (a new world, an older save imported).
    void SetNationsFromTowns();

    // --- Clearing ---
    void ClearGroup(int d, int i, int release);
    void ClearGroups(int d, int release);
    void ClearBox(int d, int i, int release);
    void ClearBoxes(int d, int release);
    void ClearTrap(int d, int i);
    void ClearTraps(int d);
    void ClearMission(int d);

    // --- Queries ---
    int GetCurrentDungeon() const { return m_nCurrentDungeon; }
    int GetFloorNumber() const;
    int GetFloorNumberOf(int floor) const;
    DungeonCell GetPosition() const { return {m_nFloor, m_nX, m_nY}; }
    platform::POINT GetPositionXY() const;
    int GetFacing() const { return m_nFacing; }
    int GetFloor() const { return m_nFloor; }
    DungeonCell GetCellAhead(int facing) const;
    int TestCellFlags(int floor, int x, int y, int mask) const;
    void SetCellFlags(int floor, int x, int y, int bits);
    void ClearCellFlags(int floor, int x, int y, int bits);
    void SetCellFlagsEverywhere(int bits, int set);
    int GetFloorTile(int floor, int x, int y) const;
    int GetOverlayTile(int floor, int x, int y) const;
    bool IsFloorMapped(int floor) const;
    int CountGroupsHere() const;
    int CountGroups(int d) const;
    bool BossGroupsLack(int d, int type) const;
    DungeonMarker GetBoxMarker(int floor, int i) const;
    DungeonMarker GetGroupMarker(int floor, int i) const;
    DungeonMarker GetTrapMarker(int floor, int i) const;
    bool AreGroupsRevealed() const { return m_nRevealGroups > 0; }
    bool IsTreasureRevealed() const { return m_nRevealTreasure > 0; }
    bool AreTrapsRevealed() const { return m_nRevealTraps > 0; }
    int GetLightPercent() const { return m_nLight * 100 / kFullLight; }
    int GetTimedAction() const;
    bool IsRestForbiddenHere() const;
    int GetRestHours() const { return m_nRestHours; }
    void SetRestHours(int hours) { m_nRestHours = hours; }
    bool IsReserved(int d) const;
    bool HasMissionTarget(int d) const;
    void SetMissionTarget(int d, int record, int days, int taker);
    int GetCommand() const { return m_nCommand; }
    int GetRoomAt(int x, int y) const;
    const DungeonState& GetState(int d) const { return *m_pStates[d]; }
    DungeonState& GetState(int d) { return *m_pStates[d]; }
    const DungeonPlace& GetTrapPlace(int d, int i) const { return m_TrapPlaces[d][i]; }
    const DungeonPlace& GetBoxPlace(int d, int i) const { return m_BoxPlaces[d][i]; }
    const DungeonPlace& GetGroupPlace(int d, int i) const { return m_GroupPlaces[d][i]; }

    // --- Item effects from the field ---
    void RevealGroups() { m_nRevealGroups = kRevealSteps; }
    void RevealTreasure() { m_nRevealTreasure = kRevealSteps; }
    void RevealTraps() { m_nRevealTraps = kRevealSteps; }
    void RefillLight() { m_nLight = kFullLight; }
    // Recomputes the effects of the player's carried and equipped items in
    // the current dungeon (light, flight, regeneration).
    void UpdateCarriedItemEffects();

    // --- The map of the current dungeon ---
    // Reads the current dungeon's map file into the planes, the place tables
    // and the state's header fields. 0 when the file is missing, too short or
    // holds values outside the tile tables (those read as wall and nothing).
    int LoadMap();
    // The cell flags from the tiles, boxes and fallen adventurers, then the
    // locked doors.
    void DeriveCellFlags();
    void LockDoors();
    void BuildRoomMap(int floor);
    // Every explored cell's bit set in the current state's bitmap.
    void WriteExploredBits();
    // The box's overlay look from its kind, content and state; -1 none.
    static int BoxLook(const DungeonTreasureBox& box);
    void UpdateBoxLook(int i);

    // --- The view ---
    // The floor's sprite sets, the party figure and the group sheets; the
    // picture window's surface is taken. FreeSprites lets them go.
    void LoadSprites();
    void FreeSprites();
    void MarkVisibleCells();
    void DrawView(int repaint);
    platform::POINT ViewPointToCell(platform::POINT point) const;

    // --- Entering, stepping and leaving ---
    // The party enters dungeon d (0-69; any other is refused and the frame
    // keeps its mode): the frame switches to the dungeon before the entry
    // picture shows. Leaving leaves the frame's mode to the caller.
    void Enter(int d);
    void Leave();
    // The party's next command; refused while a timed command runs (the
    // steps it has left are returned), else 0. Idle ends a walk with the
    // button held.
    int SetCommand(int command);
    // The player's right button: a lock being picked is given up.
    void CancelLockPicking();
    // One step of the dungeon walk (the game step in the dungeon modes).
    void Step();
    // What follows a step, after an item was used in the field.
    void UpdateAfterItemUse();
    // A step or a turn toward direction; 1 when the party moved or turned.
    // With the corridor rule the direction first follows the corridor.
    int MoveStep(int direction, int corridorRule);
    int CorridorRule(int direction) const;
    // Stairs under the party lead up or down; with the arrival test not
    // the stairs it just came by.
    void StairsCheck(int arrivalTest);
    void ChangeFloor(int floor, int fell);
    void WarpToEntrance();
    void HazardDamage();
    void LightTick();
    // The daily countdowns and repopulation of the dungeons.
    void OnDayPassed();
    // Refills dungeon d with its groups.
    void Repopulate(int d);

    // --- Stocking a dungeon; each 1 when something was placed ---
    int PlaceBossGroup(int d, int strengthMask, int kindMask, int monsterType);
    // A boss group holding the monster type once.
    int PlaceMonsterBoss(int d, int strengthMask, int kindMask, int monsterType);
    int PlacePersonGroup(int d, int person);
    int PlaceWanderingGroup(int d, int strengthMask, int kindMask, int monsterType);
    int PlaceAdventurerGroup(int d, int person);
    // An item id, or 1000 with the gold amount; a negative amount locks the
    // roster character content into a box as a captive (refused when that
    // character is already held in a box).
    int PlaceInTreasureBox(int d, int content, int amount);
    // 1 when the roster character is locked in a present box of any dungeon.
    int IsHeldCaptive(int person) const;
    int PlaceGoldBox(int d, int value);

    // Set while the player wears an item that restores hit points or magic
    // points in a dungeon; the world's minute step reads them.
    int HPRegeneration = 0;
    int MPRegeneration = 0;
    // Set while the party walks on with the mouse button held in the picture
    // window; a message to the player clears it.
    int m_bWalkWhileHeld = 0;

    // The in-memory state of the dungeon the party is in.
    DungeonState* m_pState = nullptr;
    int m_nCurrentDungeon = -1;
    uint8_t m_Base[kDungeonFloors][kFloorCells];
    uint8_t m_Overlay[kDungeonFloors][kFloorCells];
    uint8_t m_Flags[kDungeonFloors][kFloorCells];
    int m_nCommand = CommandIdle;
    int m_nPreviousCommand = CommandIdle;
    int m_bStepBusy = 0;
    uint16_t m_RoomMap[kFloorCells];
    int m_nRoomFloor = -1;
    int m_nCurrentRoom = 0;
    int m_nLightRadius = kLightRadius;
    int m_nFacing = 0;
    int m_nPose = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nFloor = 0;
    DungeonCell m_StairsArrival{-1, -1, -1};
    DungeonCell m_SpecialVisit{-1, -1, -1};
    int m_bLeaveRequest = 0;
    int m_nAnimationFrame = 0;
    int m_nTimedCounter = 0;
    int m_nLight = 0;
    int m_bPermanentLight = 0;
    int m_bFlee = 0;
    int m_bIgnore = 0;
    int m_nRevealGroups = 0;
    int m_nRevealTreasure = 0;
    int m_nRevealTraps = 0;
    int m_nRestHours = 0;
    int m_bLockPicked = 0;
    int m_bTrapDisarmed = 0;
    int m_DisarmTrap[4] = {-1, -1, -1, -1};
    int m_bContact = 0;
    int m_nContactGroup = -1;
    int m_nContactSide = -1;
    int m_bBossBeaten = 0;
    static constexpr DungeonCell kWarningPoints[4] = {{2, 18, 32}, {3, 17, 20}, {4, 17, 41}, {4, 46, 18}};
    // The warning points not yet heard in this visit (floor -1 once heard).
    DungeonCell m_WarningPoints[4] = {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};

    // --- The groups ---
    static constexpr GroupBehaviour kGroupBehaviourTable[9] = {
        {0, 10, 5}, {0, 8, 5}, {0, 15, 8}, {0, 6, 5}, {1, 8, 6}, {1, 12, 6}, {2, 20, 10}, {2, 20, 10}, {2, 20, 10}};
    // The behaviour class of a group from its kind mask.
    static int BehaviourClassOf(int kindMask, int boss);
    // The group's sprite frame from its class, facing and walking step.
    static int GroupFrame(const DungeonGroup& group);
    void MoveGroups();
    bool GroupSeesParty(int i) const;
    // Whether group i can step toward (facing + turn) mod 4; with the
    // diagonal test only where the diagonal cell beside the target is blocked.
    bool CanStep(int i, int turn, int diagonal) const;
    // The first hostile group within reach of the party becomes the contact.
    void CheckContact();
    // The battle with the contacted group, when there is one.
    void StartContactBattle();
    void MeetAdventurers();
    // The free neighbour of cell farthest from other; cell itself when none is free.
    DungeonCell FindFreeNeighbour(DungeonCell cell, DungeonCell other) const;

    // --- Doors, locks, boxes and traps ahead; the ints are 1 when something changed ---
    int OpenDoorAt(int floor, int x, int y);
    int CloseDoorAt(int floor, int x, int y);
    int OpenDoorAhead();
    // Picking the lock of a door (0) or a box (1), or the key, as the
    // party's lock settings say.
    void BeginLockPicking(int what);
    void LockPickResult();
    void OpenWithKey();
    int UnlockAhead();
    void OpenBox(int i);
    void CloseBox(int i);
    // The index of the box opened, -1 none.
    int OpenBoxAhead();
    int TakeBoxContents(int i);
    void Search(int facing);
    int CheckTrapAt(int floor, int x, int y);
    void SpringTrap(int kind);
    void RemoveTrapAt(int floor, int x, int y);
    void DisarmTrapAhead();
    // A timed command: the command, then the steps it lasts.
    void StartTimedCommand(int command, int steps);

    // --- After a battle in the dungeon ---
    // The contacted group and the party's position after the battle: the
    // party won, someone fled, the opponents still standing (-1 gone).
    void ApplyBattleResult(int won, int fled, const int opponents[9]);
    void RedrawAfterBattle();
    void CheckMissionAfterBattle();

private:
    void ClearState(int d);
    void ReadMapHeaders();
    void ReleaseCharacter(int index);
    uint8_t& FlagsAt(int floor, int x, int y) { return m_Flags[floor][y * kDungeonSide + x]; }
    const TileAttributes& OverlayAttributes(int value, int frame) const;
    void LockDoorsNearBoxes();
    void ClearBossGroups(int d);
    // The first present box on the cell, -1 none.
    int BoxAt(const DungeonCell& cell) const;
    int LockOpener();
    // Idle, unless something done under the command set another.
    void EndCommand(int command);
    int FreeWanderingSlot(int d) const;
    void MoveIntoDungeon(int person, int d);
    void SetUpBoxesOnEntry();
    void SetUpGroupsOnEntry();
    void SetUpTrapsOnEntry();
    void PostGuards();
    void LightLamp(bool& lit);
    void ShowViewFresh(int effect, bool stopMusic, bool blankFirst);
    bool CorridorBlocked(int x, int y) const;
    void HearWarningPoint();
    void RunStoryEvent();
    void FinishKingsTrial(int t);
    void LeaveSequence();
    void UpdateChain(bool advanceFrame);
    void RestTick();
    void TimedTick(int command);
    bool CellFreeFor(int behaviourClass, int floor, int x, int y) const;

    // The view's pieces.
    struct Object;
    void DrawCell(CDibSurface& surface, int cx, int cy, int x, int y) const;
    void DrawObject(CDibSurface& surface, const Object& object);

    // The block of 70 records and the map file's place tables.
    DungeonState* m_pBlock = nullptr;
    DungeonState* m_pStates[kDungeonCount];
    DungeonPlace m_TrapPlaces[kDungeonCount][kDungeonTraps];
    DungeonPlace m_BoxPlaces[kDungeonCount][kDungeonBoxes];
    DungeonPlace m_GroupPlaces[kDungeonCount][kDungeonGroups];

    // Bad map files already reported to the player.
    bool m_ReportedBadMaps[kDungeonCount] = {};
    // The sprite sets of the current floor.
    void* m_pBaseSprites = nullptr;
    void* m_pOverlaySprites[3] = {nullptr, nullptr, nullptr};
    void* m_pFigureSprites = nullptr;
    void* m_pGroupSprites = nullptr;
    void* m_pLargeSprites = nullptr;
};
