// Edge snapping of a child window while it is dragged: near the edge of the
// MDI client area or of another child window it jumps to that edge.
#pragma once

#include <vector>

#include "platform/geometry.h"

// Called when a drag of the child begins: the MDI client's screen rectangle,
// the screen rectangles of the other open children (at most 15 are kept), the
// dragged window's rectangle and the cursor, all in screen coordinates.
void BeginEdgeSnap(const platform::RECT& mdiClient, const std::vector<platform::RECT>& otherChildren,
                   const platform::RECT& dragged, platform::POINT cursor);

// Adjusts the proposed rectangle of the dragged child for the cursor's
// current position; its size is kept.
void SnapMovingRect(platform::RECT& moving, platform::POINT cursor);

// The snap distance in pixels: half the caption height, at least 4.
int EdgeSnapDistance();
