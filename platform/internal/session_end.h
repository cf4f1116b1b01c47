// Shared by platform's own sources: the end of the session (the user logs
// out, or the program is told to end: SIGTERM, SIGHUP, the session
// manager's end), which ends the program in order, without a question.
// Not for the game's folders.
#pragma once

#include <functional>

namespace platform::detail {

// While it lives (the run of AfxWinMain and the window system's end after
// it), SIGTERM and SIGHUP end the session: their handler hands them to the
// watch of the run (SessionEndWatch), and the signals that come after the
// first are part of the same end. An end that hangs is cut short, the
// program ending as if the first signal were unhandled: at a deadline after
// that signal (SIGALRM, which it takes for it), or at once on a third
// SIGTERM. A signal the program was started with ignored (by nohup) stays
// ignored. Its end stops the deadline; it gives the signals back their
// handling only when none came: once an end signal has come, the later ones
// are part of that end until the program exits (only its exit follows the
// run), and the third SIGTERM still ends it at once. The next run takes
// them afresh.
class SessionEndSignals {
public:
    SessionEndSignals();
    ~SessionEndSignals();
    SessionEndSignals(const SessionEndSignals&) = delete;
    SessionEndSignals& operator=(const SessionEndSignals&) = delete;
};

// While it lives (the run of AfxWinMain, within SessionEndSignals), the end
// signals and the session manager's end of the program end the session
// (EndSession). Its end forgets an end of the session.
class SessionEndWatch {
public:
    SessionEndWatch();
    ~SessionEndWatch();
    SessionEndWatch(const SessionEndWatch&) = delete;
    SessionEndWatch& operator=(const SessionEndWatch&) = delete;
};

// Ends the session: every loop of ours that waits for the player ends as
// cancelled, innermost first, none waits from then on, and the program's
// message loop ends once control is back in it.
void EndSession();
// Whether the session is ending: a loop that would wait for the player
// doesn't start (a modal window gives its cancel answer at once).
bool SessionEnding();

// A loop of ours that waits for the player (a modal window, a message box,
// a timed wait, a popup menu), for as long as it runs: the end of the
// session ends it with `end`.
class WaitingLoop {
public:
    explicit WaitingLoop(std::function<void()> end);
    ~WaitingLoop();
    WaitingLoop(const WaitingLoop&) = delete;
    WaitingLoop& operator=(const WaitingLoop&) = delete;
    // Ends the loop (EndSession calls it).
    void End();

private:
    std::function<void()> m_end;
};

}  // namespace platform::detail
