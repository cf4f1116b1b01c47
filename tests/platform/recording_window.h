// A window for the tests that logs every message it gets and lets a test
// react to them; and a way to run the message loop for a while.
#pragma once

#include <functional>
#include <vector>

#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"

namespace platform_tests {

struct LoggedMessage {
    platform::UINT message;
    platform::WPARAM wParam;
    platform::LPARAM lParam;

    bool operator==(const LoggedMessage& other) const
    {
        return message == other.message && wParam == other.wParam && lParam == other.lParam;
    }
};

class RecordingWindow : public CWnd {
public:
    RecordingWindow() { CreateMessageTarget(); }

    std::vector<LoggedMessage> log;
    int ticks = 0;
    // Called for every message after it is logged; the window's own handling
    // follows unless it returns true.
    std::function<bool(platform::UINT, platform::WPARAM, platform::LPARAM)> react;

    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override
    {
        log.push_back({message, wParam, lParam});
        if (message == platform::WM_TIMER) ++ticks;
        if (react && react(message, wParam, lParam)) return 0;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Runs the message loop for about ms milliseconds, ticks included.
inline void RunMessagesFor(platform::UINT ms)
{
    RecordingWindow stopper;
    stopper.react = [&stopper](platform::UINT message, platform::WPARAM, platform::LPARAM) {
        if (message == platform::WM_TIMER) stopper.EndModalLoop(0);
        return false;
    };
    stopper.SetTimer(1, ms);
    stopper.RunModalLoop();
}

// Handles messages until done() holds or timeoutMs have passed (a loaded
// machine may deliver timers late, so tests wait for what they expect).
inline void RunMessagesUntil(const std::function<bool()>& done, platform::UINT timeoutMs = 5000)
{
    RecordingWindow stopper;
    platform::UINT waited = 0;
    stopper.react = [&](platform::UINT message, platform::WPARAM, platform::LPARAM) {
        if (message != platform::WM_TIMER) return false;
        waited += 5;
        if (done() || waited >= timeoutMs) stopper.EndModalLoop(0);
        return false;
    };
    if (done()) return;
    stopper.SetTimer(1, 5);
    stopper.RunModalLoop();
}

}  // namespace platform_tests
