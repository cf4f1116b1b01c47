#include "dialogs/create_world_dlg.h"

#include "platform/message_box.h"

using namespace platform;

CCreateWorldDlg::CCreateWorldDlg(CWnd*) {}

int CCreateWorldDlg::DoModal()
{
    MessageBox("這個功能尚未完成。", "創造世界", MB_OK | MB_ICONINFORMATION);
    WorldCreated = 0;
    return IDCANCEL;
}
