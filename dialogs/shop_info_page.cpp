/*
 * Lists the town's reports whose type belongs to the page's board and opens the chosen one in the
 * details window. OnSetActive fills the list box and m_rows side by side, so a row leads back to
 * its report number. OnRowChosen turns the list selection into selectedId, without which OnDetails
 * does nothing. The two page classes differ only in dialog template and board number.
 */
#include "dialogs/shop_info_page.h"

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "dialogs/scenario_details_dlg.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

constexpr int kList = 1000;

}  // namespace

CShopInfoPage::CShopInfoPage() : CShopInfoPage(142, 0) {}

CShopInfoPage::CShopInfoPage(UINT templateId, int board) : CFacilityPage(templateId), m_nBoard(board)
{
    m_rows.Clear();
}

CShopInfoPage::~CShopInfoPage()
{
    // The details window belongs to the window manager, not to the page, so it has to be closed
    // here or it would outlast the sheet.
    if (CWindowManager* manager = Manager()) manager->CloseWindow(WND_SCENARIO_DETAILS);
}

CShopDarkInfoPage::CShopDarkInfoPage() : CShopInfoPage(462, 1) {}

void CShopInfoPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

BOOL CShopInfoPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_rows.Clear();
    m_wndList.ResetContent();
    CGame* game = Game();
    if (!game || !game->m_pScenarios) return 1;
    const CScenarioManager& scenarios = *game->m_pScenarios;
    for (int n = 0; n < kReportsPerTown; ++n) {
        const TownReportRecord* report = scenarios.GetTownReport(m_nTown, n);
        // Skipped reports still use up their number: if only reports 0 and 2 qualify, row 1
        // carries id 2.
        if (!report || !report->Used || CScenarioManager::GetBoardOfType(report->Type) != m_nBoard) continue;
        CString row;
        row.Format("%s %4d年%2d月%2d日%s",
                   static_cast<const char*>(ReadTextField(report->LabelText, sizeof report->LabelText)),
                   static_cast<int>(report->Year), static_cast<int>(report->Month), static_cast<int>(report->Day),
                   static_cast<const char*>(ReadTextField(report->TakerText, sizeof report->TakerText)));
        m_wndList.AddString(row);
        m_rows.Push(n);
    }
    return 1;
}

void CShopInfoPage::OnDetails()
{
    if (m_rows.selectedId < 0) return;
    CWindowManager* manager = Manager();
    if (!manager) return;
    auto* details = dynamic_cast<CScenarioDetailsDlg*>(manager->OpenWindow(WND_SCENARIO_DETAILS, nullptr));
    // The offset kReportId marks the number as a report; the request board passes its record
    // numbers without it.
    if (details) details->ShowScenario(CScenarioDetailsDlg::kReportId + m_rows.selectedId, 0);
}

void CShopInfoPage::OnRowChosen() { m_rows.Select(m_wndList.GetCurSel()); }
