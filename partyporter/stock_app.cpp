#include "partyporter/stock_app.h"

#include "partyporter/porter_files.h"
#include "partyporter/stock_dlg.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "platform/file_claim.h"
#include "platform/lock_file.h"
#include "platform/message_box.h"
#include "shell/load_data_dlg.h"
#include "shell/save_folder_dlg.h"
#include "shell/start_checks.h"

namespace {

// What is at the claim's path, as the box names it.
const char* ObstacleName(platform::LockFile::Obstacle obstacle)
{
    switch (obstacle) {
    case platform::LockFile::Folder:
        return "一個資料夾";
    case platform::LockFile::SymbolicLink:
        return "一個連結";
    case platform::LockFile::HardLink:
        return "一個和別的檔案共用內容的連結（硬連結）";
    case platform::LockFile::Special:
        return "一個管線或裝置，不是一般的檔案";
    case platform::LockFile::Unopenable:
        break;
    }
    return "一個無法開啟的檔案";
}

}  // namespace

platform::BOOL CStockApp::InitInstance()
{
    if (!CheckGameFont(kPorterProgram)) {
        m_bRefused = true;
        return 0;
    }
    // Two copies writing one stock would each write back what they read,
    // and the last to end would undo the other's changes.
    const platform::FileClaim claim = platform::ClaimFileForWriting(kStockFileName);
    if (claim.result != platform::FileClaim::Claimed) {
        CString text = "貯存資料 VGSTOCK.DAT 正在被另一個程式使用，請先結束它。";
        if (claim.result == platform::FileClaim::InTheWay)
            text.Format("無法建立貯存資料的鎖定檔 %s：那裡是%s。請把它移走，或換一個資料夾。", claim.lockPath.c_str(),
                        ObstacleName(claim.obstacle));
        else if (claim.result == platform::FileClaim::Failed)
            text.Format("無法建立貯存資料的鎖定檔 %s：資料夾不能寫入。請換一個資料夾。", claim.lockPath.c_str());
        platform::MessageBox(text, "錯誤", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        m_bRefused = true;
        return 0;
    }
    // What a copy killed while writing the stock left beside it.
    platform::RemoveInterruptedWrite(kStockFileName);
    CLoadDataDlg::RemoveStaleTemporaries(SaveFolderPlace::AtStart().folder);
    CStockDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    platform::ReleaseFileClaim(kStockFileName);  // the stock is written: nothing stays beside it
    return 0;
}

int CStockApp::ExitInstance()
{
    const int code = CWinApp::ExitInstance();
    return m_bRefused ? 1 : code;
}
