#include <gtest/gtest.h>

#include "base/edge_snap.h"
#include "platform/geometry.h"

using platform::POINT;
using platform::RECT;

namespace {

// A client area of 0,0-800,600 and one other child at 400,100-600,300; the
// dragged window is 100 x 80 and grabbed 10 pixels into it.
class EdgeSnap : public testing::Test {
protected:
    void SetUp() override { BeginEdgeSnap({0, 0, 800, 600}, {{400, 100, 600, 300}}, {200, 200, 300, 280}, {210, 210}); }

    RECT Drag(int left, int top)
    {
        RECT r = {left, top, left + 100, top + 80};
        SnapMovingRect(r, {left + 10, top + 10});
        return r;
    }
};

}  // namespace

TEST_F(EdgeSnap, DistanceIsHalfTheCaption) { EXPECT_EQ(EdgeSnapDistance(), 9); }

TEST_F(EdgeSnap, JumpsToNearEdges)
{
    EXPECT_EQ(Drag(5, 200), (RECT{0, 200, 100, 280}));        // client's left edge
    EXPECT_EQ(Drag(200, 515), (RECT{200, 520, 300, 600}));    // client's bottom edge
    EXPECT_EQ(Drag(296, 150), (RECT{300, 150, 400, 230}));    // right side against the child's left edge
    EXPECT_EQ(Drag(604, 104), (RECT{600, 104, 700, 184}));    // left side against the child's right edge
    EXPECT_EQ(Drag(450, 304), (RECT{450, 300, 550, 380}));    // top against the child's bottom edge
    EXPECT_EQ(Drag(200, 200), (RECT{200, 200, 300, 280}));    // nothing near: unchanged
}

TEST_F(EdgeSnap, FollowsTheCursorOnceItDriftsTooFar)
{
    // The cursor has moved 20 pixels away from where the grab point would be.
    RECT r = {5, 200, 105, 280};
    SnapMovingRect(r, {35, 210});
    EXPECT_EQ(r, (RECT{25, 200, 125, 280}));
}
