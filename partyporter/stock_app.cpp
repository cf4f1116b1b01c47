#include "partyporter/stock_app.h"

#include "partyporter/stock_dlg.h"

platform::BOOL CStockApp::InitInstance()
{
    CStockDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return 0;
}
