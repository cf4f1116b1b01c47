/*
 * Joins four lines of text and shows them in the platform's information dialog, after OnInitDialog
 * has put the version and MMX lines into their final form.
 */
#include "shell/about_dlg.h"

#include "platform/info_dialog.h"
#include "platform/message_box.h"
#include "platform/win_types.h"
#include "shell/game_app.h"

using namespace platform;

namespace {

constexpr UINT kProgramIcon = 128;
constexpr UINT kMMXInUse = 32784;

}  // namespace

CAboutDlg::CAboutDlg()
    : m_strProduct("VG95"),
      m_strNotice("Copyright (C) 1995"),
      m_strVersion("Version 1.0"),
      m_strMMX("不使用MMX (R) Technology")
{
}

int CAboutDlg::OnInitDialog()
{
    // Only the last character is replaced, so "Version 1.0" becomes "Version 1.2"; a second
    // DoModal leaves it the same.
    m_strVersion.SetAt(m_strVersion.GetLength() - 1, '2');
    if (CGameApp* app = CGameApp::Instance(); app && app->m_bHasMMX == 1) m_strMMX.LoadString(kMMXInUse);
    return 1;
}

int CAboutDlg::DoModal()
{
    OnInitDialog();
    const CString text = m_strProduct + "\n" + m_strNotice + "\n" + m_strVersion + "\n" + m_strMMX;
    ShowInfoDialog("版本資訊", kProgramIcon, text, "確定");
    return IDOK;
}
