// CMessagePopupWnd: one message to the player, with the speaker as caption
// and the text word-wrapped inside, sized to the lines it takes. With the
// layout's wait flag its creation returns after a key or mouse button;
// without, after five seconds.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "shell/base_popup_wnd.h"

class CMessagePopupWnd : public CBasePopupWnd {
    DECLARE_DYNCREATE(CMessagePopupWnd)

public:
    CMessagePopupWnd();

    int CreateFromLayout(CWndLayout* layout) override;

    // The client height in font units for a text: one line for each line
    // the paint draws (the text broken at its line feeds and word-wrapped in
    // the text rectangle's width), plus one line of margin.
    static int HeightUnitsForText(const char* text);
    static constexpr int kWidthUnits = 754;
    static constexpr int kTextLeft = 16;
    static constexpr int kTextRight = 738;
    static constexpr uint32_t kDisplayMs = 5000;

    CString m_strText;
    platform::RECT m_rcText;  // font units

protected:
    void OnPaint(platform::CDC& dc) override;
};
