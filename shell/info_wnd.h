// CInfoWnd: where and when the player is (row WND_INFO). The date, and in
// its town look the town (nation and name, population, place, the nations'
// influence and the player's standing), in its dungeon look the dungeon
// (name, time of day, floor, activity, light left and how many wandering
// groups are about).
#pragma once

#include <memory>

#include "base/repaint_target.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "shell/base_child_wnd.h"

class CDibSurface;

class CInfoWnd : public CBaseChildWnd, public RepaintTarget {
    DECLARE_DYNCREATE(CInfoWnd)

public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 104;

    CInfoWnd();
    ~CInfoWnd() override;

    // Redraws the window; 0 without a window.
    int Refresh() override;
    CDibSurface* GetSurface() const { return m_pSurface; }

    // The look of a frame mode: 1 the dungeon's, 0 the town's. The battle's
    // mode before it and the mode before dividing loot decide for those.
    static int LookOf(int mode, int battleReturnMode, int previousMode);
    // The density picture (0-9) of n wandering groups.
    static int DensityOf(int groups);
    // The floor as shown: "地下 n階" below the entrance, else "地上 n階".
    static CString FloorText(int floorNumber);

    void Invalidate(bool erase) override { CBaseChildWnd::Invalidate(erase ? 1 : 0); }
    void UpdateWindow() override { CBaseChildWnd::UpdateWindow(); }
    void OnPaint(platform::CDC& dc) override;

private:
    void LoadLook(int look);
    void DrawDate(platform::CDC& dc);
    void DrawDungeon(platform::CDC& dc);
    void DrawTown(platform::CDC& dc);

    CDibSurface* m_pSurface = nullptr;
    int m_nLook = -1;
    std::unique_ptr<CDibSurface> m_pBackground;
    std::unique_ptr<CDibSurface> m_pDensity[10];
};
