// CVisualWnd: the picture window (row WND_VISUAL), the game's main picture:
// a 624 x 336 surface that the town view, the dungeon view, the battle and
// the events draw into. It dissolves to new pictures and fades to the empty
// frame picture, keeps a snapshot across a battle, and in the dungeon turns
// the player's clicks on the view into the party's commands.
#pragma once

#include <memory>

#include "base/repaint_target.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_child_wnd.h"

class CDibSurface;

class CVisualWnd : public CBaseChildWnd, public RepaintTarget {
    DECLARE_DYNCREATE(CVisualWnd)

public:
    static constexpr int kWidth = 624;
    static constexpr int kHeight = 336;

    CVisualWnd();
    ~CVisualWnd() override;

    int CreateFromLayout(CWndLayout* layout) override;
    // In town (or once after a town refresh was asked) the town view is
    // composed into the surface, unless the party is in the player's house.
    // 0 without a window, else 1: repaint.
    int Refresh() override;

    // Dissolves the picture to the surface, composing the town view into it
    // first when asked.
    void DissolveTo(CDibSurface& surface, int composeTown);
    // Fades the picture to the empty frame picture.
    void FadeToFrame();
    // Keeps a copy of the picture; RestoreSnapshot puts it back and lets it go.
    void SaveSnapshot();
    void RestoreSnapshot();
    // The journey's opening: from the picture to the world map with the
    // towns' route picture over it.
    void ShowTravelStart();
    // The journey's end: from the world map to the town the party reached,
    // and the frame to town mode.
    void ShowTravelArrival();
    // The window's 624 x 336 picture, which the rest of the game draws into.
    CDibSurface* GetSurface() const { return m_pSurface; }

    // The dungeon view's zone of a point: 1-4 the quadrants (north, east,
    // south, west), 0 near the party, 5 an examinable neighbour, 6 the
    // party's own cell; its direction (0-3) in *direction.
    int ClassifyPoint(platform::POINT point, int* direction) const;
    // The party's command for a click in a zone: walk 1-4, search or face,
    // stop; 0 none.
    int CommandForZone(int zone, int direction) const;
    // The cursor of a zone: 0 the system arrow, else the cursor resource.
    static unsigned CursorForZone(int zone);
    // The cursor shown over the window (0 the system arrow).
    unsigned GetCursorId() const { return m_nCursor; }

    void Invalidate(bool erase) override { CBaseChildWnd::Invalidate(erase ? 1 : 0); }
    void InvalidateRect(const platform::RECT& rect, bool erase) override
    {
        CBaseChildWnd::InvalidateRect(&rect, erase ? 1 : 0);
    }
    void UpdateWindow() override { CBaseChildWnd::UpdateWindow(); }
    void OnPaint(platform::CDC& dc) override;
    void OnLButtonDown(platform::POINT point) override;
    void OnLButtonDblClk(platform::POINT point) override { OnLButtonDown(point); }
    void OnLButtonUp(platform::POINT point) override;
    void OnRButtonDown(platform::POINT point) override;
    void OnMouseMove(platform::UINT flags, platform::POINT point) override;

    int m_bTownRefresh = 0;

private:
    // Stops the music and plays the journey's sound: the fairy realm's own
    // or the usual one.
    void PlayTravelSound();
    // Dissolves the empty frame picture in; 0 when it can't be loaded.
    int DissolveFrame();
    // Draws the empty frame picture into the surface again, read through
    // the palette now selected.
    void ReloadFrame();
    // Shows the cursor (0 the system arrow) unless it is shown already.
    void ShowCursorId(unsigned id);

    CDibSurface* m_pSurface = nullptr;
    std::unique_ptr<CDibSurface> m_pSnapshot;
    unsigned m_nCursor = 0;
};
