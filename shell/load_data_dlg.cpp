#include "shell/load_data_dlg.h"

#include "platform/message_box.h"

using namespace platform;

CLoadDataDlg::CLoadDataDlg(CWnd*) {}

int CLoadDataDlg::DoModal()
{
    MessageBox("這個功能尚未完成。", "載入資料", MB_OK | MB_ICONINFORMATION);
    return IDCANCEL;
}
