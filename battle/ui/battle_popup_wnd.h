// CBattlePopupWnd: the balloon of a battle participant's line (window row
// WND_BATTLE_POPUP): the speaker's name as caption, the line inside, in a
// corner of the picture window chosen by the speaker's side. With the
// layout's wait flag its creation returns after a key or mouse button.
#pragma once

#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "shell/base_popup_wnd.h"

class CBattlePopupWnd : public CBasePopupWnd {
    DECLARE_DYNCREATE(CBattlePopupWnd)

public:
    static constexpr int kWidthUnits = 678;
    static constexpr int kCharactersPerLine = 19;

    int CreateFromLayout(CWndLayout* layout) override;
    // The client height in font units of a line of that many bytes.
    static int HeightUnitsForText(int bytes);
    // The placement of the balloon by the corner flag and the speaker's side.
    static int PlacementFor(int corner, bool playerSide);

    platform::RECT m_rcText{0, 0, 0, 0};  // font units
    CString m_strText;
    CString m_strCaption;

protected:
    void OnPaint(platform::CDC& dc) override;
};
