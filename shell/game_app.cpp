#include "shell/game_app.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/error_boxes.h"
#include "base/graphics_manager.h"
#include "base/random.h"
#include "base/system_info.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/clock.h"
#include "platform/cpu.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/single_instance.h"
#include "shell/frame_mode.h"
#include "shell/load_data_dlg.h"
#include "shell/main_frame.h"
#include "shell/start_checks.h"

using namespace platform;

namespace {

CGameApp* g_gameApp = nullptr;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The number a setting's text holds: blanks, an optional sign, decimal
// digits (or hex digits after "0x"), blanks; held at the ends of int. False
// for any other text.
bool ParseSettingNumber(const char* text, int& value)
{
    while (IsBlank(*text)) ++text;
    const bool negative = *text == '-';
    if (*text == '+' || *text == '-') ++text;
    int base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text += 2;
    }
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long number = 0;
    const char* digits = text;
    for (;; ++text) {
        int digit;
        if (*text >= '0' && *text <= '9')
            digit = *text - '0';
        else if (base == 16 && *text >= 'a' && *text <= 'f')
            digit = *text - 'a' + 10;
        else if (base == 16 && *text >= 'A' && *text <= 'F')
            digit = *text - 'A' + 10;
        else
            break;
        number = std::min(number * base + digit, limit);
    }
    if (text == digits) return false;
    while (IsBlank(*text)) ++text;
    if (*text != '\0') return false;
    value = static_cast<int>(negative ? -number : number);
    return true;
}

}  // namespace

int HasMMX() { return platform::HasMMX(); }

CGameApp::CGameApp() { g_gameApp = this; }

CGameApp::~CGameApp()
{
    if (g_gameApp == this) g_gameApp = nullptr;
    if (&Screen() == &m_screen) SetScreen(nullptr);
}

CGameApp* CGameApp::Instance() { return g_gameApp; }

void CGameApp::TellUnreadableSettings()
{
    const ProfileProblem problem = GetProfileProblem(m_pszProfileName);
    if (problem != ProfileProblem::Unreadable && problem != ProfileProblem::NotAFile) return;
    m_bSettingsUnreadable = 1;
    CString text;
    text.Format("設定檔 vg95.ini %s，這次使用預設的設定。",
                problem == ProfileProblem::NotAFile ? "不是一般的檔案" : "無法讀取");
    MessageBox(text, "警告", MB_OK | MB_ICONEXCLAMATION);
}

void CGameApp::TellUnwrittenSettings()
{
    const std::string why = FileErrorReason(LastFileError());  // before anything else touches a file
    const ProfileProblem problem = GetProfileProblem(m_pszProfileName);
    const char* reason = problem == ProfileProblem::ReadOnly   ? "檔案是唯讀的"
                         : problem == ProfileProblem::NotAFile ? "它不是一般的檔案"
                         : !why.empty()                        ? why.c_str()
                                                               : "可能是容量不足或是磁碟機不對";
    // The settings are in the current folder, which the game never leaves.
    CString text;
    text.Format("無法寫入設定檔 %s：%s。\n這次的設定沒有保存。", static_cast<const char*>(FullPathOf("vg95.ini")), reason);
    MessageBox(text, "警告", MB_OK | MB_ICONEXCLAMATION);
}

void CGameApp::TellDamagedSettings()
{
    if (!m_bDamagedSettingsDue || m_bSettingsUnreadable) return;
    m_bDamagedSettingsDue = 0;
    const int broken = CountBrokenProfileLines(m_pszProfileName);
    if (m_damagedSettings.IsEmpty() && broken == 0) return;
    CString text = "設定檔 vg95.ini 有損壞的地方，這次使用預設或最接近的設定：";
    text += m_damagedSettings;
    if (broken > 0) {
        CString lines;
        lines.Format("\n另有 %d 行無法讀懂，已略過。", broken);
        text += lines;
    }
    m_damagedSettings.Empty();
    MessageBox(text, "警告", MB_OK | MB_ICONEXCLAMATION);
}

void CGameApp::NoteDamagedSetting(const CString& inUse) { m_damagedSettings += "\n" + inUse; }

int CGameApp::GetSettingInRange(const char* section, const char* key, int defaultValue, int low, int high)
{
    const CString text = GetProfileString(section, key, "");
    int value = defaultValue;  // kept when the text is no number
    if (text.IsEmpty() || (ParseSettingNumber(text, value) && value >= low && value <= high)) return value;
    value = value < low ? low : value > high ? high : value;
    CString inUse;
    inUse.Format("%s=%d", key, value);
    NoteDamagedSetting(inUse);
    return value;
}

bool CGameApp::TellRefusedStart(const InstanceClaim& claim, const char* title)
{
    if (claim.result == InstanceClaim::Claimed) return true;
    m_nExitCode = 1;
    CString text;
    if (claim.result == InstanceClaim::Taken) {
        text = "遊戲已經在執行中，不能同時執行兩個。";
    } else if (claim.result == InstanceClaim::InTheWay) {
        text.Format("無法開啟執行用的檔案 %s：那裡是一個資料夾或無法使用的檔案，請把它移走。\n遊戲無法啟動。",
                    claim.path.c_str());
    } else if (claim.result == InstanceClaim::FolderInTheWay) {
        text.Format("無法使用執行用的資料夾 %s：那裡是一個檔案或連結，不是資料夾。\n遊戲無法啟動。", claim.folder.c_str());
    } else if (claim.result == InstanceClaim::FolderNotPrivate) {
        text.Format("無法使用執行用的資料夾 %s：它屬於另一個使用者，或是別人也能寫入。\n遊戲無法啟動。",
                    claim.folder.c_str());
    } else {
        const char* reason = claim.result == InstanceClaim::NoPermission ? "沒有寫入的權限"
                             : claim.result == InstanceClaim::NoFolder ? "資料夾不存在"
                                                                       : "可能是容量不足或是磁碟機不對";
        text.Format("無法在資料夾 %s 中建立執行用的檔案：%s。\n遊戲無法啟動。", claim.folder.c_str(), reason);
    }
    MessageBox(text, "錯誤", MB_OK | MB_ICONEXCLAMATION);
    // The running copy comes forward once the player has closed the box, so
    // that the two don't take the front from each other: the player reads
    // why, then finds the game he already has in front, with the keyboard.
    if (claim.result == InstanceClaim::Taken) AskClaimHolderForward(title);
    return false;
}

BOOL CGameApp::InitInstance()
{
    CString title;
    title.LoadString(128);
    if (!TellRefusedStart(ClaimSingleInstance(title), title)) return 0;
    // Asked after the claim: the window system's first look at the fonts
    // may make its own runtime folder where the claim's would go.
    if (!CheckGameFont(kGameProgram)) {
        m_nExitCode = 1;
        return 0;
    }
    SetScreen(&m_screen);  // the world reaches the player through the frame from here on
    SeedRandom(timeGetTime());
    m_pGame = nullptr;
    m_nWallpaper = 1;

    m_pGraphics = new CGraphicsManager;
    m_pSystemInfo = new CSystemInfo;

    // The current folder, however long its path.
    std::vector<char> folder(256);
    unsigned length = GetCurrentDirectory(static_cast<unsigned>(folder.size()), folder.data());
    if (length >= folder.size()) {
        folder.resize(length + 1);
        length = GetCurrentDirectory(static_cast<unsigned>(folder.size()), folder.data());
    }
    if (length == 0 || length >= folder.size()) folder[0] = '\0';
    CString name;
    name.LoadString(32774);
    const CString path = CString(folder.data()) + name;
    m_pszSettingsPath = new char[std::strlen(path) + 1];
    std::strcpy(m_pszSettingsPath, path);
    m_pszSavedProfileName = m_pszProfileName;
    m_pszProfileName = m_pszSettingsPath;
    // What a run killed while writing its settings left beside them.
    RemoveInterruptedWrite(m_pszSettingsPath);

    CString section;
    section.LoadString(32775);
    CString key;
    key.LoadString(32783);
    m_nWallpaper = GetSettingInRange(section, key, 1, 0, 8);
    m_bCheckMMX = GetSettingInRange(section, "CheckMMX", 1, 0, 1);
    m_bAllowPause = GetSettingInRange(section, "CheckGamePouse", 0, 0, 1);
    m_bHasMMX = m_bCheckMMX == 1 ? ::HasMMX() : 0;
    TellUnreadableSettings();

    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(128)) {
        delete frame;
        return 0;
    }
    m_pMainWnd = frame;
    // What saves killed while writing left in the folder the saves go to.
    CLoadDataDlg::RemoveStaleTemporaries(frame->m_strSaveFolder);
    frame->RestoreFrameSettings(m_nCmdShow);
    // Told at the opening, over the frame and after the sound device's box.
    m_bDamagedSettingsDue = 1;
    frame->UpdateWindow();
    frame->PostMessage(WM_RELOAD_MENU, 0);
    return 1;
}

int CGameApp::ExitInstance()
{
    if (m_pszSettingsPath) {
        CString section;
        section.LoadString(32775);
        CString key;
        key.LoadString(32783);
        WriteProfileInt(section, key, m_nWallpaper);
        // Every setting of the run is written here, at once.
        // A file told unreadable at start isn't written over, nor told again.
        if (!WritePrivateProfileString(nullptr, nullptr, nullptr, m_pszProfileName) && !m_bSettingsUnreadable)
            TellUnwrittenSettings();
        m_pszProfileName = m_pszSavedProfileName;
        delete[] m_pszSettingsPath;
        m_pszSettingsPath = nullptr;
    }
    delete CMainFrame::Instance();
    delete m_pGraphics;
    m_pGraphics = nullptr;
    delete m_pSystemInfo;
    m_pSystemInfo = nullptr;
    if (&Screen() == &m_screen) SetScreen(nullptr);
    platform::ReleaseSingleInstance();  // the next start finds nothing left behind
    return m_nExitCode;
}
