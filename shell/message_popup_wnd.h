// CMessagePopupWnd: one message to the player, with the speaker as caption
// and the text word-wrapped inside, sized to the text's length. With the
// layout's wait flag its creation returns after a key or mouse button;
// without, after five seconds.
#pragma once

#include "platform/geometry.h"
#include "platform/cstring.h"
#include "shell/base_popup_wnd.h"

class CMessagePopupWnd : public CBasePopupWnd {
    DECLARE_DYNCREATE(CMessagePopupWnd)

public:
    CMessagePopupWnd();

    int CreateFromLayout(CWndLayout* layout) override;

    // The client height in font units for a text of n bytes: one line per
    // 19 two-byte characters, plus one line of margin.
    static int HeightUnitsForLength(int n);
    static constexpr int kWidthUnits = 754;
    static constexpr uint32_t kDisplayMs = 5000;

    CString m_strText;
    platform::RECT m_rcText;  // font units

protected:
    void OnPaint(platform::CDC& dc) override;
};
