/*
 * Exercises CMDIChildWnd inside a real frame: minimising, maximising, saved placements, painting,
 * stacking, the window menu, dragging and the mouse. The fixture supplies the frame, and a test
 * creates a child in it, shows it, and then acts on it through the input probes or the class's own
 * calls. Results come back by two routes: what the child's overridden handlers recorded, and what
 * the window reports of its rectangle and placement. Rectangles given to Create and kept in a
 * placement count from the frame's client area, while GetWindowRect has to be compared with
 * GetClientAreaRect.
 */
#include "platform/mdi_child.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/dc.h"
#include "platform/dib_section.h"
#include "platform/frame_wnd.h"
#include "platform/gdi_types.h"
#include "platform/system_metrics.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/wait.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/support/run_data.h"

using namespace platform;

namespace {

// Turns the handler calls into lines of text, so that a test can check both what arrived and in
// which order. OnSize, OnMoving and OnMouseMove do not call the base class; OnSysCommand does,
// because the move itself is carried out there.
class TestChild : public CMDIChildWnd {
public:
    std::vector<std::string> log;
    RECT lastMoving{0, 0, 0, 0};
    int shift = 0;  // moves every proposed rectangle right

    void OnSize(UINT type, int cx, int cy) override
    {
        // The type is the number Windows gives with WM_SIZE: 0 restored, 1 minimised, 2 maximised.
        // A child restored to a 200 by 121 client area logs "size 0 200x121".
        log.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    BOOL OnQueryOpen() override
    {
        log.push_back("queryopen");
        // Nonzero lets the minimised window open; zero would refuse the restore.
        return 1;
    }
    void OnSysCommand(UINT id, LPARAM lParam) override
    {
        // Windows keeps the low four bits of a system command for its own use, so they are masked
        // off before the comparison: 0xF012 is logged as 61456, the same as SC_MOVE (0xF010).
        log.push_back("syscommand " + std::to_string(id & 0xFFF0));
        CMDIChildWnd::OnSysCommand(id, lParam);
    }
    void OnMoving(RECT* rect) override
    {
        // The rectangle is both input and answer: what is left in it is where the window goes.
        // Both edges move by the same amount, since moving one alone would change the width.
        rect->left += shift;
        rect->right += shift;
        lastMoving = *rect;
    }
    void OnMouseMove(UINT, POINT point) override
    {
        log.push_back("move " + std::to_string(point.x) + "," + std::to_string(point.y));
        // Kept as numbers beside the log line, for the test that checks whether the point lies
        // outside the client area.
        lastMove = point;
    }
    POINT lastMove{0, 0};
};

// The children's captions are drawn in the game's font, and their frames
// follow them.
struct MdiChildTest : platform_tests::FrameFixture {
    MdiChildTest() { testing_support::RequireGameFont(); }
};

// Follows one child through minimise, restore and a placement set by hand. Its normal rectangle
// has to survive the time it spends minimised, because that is the place it returns to.
TEST_F(MdiChildTest, MinimisesToItsCaptionAndRestoresWithItsPlace)
{
    TestChild child;
    ASSERT_TRUE(child.Create("狀態", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, RECT{20, 30, 230, 180}, &frame));
    child.ShowWindow(SW_SHOW);
    RECT client;
    child.GetClientRect(&client);
    // The outer width is 230 - 20 = 210, and 5 on each side leaves 200. The height is 180 - 30 =
    // 150, which loses the same 10 and a further 19, leaving 121.
    EXPECT_EQ(client.right, 210 - 10);  // border and two 3-D edges on each side
    EXPECT_EQ(client.bottom, 150 - 10 - 19);

    platform_testing::ClickMinimizeBox(&child);
    EXPECT_TRUE(child.IsIconic());
    EXPECT_EQ(child.log.back(), "size 1 0x0");
    WINDOWPLACEMENT placement;
    child.GetWindowPlacement(&placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    // The placement still gives the restored rectangle, not that of the minimised caption.
    EXPECT_TRUE((placement.rcNormalPosition == RECT{20, 30, 230, 180}));

    platform_testing::DoubleClickCaption(&child);
    EXPECT_FALSE(child.IsIconic());
    // The question comes before the change of size, so it is the last entry but one.
    EXPECT_EQ(child.log[child.log.size() - 2], "queryopen");
    EXPECT_EQ(child.log.back(), "size 0 200x121");
    child.GetWindowPlacement(&placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_TRUE((placement.rcNormalPosition == RECT{20, 30, 230, 180}));

    // The structure still holds the values just read, so two changed fields are enough. The new
    // rectangle is stored while the child is minimised and shows its effect at the restore.
    placement.rcNormalPosition = RECT{50, 60, 260, 210};
    placement.showCmd = SW_SHOWMINIMIZED;
    child.SetWindowPlacement(&placement);
    EXPECT_TRUE(child.IsIconic());
    child.MDIRestore();
    child.GetWindowPlacement(&placement);
    EXPECT_TRUE((placement.rcNormalPosition == RECT{50, 60, 260, 210}));
}

// Takes a child from normal to maximised, then to minimised, back to maximised and at last to
// normal. The flag WPF_RESTORETOMAXIMIZED has to be set through both middle states and clear at
// either end.
TEST_F(MdiChildTest, AMaximisedChildCoversTheClientAreaAndSaysSoInItsPlacement)
{
    TestChild child;
    ASSERT_TRUE(child.Create("狀態", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, RECT{20, 30, 230, 180}, &frame));
    child.ShowWindow(SW_SHOW);
    WINDOWPLACEMENT placement;
    child.GetWindowPlacement(&placement);
    EXPECT_EQ(placement.flags, 0u);

    placement.showCmd = SW_SHOWMAXIMIZED;
    // Maximising and a new normal rectangle are asked for in one call: the child covers the area
    // now, and the rectangle waits for MDIRestore.
    placement.rcNormalPosition = RECT{40, 50, 250, 200};
    child.SetWindowPlacement(&placement);
    EXPECT_TRUE(child.IsZoomed());
    const RECT area = CMDIChildWnd::GetClientAreaRect(&frame);
    RECT window;
    child.GetWindowRect(&window);
    EXPECT_TRUE((window == area));
    RECT client;
    child.GetClientRect(&client);
    // The expected text is built from the client rectangle, as the maximised size depends on the
    // frame. The check against 200, the client width at normal size, shows that the child did
    // grow.
    EXPECT_EQ(child.log.back(), "size 2 " + std::to_string(client.right) + "x" + std::to_string(client.bottom));
    EXPECT_GT(client.right, 200);
    child.GetWindowPlacement(&placement);
    EXPECT_EQ(placement.flags, static_cast<UINT>(WPF_RESTORETOMAXIMIZED));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_TRUE((placement.rcNormalPosition == RECT{40, 50, 250, 200}));

    // Minimised, it still says it was maximised, and comes back so.
    platform_testing::ClickMinimizeBox(&child);
    child.GetWindowPlacement(&placement);
    EXPECT_EQ(placement.flags, static_cast<UINT>(WPF_RESTORETOMAXIMIZED));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    EXPECT_TRUE((placement.rcNormalPosition == RECT{40, 50, 250, 200}));
    platform_testing::DoubleClickCaption(&child);
    EXPECT_TRUE(child.IsZoomed());
    child.GetWindowRect(&window);
    EXPECT_TRUE((window == area));

    // Restored, it has its own place and size again.
    child.MDIRestore();
    EXPECT_FALSE(child.IsZoomed());
    // The new normal rectangle is again 210 by 150, hence the same client size as before.
    EXPECT_EQ(child.log.back(), "size 0 200x121");
    child.GetWindowPlacement(&placement);
    EXPECT_EQ(placement.flags, 0u);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_TRUE((placement.rcNormalPosition == RECT{40, 50, 250, 200}));
}

// Fills its whole client area with one colour; the paint is clipped to
// what was invalid.
class PaintingChild : public CMDIChildWnd {
public:
    void OnPaint(CDC& dc) override
    {
        ++paints;
        // Borrowed from the paint's device context, not owned. It is null until the first paint,
        // so PixelAt may be called only after one.
        picture = dc.GetTarget();
        // Larger than the client area on purpose: the clip alone decides which pixels change, and
        // that is what the test looks at.
        dc.FillSolidRect(RECT{0, 0, 1000, 1000}, colour);
    }
    // Reads a row as 32-bit pixels, with no check of the coordinates or of the picture.
    uint32_t PixelAt(int x, int y) const { return reinterpret_cast<const uint32_t*>(picture->Row(y))[x]; }

    int paints = 0;
    COLORREF colour = RGB(0, 0, 255);
    const DibSection* picture = nullptr;
};

TEST_F(MdiChildTest, UpdateWindowPaintsOnlyWhatIsInvalidAndAtOnce)
{
    PaintingChild child;
    ASSERT_TRUE(child.Create("地圖", WS_CAPTION, RECT{20, 30, 230, 180}, &frame));
    child.ShowWindow(SW_SHOW);
    // In a frame already on the screen, the child's first paint is asked for
    // by what its showing posts.
    PumpPendingMessages();
    // The first round handles what showing the child posted, and the paint that this asks for is
    // left to the second.
    PumpPendingMessages();
    // An assertion that stops the test, since reading a pixel without a paint would go through a
    // null picture.
    ASSERT_GE(child.paints, 1);
    const uint32_t blue = child.PixelAt(60, 60);

    child.paints = 0;
    child.UpdateWindow();  // nothing is invalid
    EXPECT_EQ(child.paints, 0);

    child.colour = RGB(255, 0, 0);
    // The cell covers 10 up to but not including 42 both ways, so (20, 20) lies inside it and (60,
    // 60) outside. The changed colour tells repainted pixels from old ones.
    const RECT cell{10, 10, 42, 42};
    child.InvalidateRect(&cell, 0);
    child.UpdateWindow();
    EXPECT_EQ(child.paints, 1);
    EXPECT_NE(child.PixelAt(20, 20), blue);
    EXPECT_EQ(child.PixelAt(60, 60), blue);  // outside the cell: not painted again

    PumpPendingMessages();  // the update Qt had queued was this one
    EXPECT_EQ(child.paints, 1);
    child.DestroyWindow();
}

// Showing a child puts it on top, so b, shown last, is listed first. Activating a raises it above
// b, and a destroyed child drops out of the list.
TEST_F(MdiChildTest, ChildrenAreListedTopmostFirst)
{
    TestChild a;
    TestChild b;
    ASSERT_TRUE(a.Create("甲", WS_CAPTION, RECT{0, 0, 100, 100}, &frame));
    ASSERT_TRUE(b.Create("乙", WS_CAPTION, RECT{50, 50, 150, 150}, &frame));
    a.ShowWindow(SW_SHOW);
    b.ShowWindow(SW_SHOW);
    EXPECT_EQ(CMDIChildWnd::GetChildren(&frame), (std::vector<CMDIChildWnd*>{&b, &a}));
    a.MDIActivate();
    EXPECT_EQ(CMDIChildWnd::GetChildren(&frame), (std::vector<CMDIChildWnd*>{&a, &b}));
    b.DestroyWindow();
    EXPECT_EQ(CMDIChildWnd::GetChildren(&frame), (std::vector<CMDIChildWnd*>{&a}));
}

TEST_F(MdiChildTest, TheWindowMenuCascadesTilesAndLinesUpTheMinimised)
{
    TestChild a, b, c, icon;
    TestChild* all[] = {&a, &b, &c, &icon};
    for (TestChild* child : all) {
        ASSERT_TRUE(child->Create("甲", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, RECT{40, 40, 240, 140}, &frame));
        child->ShowWindow(SW_SHOW);
    }
    // Created but not shown: arranging the windows must not bring it into view.
    TestChild hidden;
    ASSERT_TRUE(hidden.Create("乙", WS_CAPTION, RECT{5, 5, 105, 105}, &frame));
    WINDOWPLACEMENT maximised;
    b.GetWindowPlacement(&maximised);
    maximised.showCmd = SW_SHOWMAXIMIZED;
    b.SetWindowPlacement(&maximised);
    platform_testing::ClickMinimizeBox(&icon);
    c.MDIActivate();  // stacking, bottom first: a, b, c (icon aside)
    // GetWindowRect and the client area share one origin, so subtracting the area's corner gives a
    // position within the frame's client area.
    auto at = [this](CMDIChildWnd& child) {
        RECT rect;
        child.GetWindowRect(&rect);
        const RECT area = CMDIChildWnd::GetClientAreaRect(&frame);
        return std::pair<int, int>{rect.left - area.left, rect.top - area.top};
    };
    const RECT area = CMDIChildWnd::GetClientAreaRect(&frame);
    RECT iconRect;
    icon.GetWindowRect(&iconRect);

    frame.SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    // Each cascaded window is set off by this much to the right and down, in stacking order from
    // the bottom: a at 0, b at one step, c at two.
    const int step = GetSystemMetrics(SM_CYCAPTION) + 3;
    EXPECT_TRUE((at(a) == std::pair<int, int>{0, 0}));
    EXPECT_TRUE((at(b) == std::pair<int, int>{step, step}));  // restored from maximised
    EXPECT_FALSE(b.IsZoomed());
    EXPECT_TRUE((at(c) == std::pair<int, int>{2 * step, 2 * step}));
    EXPECT_EQ(CMDIChildWnd::GetChildren(&frame).front(), &c);
    EXPECT_TRUE(icon.IsIconic());
    // The minimised child is left out of the cascade and sits on the bottom edge: its top is the
    // area's height less its own.
    EXPECT_EQ(at(icon).second, area.bottom - area.top - (iconRect.bottom - iconRect.top));
    EXPECT_FALSE(hidden.IsWindowVisible());

    // Side by side, the topmost at the top left, each keeping its size.
    frame.SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ);
    // The order is the reverse of the cascade's, topmost first: three windows 200 wide stand at 0,
    // 200 and 400 in one row, so the frame has to be at least 600 wide inside.
    EXPECT_TRUE((at(c) == std::pair<int, int>{0, 0}));
    EXPECT_TRUE((at(b) == std::pair<int, int>{200, 0}));
    EXPECT_TRUE((at(a) == std::pair<int, int>{400, 0}));
    RECT rect;
    a.GetWindowRect(&rect);
    EXPECT_EQ(rect.right - rect.left, 200);
    WINDOWPLACEMENT placement;
    b.GetWindowPlacement(&placement);
    EXPECT_TRUE((placement.rcNormalPosition == RECT{200, 0, 400, 100}));

    // A minimised window dragged away comes back to the row.
    icon.SetWindowPos(100, 10);
    frame.SendMessage(WM_COMMAND, ID_WINDOW_ARRANGE);
    EXPECT_TRUE((at(icon) == std::pair<int, int>{0, area.bottom - area.top - (iconRect.bottom - iconRect.top)}));
}

TEST_F(MdiChildTest, DraggingReportsTheMoveAndEveryStepMayChangeIt)
{
    TestChild child;
    ASSERT_TRUE(child.Create("甲", WS_CAPTION | WS_SYSMENU, RECT{10, 10, 110, 110}, &frame));
    child.ShowWindow(SW_SHOW);
    child.shift = 3;
    RECT before;
    child.GetWindowRect(&before);
    // The offsets count from where the drag began, not from the step before. The last one, 20 and
    // 7, decides the end: 20 plus the shift of 3 makes 23, and the shift is not added up over the
    // steps.
    platform_testing::DragCaption(&child, {{5, 0}, {20, 7}});
    EXPECT_EQ(child.log.front(), "syscommand " + std::to_string(SC_MOVE));
    RECT after;
    child.GetWindowRect(&after);
    EXPECT_EQ(after.left, before.left + 23);
    EXPECT_EQ(after.top, before.top + 7);
    EXPECT_TRUE((after == child.lastMoving));
}

TEST_F(MdiChildTest, APlacementOfAnyNumbersKeepsTheWindowInsideTheClientArea)
{
    TestChild child;
    ASSERT_TRUE(child.Create("甲", WS_CAPTION, RECT{10, 10, 110, 90}, &frame));
    child.ShowWindow(SW_SHOW);
    const RECT area = CMDIChildWnd::GetClientAreaRect(&frame);
    // The window is 100 by 80, so these are the furthest left and top at which it still fits. The
    // two assertions below make sure that the first case, at 30 and 40, lies inside those limits.
    const int maxLeft = area.right - area.left - 100;
    const int maxTop = area.bottom - area.top - 80;
    ASSERT_GT(maxLeft, 30);
    ASSERT_GT(maxTop, 40);
    const int kMin = std::numeric_limits<int>::min();
    const int kMax = std::numeric_limits<int>::max();
    // Pairs a saved rectangle with the corner expected after clamping. Only the saved left and top
    // matter; the saved width and height are ignored, and for the extremes they would not even fit
    // an int. With left at kMax - 5, adding the width of 100 would overflow, yet the answer must
    // be maxLeft.
    struct Case {
        RECT saved;
        int left, top;
    } cases[] = {
        {{30, 40, 130, 120}, 30, 40},                       // inside: kept as it is
        {{kMin, kMin, kMax, kMax}, 0, 0},                   // the extremes
        {{kMax, kMax, kMin, kMin}, maxLeft, maxTop},
        {{kMax - 5, -7, kMax, 60000}, maxLeft, 0},          // right edge past the int range
        {{-60000, 60000, 0, 0}, 0, maxTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved.left << "," << c.saved.top);
        WINDOWPLACEMENT placement{};
        placement.showCmd = SW_SHOWNORMAL;
        placement.rcNormalPosition = c.saved;
        ASSERT_TRUE(child.SetWindowPlacement(&placement));
        ASSERT_TRUE(child.GetWindowPlacement(&placement));
        // Read back, the rectangle has the clamped corner and the window's own 100 by 80.
        EXPECT_TRUE((placement.rcNormalPosition == RECT{c.left, c.top, c.left + 100, c.top + 80}));
    }
}

TEST_F(MdiChildTest, TheMouseMovesOverTheClientAreaAndTheCaptureSeesItLeave)
{
    TestChild child;
    ASSERT_TRUE(child.Create("視訊", WS_CAPTION | WS_SYSMENU, RECT{20, 30, 230, 180}, &frame));
    child.ShowWindow(SW_SHOW);
    platform_testing::MoveMouse(&child, 40, 50);
    ASSERT_FALSE(child.log.empty());
    EXPECT_EQ(child.log.back(), "move 40,50");

    child.log.clear();
    // The client area is 200 wide, so 300 is past its right edge.
    platform_testing::MoveMouse(&child, 300, 50);  // gone, and nobody holds the capture
    EXPECT_TRUE(child.log.empty());

    platform_testing::MoveMouse(&child, 40, 50);
    // SetCapture returns the window that held the capture before, here none.
    EXPECT_EQ(child.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &child);
    child.log.clear();
    platform_testing::MoveMouse(&child, 300, 50);
    ASSERT_EQ(child.log.size(), 1u);
    RECT client;
    child.GetClientRect(&client);
    const POINT gone = child.lastMove;
    // The exact point is left open; it need only lie outside the client area.
    EXPECT_FALSE(gone.x >= 0 && gone.x < client.right && gone.y >= 0 && gone.y < client.bottom) << child.log.back();

    ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // Taken again so that the window is destroyed while it holds the capture.
    child.SetCapture();
    child.DestroyWindow();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);  // a window that is gone holds nothing
}

}  // namespace
