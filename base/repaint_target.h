// What the surfaces and their manager need of a window: to be invalidated
// and repainted at once. The game's windows provide it.
#pragma once

class RepaintTarget {
public:
    virtual ~RepaintTarget() = default;
    virtual void Invalidate(bool erase) = 0;
    virtual void UpdateWindow() = 0;
};
