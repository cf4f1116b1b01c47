// CScenarioDetailsDlg: the details of one request or of one of the town's
// reports of finished requests (row WND_SCENARIO_DETAILS, template 292).
// Opened from a request board it lets the player take the request, or first
// hear what the companions think of it; opened from the mission list or a
// report page it only shows.
#pragma once

#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_dlg.h"

class CScenarioDetailsDlg : public CBaseDlg {
    DECLARE_DYNCREATE(CScenarioDetailsDlg)

public:
    // The ids of the town's reports: kReportId + report number.
    static constexpr int kReportId = 10000;

    CScenarioDetailsDlg();

    // Fills the dialog with a record (id below kReportId) or a report of the
    // player's town; mayAccept offers "接受" and "聽取意見" for a record
    // nobody has taken.
    void ShowScenario(int id, int mayAccept);
    // Shown again after an update of the requests (UPDATE_STATE), for viewing.
    int Refresh(unsigned mask) override;
    void OnAccept();
    void OnHearOpinions();

    // The opinion line of a companion of the sex on a request of the type
    // (opinion 0 indifferent, 1 approving, 2 disapproving; variant 0-3).
    static const char* GetOpinionLine(int type, int sex, int opinion, int variant);
    // The group of OpinionLineTable of a request type; -1 for none.
    static int OpinionGroupOf(int type);

    int m_nBoard = -1;  // the board it was opened from: -1 none, 0 the inn, 1 the dark guild
    int m_nId = -1;     // the shown record or report, -1 none

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void ShowRecord(int i);
    void ShowReport(int n);
};
