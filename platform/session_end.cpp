// The end of the session. A signal's handler only writes its number into a
// pipe; the pipe's reading end wakes the event loop, which ends the session
// as any other event is handled.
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

bool g_ending = false;
std::vector<WaitingLoop*> g_loops;  // the running ones, innermost last
int g_signalPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int signal)
{
    const int saved = errno;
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
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        struct sigaction& previous = watch->previous[i];
        if (sigaction(kEndSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        // The same signal again ends the program at once, should its
        // orderly end hang; the other one (a logout sends both) is taken
        // as part of the same end.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        watch->handled[i] = sigaction(kEndSignals[i], &action, nullptr) == 0;
    }
}

SessionEndWatch::~SessionEndWatch()
{
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        if (g_watch->handled[i]) sigaction(kEndSignals[i], &g_watch->previous[i], nullptr);
    }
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
