// CMapWnd: the map of where the party is (row WND_MAP): in town the town's
// map, in a dungeon the explored cells of one floor with the markers of what
// is revealed and the party, in battle the two formations.
#pragma once

#include <memory>

#include "base/repaint_target.h"
#include "shell/base_child_wnd.h"

class CDibSurface;

class CMapWnd : public CBaseChildWnd, public RepaintTarget {
    DECLARE_DYNCREATE(CMapWnd)

public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 304;

    CMapWnd();
    ~CMapWnd() override;

    // Redraws the map of the frame mode; 0 without a window.
    int Refresh() override;
    // The floor shown, as a displayed floor number (0 the entrance floor).
    void SetShownFloor(int floorNumber) { m_nShownFloor = floorNumber; }
    int GetShownFloor() const { return m_nShownFloor; }
    CDibSurface* GetSurface() const { return m_pSurface; }

    // The background's string id of a frame mode; 0 none.
    static unsigned BackgroundOf(int mode);
    // The tile of the sheet for a cell: its overlay's, else its base's.
    static int CellTile(int base, int overlay);
    // "地下 n層" below the entrance, else "地上 n層".
    static CString FloorText(int floorNumber);

    void Invalidate(bool erase) override { CBaseChildWnd::Invalidate(erase ? 1 : 0); }
    void UpdateWindow() override { CBaseChildWnd::UpdateWindow(); }
    void OnPaint(platform::CDC& dc) override;

private:
    void DrawTownMap();
    void DrawDungeonMap();
    // The floor index of a displayed floor number.
    int FloorIndex(int floorNumber) const;

    CDibSurface* m_pSurface = nullptr;
    std::unique_ptr<CDibSurface> m_pTiles;
    std::unique_ptr<CDibSurface> m_pBackground;
    int m_nBackgroundMode = -1;
    int m_nShownFloor = 0;
};
