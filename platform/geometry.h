// Points and rectangles in the Windows manner: right and bottom lie just
// outside the rectangle.
#pragma once

namespace platform {

struct POINT {
    int x;
    int y;
};

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

struct SIZE {
    int cx;
    int cy;
};

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace platform
