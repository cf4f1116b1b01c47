// CStockApp: the transfer tool's application object. It runs the main
// dialog modally as the program's only window; the program ends with it.
#pragma once

#include "platform/win_app.h"
#include "platform/win_types.h"

class CStockApp : public CWinApp {
public:
    platform::BOOL InitInstance() override;
    // The program's exit status: 1 after a start refused with a box (the
    // game's font missing, the stock held by another copy, or its claim
    // impossible), else 0.
    int ExitInstance() override;

private:
    bool m_bRefused = false;
};
