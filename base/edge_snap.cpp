#include "base/edge_snap.h"

#include <cstdlib>

#include "platform/geometry.h"
#include "platform/system_metrics.h"

using platform::POINT;
using platform::RECT;

namespace {

const size_t kMaxOtherChildren = 15;

std::vector<RECT> g_snapList;  // the MDI client first, then the other children
POINT g_grabOffset = {0, 0};   // the cursor inside the dragged window

// One axis: the two candidate pairs of edges of the moving span [lo, hi)
// against the listed span [sLo, sHi). best starts at the snap distance, so a
// candidate is taken only when it is nearer than both.
void SnapAxis(int lo, int hi, int sLo, int sHi, int& best, int& position)
{
    const int size = hi - lo;
    if (std::abs(lo - sHi) < best) {
        best = std::abs(lo - sHi);
        position = sHi;
    } else if (std::abs(hi - sLo) < best) {
        best = std::abs(hi - sLo);
        position = sLo - size;
    }
    if (std::abs(lo - sLo) < best) {
        best = std::abs(lo - sLo);
        position = sLo;
    } else if (std::abs(hi - sHi) < best) {
        best = std::abs(hi - sHi);
        position = sHi - size;
    }
}

}  // namespace

int EdgeSnapDistance()
{
    const int half = platform::GetSystemMetrics(platform::SM_CYCAPTION) / 2;
    return half < 4 ? 4 : half;
}

void BeginEdgeSnap(const RECT& mdiClient, const std::vector<RECT>& otherChildren, const RECT& dragged,
                   POINT cursor)
{
    g_snapList.clear();
    g_snapList.push_back(mdiClient);
    for (size_t i = 0; i < otherChildren.size() && i < kMaxOtherChildren; ++i) {
        g_snapList.push_back(otherChildren[i]);
    }
    g_grabOffset = {cursor.x - dragged.left, cursor.y - dragged.top};
}

void SnapMovingRect(RECT& moving, POINT cursor)
{
    const int distance = EdgeSnapDistance();
    const int width = moving.right - moving.left;
    const int height = moving.bottom - moving.top;
    int bestX = distance;
    int bestY = distance;
    int x = moving.left;
    int y = moving.top;
    for (const RECT& s : g_snapList) {
        if (s.bottom >= moving.top && moving.bottom >= s.top) {
            SnapAxis(moving.left, moving.right, s.left, s.right, bestX, x);
        }
        if (s.right >= moving.left && moving.right >= s.left) {
            SnapAxis(moving.top, moving.bottom, s.top, s.bottom, bestY, y);
        }
    }
    // Once the grab point drifts the snap distance from the cursor, follow the cursor.
    if (std::abs(cursor.x - (x + g_grabOffset.x)) >= distance ||
        std::abs(cursor.y - (y + g_grabOffset.y)) >= distance) {
        x = cursor.x - g_grabOffset.x;
        y = cursor.y - g_grabOffset.y;
    }
    moving = {x, y, x + width, y + height};
}
