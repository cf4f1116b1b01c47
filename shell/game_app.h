// CGameApp: the game program's application object. It refuses a second
// copy (and a start whose claim can't be made) with a box and a non-zero
// exit status (the running copy then comes forward), owns the palette and
// surface manager, the system information and, while a world exists, the
// game object, binds the settings file and makes the main frame.
#pragma once

#include "base/graphics_manager.h"
#include "base/system_info.h"
#include "platform/cstring.h"
#include "platform/single_instance.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "shell/shell_screen.h"

class CGame;

class CGameApp : public CWinApp {
public:
    CGameApp();
    ~CGameApp() override;

    static CGameApp* Instance();

    platform::BOOL InitInstance() override;
    int ExitInstance() override;
    // The application's own commands; 1 when the command was one of them.
    platform::BOOL OnCommand(platform::UINT id);
    // Shows the help for the current place.
    void WinHelp(platform::DWORD data, platform::UINT command);
    // Reads the saved game chosen in the load dialog (kind 0) or imports the
    // file of the older kind (kind 1) into game, a new game object; 1 when
    // it came up.
    static int ReadChosenGame(CGame& game, const char* path, int kind);
    // A game just read goes on in town: the check for a world without an
    // adventurer, then the saved windows (kind 0) or the game's windows
    // (kind 1).
    void StartLoadedGame(int kind);
    // A number of the settings file held within the values its key allows
    // (low to high); defaultValue when the key is missing or empty, or its
    // value isn't a number. A value outside or not a number is noted, with
    // what is used in its place, and told at start.
    int GetSettingInRange(const char* section, const char* key, int defaultValue, int low, int high);
    // Notes a setting of the file that can't be used as it stands: what is
    // used in its place ("Movie=2").
    void NoteDamagedSetting(const CString& inUse);
    // Tells once, at the opening, what of a settings file that was read is
    // damaged (values out of their range, not numbers, lines that can't be
    // read) and what is used instead.
    void TellDamagedSettings();

    int m_bHasMMX = 0;
    int m_bCheckMMX = 1;
    int m_bAllowPause = 0;
    CGame* m_pGame = nullptr;
    CGraphicsManager* m_pGraphics = nullptr;
    CSystemInfo* m_pSystemInfo = nullptr;
    const char* m_pszSavedProfileName = nullptr;
    int m_nWallpaper = 1;

private:
    void OnNewWorld();
    // True for a start whose claim is held; otherwise tells why the start is
    // refused, makes the exit status 1 and, when another copy holds the
    // title, asks that copy to bring its frame forward.
    bool TellRefusedStart(const platform::InstanceClaim& claim, const char* title);
    // Tells once, at start, that the settings file can't be read and the
    // defaults are in use; and at exit that it couldn't be written, and why.
    void TellUnreadableSettings();
    void TellUnwrittenSettings();
    void OnLoadGame();
    void OnAbout();

    char* m_pszSettingsPath = nullptr;
    int m_bSettingsUnreadable = 0;
    int m_bDamagedSettingsDue = 0;  // from the start to the opening
    CString m_damagedSettings;  // what is used instead, a line each
    CShellScreen m_screen;
    int m_nExitCode = 0;
};

// 1 when the processor reports MMX.
int HasMMX();
