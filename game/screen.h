// How the world reaches the player: the frame's mode, messages and
// questions, the game's windows by their row of the window table, effects
// and music. The world model knows only this interface; the shell puts its
// implementation in place at start-up and tests put a recording one.
#pragma once

#include <cstdint>

#include "base/repaint_target.h"
#include "platform/cstring.h"

class CDibSurface;
class CGame;
struct ItemRecord;

// The frame modes.
enum FrameMode {
    ModeTitle = 0,
    ModeNoGame = 1,
    ModeNewGame = 2,
    ModeTown = 3,
    ModeDungeon = 4,
    ModeBattle = 5,
    ModeOutsideTown = 6,
    ModeStopped = 7,
    ModeDividingLoot = 8,
    ModeModal = 9,
    ModeTravelling = 10,
    ModeMinstrel = 11,
    ModeDungeonHold = 12,
    ModeTournament = 13,
    ModeArena = 14,
    FrameModeCount = 15,
};

// Rows of the window table.
enum WindowRow : int {
    WND_VISUAL = 3,
    WND_INFO = 4,
    WND_MAP = 5,
    WND_STATUS_FIRST = 6,     // + party slot 0-5
    WND_EXSTATUS_FIRST = 12,  // + party slot 0-5
    WND_YESNO = 18,
    WND_TOWN_FACILITY = 19,
    WND_EQUIP = 20,
    WND_MESSAGE = 21,
    WND_TRAVEL = 22,
    WND_FORMATION = 23,
    WND_DUNGEON = 24,
    WND_STATUS_POPUP = 25,
    WND_MISSION = 26,
    WND_REMOVE = 27,
    WND_CONTACT = 28,
    WND_KEY = 29,
    WND_DIVIDE = 30,
    WND_REST = 31,
    WND_MESSAGE_KEPT = 32,
    WND_EXPLANATION = 33,
    WND_MAGIC = 34,
    WND_ITEM = 35,
    WND_SHOUT = 36,
    WND_CHAR_TYPE = 37,
    WND_OK = 38,
    WND_SCENARIO_DETAILS = 39,
    WND_BALANCE = 40,
    WND_BLACKJACK = 41,
    WND_BATTLE_POPUP = 42,
    WND_GIVE = 43,
    WND_SYMBOL = 44,
    WND_PARTY_TALK = 45,
    WND_SELECT_ATTACK = 46,
    WND_SELECT_DEFENCE = 47,
    WND_RUNAWAY = 48,
    WND_MINSTREL = 49,
    WND_SELECT_SKILL = 50,
    WND_TURN_FORMATION = 51,
    WND_HISTORY = 52,
};

// The window layout a saved game carries: every row's placement (55 slots of
// 44 bytes, the tool bar's and the tool palette's state in slots 1 and 2)
// and the open MDI children's rows, topmost first (count -1: none).
struct SavedWindowLayout {
    uint8_t placements[2420];
    int32_t openCount;
    int32_t openRows[55];
};
static_assert(sizeof(SavedWindowLayout) == 2644, "the saved layout is 2,644 bytes");

// The commands the world gives the frame: retirement when the fallen player
// can't be rescued, the sharing out of won items, and the end of the world.
enum : unsigned { ID_RETIRE = 32791, ID_DIVIDE_ITEMS = 32822, ID_WORLD_DESTRUCTION = 32861 };

// Update masks of a refresh broadcast (a refresh below 256 names one row).
enum UpdateMask : unsigned {
    UPDATE_PARTY = 0x100,
    UPDATE_STATE = 0x1000,
    UPDATE_PARTY_MENU = 0x10000,
    UPDATE_CHARACTER = 0x1000000,
    UPDATE_PARTY_CHANGED = 0x10100,
    UPDATE_MODE_CHANGED = 0xFFFFF000,
    UPDATE_ALL = 0xFFFFFF00,
};

class CScreen {
public:
    virtual ~CScreen() = default;

    // The frame's mode and its change (menus, bars, palette, CD track).
    virtual int GetMode() const = 0;
    virtual void SetMode(int mode) = 0;
    // The mode noted alone, without the change's work (the change that
    // follows to the same mode then does nothing).
    virtual void SetModeQuietly(int mode) = 0;
    // The mode the frame changed from into the current one.
    virtual int GetPreviousMode() const = 0;
    // The game speed 0-10 of the heartbeat.
    virtual int GetGameSpeed() const = 0;
    virtual void SetGameSpeed(int speed) = 0;
    // A command posted to the frame, handled after the current step when
    // the frame's rule for it enables it then, as a menu's.
    virtual void PostCommand(unsigned id) = 0;
    // A command of the world's own, handled before the call returns,
    // whatever the frame's mode and its menus' rule for it.
    virtual void SendCommand(unsigned id) = 0;
    // The roster's pending event handed to the frame, which runs it once the
    // game is idle in a mode that can start a battle.
    virtual void PostPendingEvent() = 0;
    // The frame and its windows repainted now.
    virtual void RedrawFrame() = 0;

    // Refreshes one row (what below 256) or broadcasts an update mask to
    // every open window; 1 when a window repainted.
    virtual int RefreshWindows(unsigned what) = 0;
    // The same, skipping the window of one row.
    virtual int RefreshWindowsExcept(unsigned what, int skipRow) = 0;
    // After the party changed: the status windows follow their members.
    virtual int ReassignStatusWindows(const int oldIds[6], const int newIds[6]) = 0;
    // Opens a row of the window table; for rows run within the call the
    // modal result, -1 when the row can't be opened.
    virtual int OpenWindow(int row) = 0;
    virtual void CloseWindow(int row) = 0;
    // The facility sheet (row WND_TOWN_FACILITY) opened on a facility id; -1
    // when it can't be opened.
    virtual int OpenFacilitySheet(int facilityId) = 0;
    virtual bool IsWindowOpen(int row) const = 0;
    // Closes every town-only row, then the contact pages.
    virtual void CloseTownWindows() = 0;

    // The game object's windows (the window manager and the picture window),
    // made for a new game object and deleted before its managers; and the
    // application's hold on it, taken when it is made and let go when it is
    // deleted.
    virtual void CreateGameWindows(CGame& game) = 0;
    virtual void DeleteGameWindows(CGame& game) = 0;
    virtual void HoldGame(CGame& game) = 0;
    virtual void ReleaseGame(CGame& game) = 0;

    // The window layout for a saved game: the frame's bars and every row's
    // placement collected; and a loaded layout put into the game object's
    // window manager, or its placements reset (the layout dropped).
    virtual void CollectWindowLayout(SavedWindowLayout& layout) = 0;
    virtual void LoadWindowLayout(CGame& game, const SavedWindowLayout& layout) = 0;
    virtual void ResetWindowLayout(CGame& game) = 0;

    // The picture window fades to the empty frame picture.
    virtual void FadeToFrame() = 0;
    // The picture window dissolves to the surface, composing the town view into it first when asked.
    virtual void DissolveTo(CDibSurface& surface, int composeTown) = 0;
    // The picture window gets back the picture it kept before a battle.
    virtual void RestoreSnapshot() = 0;
    // The picture window keeps a copy of its picture, before a battle.
    virtual void SaveSnapshot() = 0;
    // The picture window, to repaint after drawing into the game object's
    // picture surface; null when there is none.
    virtual RepaintTarget* GetPictureWindow() = 0;
    // Dissolves the picture into the scene, step by step in the player's
    // time with the wait cursor up, repainting the window after each step;
    // without a screen the picture becomes the scene at once.
    virtual void DissolveFrom(CDibSurface& picture, RepaintTarget* window, const CDibSurface& scene,
                              uint32_t msPerStep) = 0;

    // --- What a battle asks of the frame and its windows ---
    // The frame's battle menu command (32866-32873): its dialog or sheet.
    virtual void OnBattleCommand(unsigned command) = 0;
    // The map window learns the enemies of the battle that starts.
    virtual void SetBattleEnemies() = 0;
    // The facility windows and the party's command windows closed.
    virtual void ClosePartyCommandWindows() = 0;
    // The facility sheet and the request details hidden while an event
    // picture covers the frame (the details first), and shown again after
    // (the sheet first).
    virtual void HideSheetWindows() = 0;
    virtual void ShowSheetWindows() = 0;

    // The map window shows the dungeon floor of that number.
    virtual void SetShownFloor(int floorNumber) = 0;

    // The open travel window's journey step and its per-tick work.
    virtual void TravelStep() = 0;
    virtual void TravelTick() = 0;
    // The open minstrel's narration advanced: 0 once the tale is over (the
    // popup then closes), 1 while it goes on, -1 when no minstrel is open.
    virtual int MinstrelTick() = 0;

    // The player types a text (a name, a title) of at most maxLength bytes;
    // the default text when the player cancels.
    virtual CString InputText(const char* defaultText, int maxLength, const char* caption) = 0;
    // The class choice of one of the player's family turning 16; IDOK (1)
    // when a class was chosen.
    virtual int ChooseChildClass(int child) = 0;
    // The explanation popup of an item; returns after the player's key or
    // click.
    virtual void ExplainItem(const ItemRecord& record) = 0;
    // The item-sorting dialog on the player's bag, run modally; the caller
    // looks for a free slot again afterwards.
    virtual void SortItems() = 0;
    // The founding-day lottery's two dialogs run modally: the number of the
    // first ticket, then how many tickets; the choices go to the town
    // manager and the price is paid there.
    virtual void RunLotteryDialogs() = 0;
    // The test mode's choice of the opponents, run modally on the values
    // given (a formation or a single monster, its number, the region), which
    // hold the player's last entries afterwards; IDOK (1) when the player
    // decided, IDCANCEL (2) when not.
    virtual int ChooseTestMonsters(int& mode, int& number, int& region) = 0;

    // The message helpers below, as the screen shows them.
    virtual bool AskYesNo(CString question) = 0;
    virtual void ShowInfoBox(CString text, CString caption) = 0;
    // A message box with the warning icon, owned by the main frame.
    virtual void ShowWarningBox(CString text, CString caption) = 0;
    virtual void ShowMessage(CString text, CString speaker) = 0;
    virtual void ShowMessageNoWait(CString text, CString speaker) = 0;
    virtual void ShowBattleSpeech(int participantId, CString text, int wait, int corner) = 0;
    virtual void ShowGoldGained(int amount, CString speaker) = 0;
    virtual void ShowNotEnoughMoney() = 0;
    virtual void ShowCannotAddMore() = 0;
    virtual void ShowPartyFull() = 0;

    // Effects by their string id, pan -10000..10000; CD music by track.
    virtual int PlayEffect(int stringId, int pan) = 0;
    virtual void StopEffects() = 0;
    virtual int PlayCdTrack(int track, int loop) = 0;
    virtual void StopCdMusic(int keepTrack) = 0;
    // The track playing, 0 none.
    virtual int GetCurrentCdTrack() const = 0;

    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

// The screen in place; never null (without one, a screen that shows
// nothing and answers every question with its most cautious answer).
CScreen& Screen();
void SetScreen(CScreen* screen);

// The message helpers: each asks the screen in place.

// The question in the title bar of a "是"/"否" dialog; true for "是".
bool AskYesNo(CString question);
// A message box with the information icon, owned by the main frame.
void ShowInfoBox(CString text, CString caption);
// The text under the speaker's name; returns after a key or mouse button.
void ShowMessage(CString text, CString speaker);
// The same, shown for five seconds without waiting for the player.
void ShowMessageNoWait(CString text, CString speaker);
// A battle participant's speech in a balloon (the battle's popup).
void ShowBattleSpeech(int participantId, CString text, int wait, int corner);
// "%dＧ黃金到手了。" with the amount, as ShowMessage.
void ShowGoldGained(int amount, CString speaker);
// The refusals: not enough money, nothing more can be added, the party is full.
void ShowNotEnoughMoney();
void ShowCannotAddMore();
void ShowPartyFull();
