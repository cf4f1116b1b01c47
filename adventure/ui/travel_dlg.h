// The travel dialog (window row WND_TRAVEL): the journey's step and its
// per-tick work, which the game step runs through the screen. Not built yet.
// Both do nothing.
#pragma once

#include "platform/wnd.h"

class CTravelDlg : public CWnd {
public:
    void TravelStep();
    void OnTick();
};
