// The travel dialog (window row WND_TRAVEL). Only the operations that the
// game step calls are here yet; until the journey's issue lands they do
// nothing.
#pragma once

#include "platform/wnd.h"

class CTravelDlg : public CWnd {
public:
    void TravelStep();
    void OnTick();
};
