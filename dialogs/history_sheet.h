// CHistorySheet: the adventurer's life at its end (row WND_HISTORY, a modal
// sheet): the chronicle (CHistoryPage, "年表") and the play statistics
// (CDataPage, "資料"). Each page fills its list whenever it is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_sheet.h"

class CGame;

// The chronicle's lines and the statistics' lines, as the pages list them.
std::vector<std::string> HistoryLines(const CGame& game);
std::vector<std::string> StatisticsLines(const CGame& game);

class CHistoryPage : public CBasePage {
public:
    CHistoryPage();
    platform::BOOL OnSetActive() override;
};

class CDataPage : public CBasePage {
public:
    CDataPage();
    platform::BOOL OnSetActive() override;
};

class CHistorySheet : public CBaseSheet {
    DECLARE_DYNCREATE(CHistorySheet)

public:
    int Setup(CWndLayout* layout, int row, int startPage) override;

    CHistoryPage m_historyPage;
    CDataPage m_dataPage;
};
