// The end of the session. A signal's handler only writes its number into a
// pipe; the pipe's reading end wakes the event loop, which ends the session
// as any other event is handled.
//
// An end signal that comes again is part of the same end: a hangup sends
// SIGHUP more than once (the kernel's to the terminal's foreground group, the
// shell's to its jobs, the session's end), and a second SIGTERM comes from
// the same impatient sender. It may come at any moment until the process
// exits, after the run too: the handler stays for those. An end that hangs
// is cut short: the first end signal starts a deadline (SIGALRM), at which
// the program ends as if that signal were unhandled, and SIGTERM a third
// time ends it at once in the same way. Repeated SIGHUPs never do: a single
// hangup may send three.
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
#include <cstddef>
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
// Made by the first run and kept to the exit: a signal that comes after a
// run writes into it too, and the next run empties it first.
int g_signalPipe[2] = {-1, -1};
volatile sig_atomic_t g_firstSignal = 0;
volatile sig_atomic_t g_terms = 0;

// How the program was started to handle each end signal, and whether our
// handler took it at the run's start.
struct sigaction g_started[std::size(kEndSignals)];
bool g_taken[std::size(kEndSignals)] = {};
struct sigaction g_previousDeadline {};
bool g_deadlineTaken = false;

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
    std::unique_ptr<QSocketNotifier> notifier;
    QuitEvents quitEvents;
};

Watch* g_watch = nullptr;

}  // namespace

SessionEndSignals::SessionEndSignals()
{
    if (g_signalPipe[0] < 0 && pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    // What the signals of an earlier run wrote there is not this run's.
    char numbers[16];
    while (read(g_signalPipe[0], numbers, sizeof numbers) > 0) {}
    g_firstSignal = 0;
    g_terms = 0;
    struct sigaction deadline {};
    deadline.sa_handler = OnEndDeadline;
    sigemptyset(&deadline.sa_mask);
    deadline.sa_flags = SA_RESTART;
    g_deadlineTaken = sigaction(SIGALRM, &deadline, &g_previousDeadline) == 0;
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        // Ours may still have it, from a run that one ended.
        struct sigaction now {};
        g_taken[i] = false;
        if (sigaction(kEndSignals[i], nullptr, &now) != 0) continue;
        if (now.sa_handler == SIG_IGN) continue;
        if (now.sa_handler != OnEndSignal) g_started[i] = now;
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        // The handler of one is never interrupted by the other.
        sigemptyset(&action.sa_mask);
        for (const int signal : kEndSignals) sigaddset(&action.sa_mask, signal);
        action.sa_flags = SA_RESTART;
        g_taken[i] = sigaction(kEndSignals[i], &action, nullptr) == 0;
    }
}

SessionEndSignals::~SessionEndSignals()
{
    // The run is over: no deadline is left to run.
    alarm(0);
    if (g_deadlineTaken) sigaction(SIGALRM, &g_previousDeadline, nullptr);
    g_deadlineTaken = false;
    if (g_firstSignal != 0) return;
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        if (g_taken[i]) sigaction(kEndSignals[i], &g_started[i], nullptr);
        g_taken[i] = false;
    }
}

SessionEndWatch::SessionEndWatch()
{
    EnsureApplication();
    auto* watch = new Watch;
    g_watch = watch;
    QCoreApplication::instance()->installEventFilter(&watch->quitEvents);
    if (g_signalPipe[0] < 0) return;
    watch->notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(watch->notifier.get(), &QSocketNotifier::activated, [] {
        char numbers[16];
        while (read(g_signalPipe[0], numbers, sizeof numbers) > 0) {}
        EndSession();
    });
}

SessionEndWatch::~SessionEndWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(&g_watch->quitEvents);
    delete g_watch;
    g_watch = nullptr;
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
