// The end of the session. A signal's handler only writes its number into a
// pipe; the pipe's reading end wakes the event loop, which ends the session
// as any other event is handled.
//
// An end signal that comes again is part of the same end: a hangup sends
// SIGHUP more than once (the kernel's to the terminal's foreground group, the
// shell's to its jobs, the session's end), and a second SIGTERM comes from
// the same impatient sender. An end that hangs is cut short: the first end
// signal starts a deadline (SIGALRM), at which the program ends as if that
// signal were unhandled, and SIGTERM a third time ends it at once in the
// same way. Repeated SIGHUPs never do: a single hangup may send three.
#include "platform/internal/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/internal/event_loop_internal.h"

namespace platform::detail {

namespace {

const int kEndSignals[] = {SIGTERM, SIGHUP};
// The time an orderly end may take from the first end signal: writing the
// settings and letting go of the window system, on a slow disk and a busy
// machine.
constexpr unsigned kEndDeadlineSeconds = 20;
// How many SIGTERMs end the program at once.
constexpr int kImpatientTerms = 3;

bool g_ending = false;
std::vector<WaitingLoop*> g_loops;  // the running ones, innermost last
int g_signalPipe[2] = {-1, -1};
volatile sig_atomic_t g_firstSignal = 0;
volatile sig_atomic_t g_terms = 0;

// Ends the program with the signal's default action (async-signal-safe): a
// signal being handled is blocked until its handler returns, and takes
// effect then.
void EndAsUnhandled(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    raise(signal);
}

extern "C" void OnEndDeadline(int)
{
    if (g_firstSignal != 0) EndAsUnhandled(g_firstSignal);
}

extern "C" void OnEndSignal(int signal)
{
    const int saved = errno;
    if (g_firstSignal == 0) {
        g_firstSignal = signal;
        alarm(kEndDeadlineSeconds);
    }
    if (signal == SIGTERM && ++g_terms >= kImpatientTerms) EndAsUnhandled(signal);
    const char number = static_cast<char>(signal);
    if (write(g_signalPipe[1], &number, 1) < 0) {
        // The pipe is full: an end is already on its way.
    }
    errno = saved;
}

// The session manager ends the program with Qt's quit event, once the
// player has answered its question (the application's commit of data).
class QuitEvents : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit) return false;
        EndSession();
        return true;
    }
};

struct Watch {
    struct sigaction previous[std::size(kEndSignals)];
    bool handled[std::size(kEndSignals)] = {};
    struct sigaction previousDeadline {};
    bool deadlineHandled = false;
    std::unique_ptr<QSocketNotifier> notifier;
    QuitEvents quitEvents;
};

Watch* g_watch = nullptr;

}  // namespace

SessionEndWatch::SessionEndWatch()
{
    EnsureApplication();
    auto* watch = new Watch;
    g_watch = watch;
    QCoreApplication::instance()->installEventFilter(&watch->quitEvents);
    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    watch->notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(watch->notifier.get(), &QSocketNotifier::activated, [] {
        char numbers[16];
        while (read(g_signalPipe[0], numbers, sizeof numbers) > 0) {}
        EndSession();
    });
    g_firstSignal = 0;
    g_terms = 0;
    struct sigaction deadline {};
    deadline.sa_handler = OnEndDeadline;
    sigemptyset(&deadline.sa_mask);
    deadline.sa_flags = SA_RESTART;
    watch->deadlineHandled = sigaction(SIGALRM, &deadline, &watch->previousDeadline) == 0;
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        struct sigaction& previous = watch->previous[i];
        if (sigaction(kEndSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        // The handler of one is never interrupted by the other.
        sigemptyset(&action.sa_mask);
        for (const int signal : kEndSignals) sigaddset(&action.sa_mask, signal);
        action.sa_flags = SA_RESTART;
        watch->handled[i] = sigaction(kEndSignals[i], &action, nullptr) == 0;
    }
}

SessionEndWatch::~SessionEndWatch()
{
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        if (g_watch->handled[i]) sigaction(kEndSignals[i], &g_watch->previous[i], nullptr);
    }
    // The end is over: no deadline is left to run.
    alarm(0);
    if (g_watch->deadlineHandled) sigaction(SIGALRM, &g_watch->previousDeadline, nullptr);
    g_firstSignal = 0;
    g_terms = 0;
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(&g_watch->quitEvents);
    delete g_watch;
    g_watch = nullptr;
    for (int& end : g_signalPipe) {
        if (end >= 0) close(end);
        end = -1;
    }
    g_ending = false;
}

void EndSession()
{
    if (g_ending) return;
    g_ending = true;
    // Ending one may end others with it: each is looked for again.
    const std::vector<WaitingLoop*> running = g_loops;
    for (auto loop = running.rbegin(); loop != running.rend(); ++loop) {
        if (std::find(g_loops.begin(), g_loops.end(), *loop) != g_loops.end()) (*loop)->End();
    }
    EndMainLoop(0);
}

bool SessionEnding() { return g_ending; }

WaitingLoop::WaitingLoop(std::function<void()> end) : m_end(std::move(end)) { g_loops.push_back(this); }

WaitingLoop::~WaitingLoop() { g_loops.erase(std::find(g_loops.begin(), g_loops.end(), this)); }

void WaitingLoop::End()
{
    if (m_end) m_end();
}

}  // namespace platform::detail
