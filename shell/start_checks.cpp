#include "shell/start_checks.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/codepage.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/ming_face.h"
#include "platform/run_folder.h"

using namespace platform;

namespace {

// A native path as a box shows it.
std::string Shown(const std::filesystem::path& path) { return Utf8ToCp950(path.string()); }

}  // namespace

bool CheckGameFont(const ProgramName& program)
{
    if (HasMingFace()) return true;
    CString text;
    text.Format("找不到字型 %s，%s的文字無法顯示。請安裝 Debian 套件 %s。\n\n"
                "The font %s is missing, so no Chinese text can be shown.\n"
                "Install the Debian package %s (apt install %s).\n%s can't start.",
                kMingFaceName, program.shown, kMingFacePackage, kMingFaceName, kMingFacePackage, kMingFacePackage,
                program.file);
    std::fprintf(stderr, "%s: %s; %s can't start\n", program.file, MissingMingFaceText().c_str(), program.file);
    // The default caption is in Latin letters, readable in any face.
    MessageBox(text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

BOOL CNoRunFolderApp::InitInstance()
{
    if (!CheckGameFont(m_program)) return 0;
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    const std::filesystem::path program = ProgramFolder();
    CString text;
    text.Format("找不到遊戲的執行資料夾（放有資料夾 %s 的地方）：\n目前的資料夾 %s、\n程式旁的 %s\n"
                "和程式的資料夾 %s 都沒有它。\n"
                "請在執行資料夾中啟動%s，例如建置出的 build/run：\ncd build/run && ../%s\n%s無法啟動。",
                kRunDataFolder, Shown(current).c_str(), Shown(program / "run").c_str(), Shown(program).c_str(),
                m_program.shown, m_program.file, m_program.shown);
    std::fprintf(stderr, "%s: %s\n", m_program.file, Cp950ToUtf8(static_cast<const char*>(text)).c_str());
    MessageBox(text, "錯誤", MB_OK | MB_ICONEXCLAMATION);
    return 0;
}

int CNoRunFolderApp::ExitInstance() { return 1; }
