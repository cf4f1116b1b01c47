// CStockApp: the transfer tool's application object. It runs the main
// dialog modally as the program's only window; the program ends with it.
#pragma once

#include "platform/win_app.h"

class CStockApp : public CWinApp {
public:
    platform::BOOL InitInstance() override;
};
