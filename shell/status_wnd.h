// CStatusWnd: the status card of one party member (rows 6-11, one per party
// position): picture, name, hit and magic points with gauges, attack,
// defence and evasion levels, and the timed conditions.
#pragma once

#include "base/repaint_target.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_child_wnd.h"

class CCharRoster;
class CDibSurface;

class CStatusWnd : public CBaseChildWnd, public RepaintTarget {
    DECLARE_DYNCREATE(CStatusWnd)

public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 120;

    CStatusWnd();
    ~CStatusWnd() override;

    int CreateFromLayout(CWndLayout* layout) override;
    // Redraws the card; 0 without a window.
    int Refresh() override;
    void SetPartySlot(int slot) override { m_nSlot = slot; }

    // The card's picture.
    CDibSurface* GetSurface() const { return m_pSurface; }
    // The level cell (0-9) of an attack or defence power, and of an evasion.
    static int PowerLevel(int power);
    static int EvasionLevel(int evasion);
    // The picture's string id of a member: the dead, a child, or its symbol's.
    static unsigned PortraitOf(int dead, int age, int sex, int symbol);
    // The timed conditions' icons of a member's flags, from the sheet of
    // condition icons, at the card's and the detailed status's places.
    static void DrawConditionIcons(CDibSurface& target, const CDibSurface& sheet, int flags);
    // A value pair "current/maximum", each right-aligned in three places.
    static CString PointsText(int current, int maximum);
    // The cell of the battle orders' icon sheet for the kind of order being
    // carried out (6 for none).
    static int OrderIconCell(int kind);

    void Invalidate(bool erase) override { CBaseChildWnd::Invalidate(erase ? 1 : 0); }
    void UpdateWindow() override { CBaseChildWnd::UpdateWindow(); }

    void OnPaint(platform::CDC& dc) override;
    void OnSize(platform::UINT type, int cx, int cy) override;

private:
    // The member at the card's party position; -1 none.
    int Member() const;
    void DrawPictures(int member);
    void DrawTexts(int member);

    CCharRoster* m_pRoster = nullptr;
    CDibSurface* m_pSurface = nullptr;
    int m_nSlot = 0;
};
