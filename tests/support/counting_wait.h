// A wait backend for tests: every wait returns at once and is counted, and a
// window stand-in that counts its repaints.
#pragma once

#include <functional>
#include <vector>

#include "base/repaint_target.h"
#include "platform/geometry.h"
#include "platform/wait.h"

namespace testing_support {

class CountingWait : public platform::WaitBackend {
public:
    CountingWait() { m_previous = platform::SetWaitBackend(this); }
    ~CountingWait() override { platform::SetWaitBackend(m_previous); }
    void BeginWait(platform::WaitRequest& request) override { request.startMs = 0; }
    void FinishWait(platform::WaitRequest& request) override
    {
        durations.push_back(request.durationMs);
        if (onWait) onWait();
    }
    void ShowWaitCursor(bool on) override { cursorChanges.push_back(on); }

    std::vector<unsigned> durations;
    std::vector<bool> cursorChanges;
    std::function<void()> onWait;  // called at the end of every wait

private:
    platform::WaitBackend* m_previous;
};

class CountingWindow : public RepaintTarget {
public:
    void Invalidate(bool erase) override { erase ? ++erasing : ++notErasing; }
    void InvalidateRect(const platform::RECT& rect, bool erase) override
    {
        rects.push_back(rect);
        Invalidate(erase);
    }
    void UpdateWindow() override { ++updates; }
    std::vector<platform::RECT> rects;  // the rectangles invalidated, in order
    int erasing = 0;
    int notErasing = 0;
    int updates = 0;
};

}  // namespace testing_support
