// CMainFrame: the game's main window. It owns the sound manager, the bars and
// the wallpaper, runs the 25 ms heartbeat that drives the game step, and
// holds the frame mode, switching menus, bars, palettes and music with it.
#pragma once

#include <vector>

#include "base/sound_manager.h"
#include "platform/cstring.h"
#include "platform/frame_wnd.h"
#include "platform/menu.h"
#include "platform/win_types.h"
#include "shell/frame_mode.h"
#include "shell/mv_tool_bar.h"

class CDibSurface;
class CShopGInfPage;
class CStartPopupWnd;
class CWnd;
class CWndLayout;
struct WindowPlacements;

class CMainFrame : public CMDIFrameWnd, public SoundErrorHost {
public:
    CMainFrame();
    ~CMainFrame() override;

    // The program's main frame while it exists, else null.
    static CMainFrame* Instance();

    // Switches to mode m (-1: back to the previous mode); 0 when already in it.
    int SetMode(int mode);
    int GetGameSpeed() const { return m_nGameSpeed; }
    void SetGameSpeed(int speed) { m_nGameSpeed = speed; }
    // 1 in the play modes (3-6, 13, 14).
    int IsPlayMode() const;
    int SetToolBar(int row);
    int SetToolPalette(int row);
    void LoadModeMenu(int menuId, int variant);
    void RebuildPartyMenu();
    void SetWallpaper(int n);
    void ForceRepaint();
    // Plays a movie (a program path) with the sound device given up
    // meanwhile; a movie found nowhere is said to be missing.
    void PlayMovie(const char* path);
    // Starts the heartbeat while a world exists or the opening is still to
    // come, and stops it otherwise: nothing on screen moves with it then, and
    // the program sleeps until input or the next message.
    void UpdateHeartbeat();
    // A scripted event was posted: it waits from now on. Its message, or the
    // first tick before the next step, runs it once no battle, day, dialog
    // or wait is under way and the frame is in a mode that can start a
    // battle; until then every tick asks again. A message that finds no
    // event waiting (it ran already, or a load cleared it) does nothing.
    void NoteEventPosted() { m_bEventWaiting = true; }
    void RunPendingEventWhenIdle();
    // The commands that end the world, taken while the game's code waits,
    // run from the heartbeat once that code has returned (the world it waits
    // with is not deleted under it), in the order taken, each under the rule
    // of its turn.
    void RunDeferredCommand();
    // When a world exists, the party's walk with the button held stops.
    static void StopDungeonWalk();
    // The information broker's search page of the open facility sheet;
    // null while none is open.
    static CShopGInfPage* GetShopGInfPage();
    // Marks the whole frame for repainting, and repaints what is marked at once.
    void Invalidate(platform::BOOL erase = 1);
    void UpdateWindow();

    // The tool palette hidden while a sheet covers the frame: the palette row
    // to bring back afterwards.
    int HidePaletteForSheet();
    void RestorePaletteAfterSheet(int row);

    // Closing and the settings file. QueryClose asks whether the world may
    // end (in town with the save first) and, on yes, ends it and writes the
    // settings; 1 then. Asked from inside a wait, the world and the frame
    // end only once the waiting code has returned, with the program.
    int QueryClose(int flag);
    void WriteFrameSettings();
    void RestoreFrameSettings(int showCommand);
    // The window layout a saved game carries: the window manager's
    // placements with the tool bar's and the palette's state (before a
    // save; null without a world), and the saved windows and bars back in
    // place (after a load).
    WindowPlacements* CollectWindowLayout();
    void RestoreWindowLayout();
    // A new adventurer's windows where no saved layout places them: the
    // picture, information, map and status windows by their window commands,
    // the picture kept in sight.
    void OpenPlayWindows();

    // A command the world gives the frame (the share-out of won items after
    // a battle, a journey or a hand-over), handled whatever the mode and the
    // menus' rule for it.
    void RunWorldCommand(platform::UINT id);

    // The battle menu's commands (32865-32875): remembered while the battle
    // is busy, else the command's window.
    void OnBattleCommand(platform::UINT id);
    // The battle's command windows closed.
    void CloseBattleCommandWindows();
    // Whether a command is enabled and checked now.
    void OnUpdateCmdUI(CCmdUI* ui) override;

    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

    // While a world exists, the sound manager's error boxes are shown in the
    // modal mode.
    void BeginErrorBoxes() override;
    void EndErrorBoxes() override;

    int m_nChosenDungeon = 0;
    CSoundManager* m_pSoundManager = nullptr;
    int m_nMovieSize = 1;
    int m_bPaused = 0;
    int m_nPaletteState = 1;
    int m_nSaveDrive = 2;
    CString m_strSaveFolder;
    CDibSurface* m_pWallpaper = nullptr;
    platform::HINSTANCE m_hLastActiveInstance = nullptr;
    int m_bOpeningShown = 0;
    // The sound device could not be opened and the player has not been told
    // on this machine yet: told once the frame is on screen.
    bool m_bSoundDeviceBoxDue = false;
    bool m_bErrorBoxesModal = false;
    int m_nMode = 0;
    int m_nPrevMode = 0;
    int m_nPrevMode2 = 0;
    int m_nMenuId = 128;
    int m_nMenuVariant = 0;
    CMVToolBar m_wndToolBar;
    CToolPaletteBar m_wndToolPalette;
    int m_nToolBarIndex = 0;
    int m_nPaletteIndex = 0;
    int m_bPalettePlaced = 0;
    int m_bPaletteWanted = 1;
    int m_nGameSpeed = 0;
    int m_nTickCount = 0;
    bool m_bHeartbeatRunning = false;
    bool m_bEventWaiting = false;  // a posted event has not run yet
    // The world-ending commands taken inside a wait, in the order taken.
    std::vector<platform::UINT> m_DeferredCommands;

protected:
    int OnCreate() override;
    void OnTimer(platform::UINT_PTR id) override;
    void OnClose() override;
    platform::BOOL OnQueryEndSession() override;
    void OnEndSession(platform::BOOL ending) override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::BOOL OnEraseMDIClient(platform::CDC& dc) override;
    void OnMDIClientRButtonDown(platform::POINT screenPoint) override;

private:
    // The frame's own end once closing is agreed: the sound manager freed,
    // the heartbeat stopped, the window destroyed.
    void CloseFrame();
    void ShowOpening();
    // Whether the player has been told that this machine has no sound device
    // (kept in the settings file, so the notice comes at one start only).
    void NoteSoundDevice(bool opened);
    void TellNoSoundDevice();
    // Opens a row of the window table; a row whose window can't be made yet
    // is refused with a message.
    CWnd* OpenRow(int row, CWndLayout* layout, int* result = nullptr);
    // A command's handler, past its rule; 1 when the frame or the
    // application handles id.
    platform::BOOL RunCommand(platform::UINT id);
    // The commands of the play modes, by menu; 1 when id was one of them.
    platform::BOOL OnPlayCommand(platform::UINT id);
    // Whether the rule of a command (OnUpdateCmdUI) enables it now.
    bool CommandEnabled(platform::UINT id);
    void OnWindowCommand(platform::UINT id);
    void OnPartyCommand(platform::UINT id);
    void OnTownCommand(platform::UINT id);
    void OnDungeonCommand(platform::UINT id);
    void OnSettingsCommand(platform::UINT id);
    void OnSave();
    void OnLoadDuringPlay();
    // The save dialog, and the game saved to the chosen slot; 1 when the
    // dialog ended with OK (no slot chosen, or the game saved there), 0 when
    // it was cancelled, -1 when the chosen save failed.
    int SaveWithDialog();
    // The confirm-save dialog: 1 save first, 0 don't, -1 cancel.
    int ConfirmSave();
    // Before the world ends (quit, retirement): the offer to save first,
    // made again after a save that failed, so that no failed write loses the
    // world; 1 to go on, 0 to stay in the world.
    int SaveBeforeTheWorldEnds();
    void OnPrologue();
    // The new adventurer, the end of its life (with the ending of a kind
    // 0-7) and the end of the world.
    void OnNewCharacter();
    void OnRetire();
    void RunEnding(int kind);
    void OnWorldDestruction();
    bool PartyCommandEnabled(platform::UINT id) const;
    bool TownCommandEnabled(platform::UINT id) const;
    // The town's "go to a dungeon": the dungeon dialog, then the dungeon.
    void OnGoToDungeon();
    void PlayModeMusic(int mode);

    CMenu m_menu;
    int m_nLastPopupId = 0;
};
