// CMVToolBar: the frame's tool bar, which knows the button the left mouse
// button holds down (the game step stops while one is held); and
// CToolPaletteBar, the tool palette laid out in columns.
#pragma once

#include "platform/tool_bar.h"

class CMVToolBar : public CToolBar {
public:
    // The button under the left mouse button, -1 when none.
    int m_nPressed = -1;

protected:
    void OnLButtonDown(platform::POINT point) override;
    void OnLButtonUp(platform::POINT point) override;
};

class CToolPaletteBar : public CMVToolBar {
public:
    // n columns: every button i with (i + 1) a multiple of n ends its row.
    void SetColumns(int n);
    int m_nColumns = 3;
};
