// CTravelFigure: what the world map shows of the roads on a target surface:
// the town markers, the nations' emblems, the blinking departure and
// destination markers and the party's small figure walking a road's path,
// one path point a day. The window to repaint may be null.
#pragma once

#include <cstdint>
#include <memory>

#include "base/repaint_target.h"
#include "platform/object.h"
#include "resources/road_paths.h"

class CDibSurface;
class CTownManager;

// The largest integer whose square is at most value (a bisection).
uint32_t IntegerSquareRoot(uint32_t value);

class CTravelFigure : public CObject {
    DECLARE_DYNAMIC(CTravelFigure)

public:
    // Marker looks.
    enum : int { LOOK_PLAIN = 0, LOOK_OTHER = 1, LOOK_HIGHLIGHT = 2 };
    // The modes of MoveAlongRoad and DrawFigure.
    enum : int { MOVE_START = 0, MOVE_WALK = 1, MOVE_ARRIVE = 2 };

    CTravelFigure(CDibSurface* target, RepaintTarget* window);
    ~CTravelFigure() override;
    CTravelFigure(const CTravelFigure&) = delete;
    CTravelFigure& operator=(const CTravelFigure&) = delete;

    void DrawTownMarkers();
    void DrawNationEmblems();
    void DrawTownMarker(int look, int town);
    void BlinkMarkers();

    // Mode 0 loads the path between the departure and the destination and
    // shows the figure at its start (1); mode 1 walks from point step - 1 to
    // point step (2 when that was the last point, else 1); mode 2 shows the
    // figure arrived (-1). 0 when no road joins the two towns.
    int MoveAlongRoad(int step, int mode);
    void DrawFigure(int step, int mode);
    int GetPointKind(int i) const;
    // The number of points of the loaded path.
    int GetPointCount() const;
    static int GetDistance(int x1, int y1, int x2, int y2);

    int m_nDeparture = -1;
    int m_nDepartureBlink = 0;
    int m_nDestination = -1;
    int m_nDestinationBlink = 0;
    resources::RoadPath m_Path{};  // points 16 pixels up and left of the table's
    bool m_bForceStepSound = false;

private:
    bool WindowIsOpen() const;
    void Repaint();
    void SaveMapUnder(resources::MapPoint at);
    void RestoreMapUnder(resources::MapPoint at);
    // Plays the effect unless it is the one last played.
    void PlayStepSound(int effect);

    std::unique_ptr<CDibSurface> m_pMarkers;
    std::unique_ptr<CDibSurface> m_pWork;  // the map under the figure
    CTownManager* m_pTowns = nullptr;
    RepaintTarget* m_pWindow = nullptr;
    CDibSurface* m_pTarget = nullptr;
    void* m_pWalkSheet = nullptr;
    int m_nLastEffect = 0;
};
