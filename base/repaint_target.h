// What the surfaces and their manager need of a window: to be invalidated
// (whole or a rectangle of it) and repainted at once. The game's windows
// provide it.
#pragma once

#include "platform/geometry.h"

class RepaintTarget {
public:
    virtual ~RepaintTarget() = default;
    virtual void Invalidate(bool erase) = 0;
    // A rectangle of the client area (right and bottom outside it); a window
    // that can't tell its parts apart is invalidated whole.
    virtual void InvalidateRect(const platform::RECT& /*rect*/, bool erase) { Invalidate(erase); }
    virtual void UpdateWindow() = 0;
};
