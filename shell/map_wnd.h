// CMapWnd: the map of where the party is (row WND_MAP): in town the town's
// map, in a dungeon the explored cells of one floor with the markers of what
// is revealed and the party, in battle the two formations.
#pragma once

#include <memory>

#include "base/repaint_target.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_child_wnd.h"

class CDibSurface;

class CMapWnd : public CBaseChildWnd, public RepaintTarget {
    DECLARE_DYNCREATE(CMapWnd)

public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 304;

    // The buttons under the dungeon map.
    static constexpr unsigned kFloorDown = 34008;
    static constexpr unsigned kFloorUp = 34009;
    static constexpr unsigned kClearMap = 34011;

    CMapWnd();
    ~CMapWnd() override;

    // The surface takes the current colours; the window comes with its three
    // buttons.
    int CreateFromLayout(CWndLayout* layout) override;
    // Redraws the map of the frame mode; 0 without a window.
    int Refresh() override;
    // The battle's enemies are listed by kind (and a boss noticed) from its
    // formation; the battle map shows them from now on.
    void SetBattleEnemies();
    // A new battle: its map shows nothing but the background until the
    // battle lists its enemies.
    void FreezeBattleMap() { m_bBattleFrozen = 1; }
    // The kind of an enemy slot's occupant: a monster's type, -1 for none,
    // else the id itself.
    int EnemyKindOf(int id) const;
    // The listed kinds (-1 empty) and the boss flag.
    const int* GetEnemyKinds() const { return m_nEnemyKinds; }
    int HasBoss() const { return m_bBoss; }
    CBitmapButton& Button(unsigned id) { return id == kFloorDown ? m_btnDown : id == kFloorUp ? m_btnUp : m_btnClear; }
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

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void DrawTownMap();
    void DrawDungeonMap();
    void DrawBattleMap();
    // Shown and enabled as the dungeon's explored floors allow.
    void UpdateButtons();
    // Shows the floor of that displayed number, or the party's when it has
    // no explored cell.
    void ShowFloor(int floorNumber);
    void ClearMap();
    // Whether the floor of a displayed number has explored cells.
    bool IsMapped(int floorNumber) const;
    // The floor index of a displayed floor number.
    int FloorIndex(int floorNumber) const;

    CDibSurface* m_pSurface = nullptr;
    std::unique_ptr<CDibSurface> m_pTiles;
    std::unique_ptr<CDibSurface> m_pBattleIcons;
    std::unique_ptr<CDibSurface> m_pBackground;
    int m_nBackgroundMode = -1;
    int m_nShownFloor = 0;
    int m_nEnemyKinds[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int m_bBoss = 0;
    int m_bBattleFrozen = 0;
    CBitmapButton m_btnUp;
    CBitmapButton m_btnDown;
    CBitmapButton m_btnClear;
};
