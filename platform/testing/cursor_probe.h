// Test hook: the cursor the program shows over its windows.
#pragma once

namespace platform_testing {

struct CursorView {
    bool overriding = false;  // the program shows a cursor of its own
    bool blank = false;       // the cursor is hidden
    int width = 0;            // the picture of a resource cursor, else 0
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    int opaquePixels = 0;     // pixels of the picture that are not transparent
};
CursorView ShownCursor();

}  // namespace platform_testing
