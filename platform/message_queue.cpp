// The message queue: posted messages travel as Qt events to one receiver,
// which keeps them in the order of posting and hands them to their windows.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>
#include <functional>
#include <utility>

#include "platform/internal/event_loop_internal.h"
#include "platform/internal/message_loop_wait.h"
#include "platform/internal/session_end.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"

namespace platform {

namespace detail {

namespace {

// Registered at run time, so these types can't collide with other event types registered in the
// process.
const QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kQuit = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kAfterPosted = static_cast<QEvent::Type>(QEvent::registerEventType());

int g_quitCode = 0;
bool g_mainLoopRunning = false;
// Set when a quit message is taken while the main loop isn't running; RunMainLoop then returns
// g_quitCode without entering the loop.
bool g_quitPending = false;
// Posted messages delivered so far.
unsigned long long g_delivered = 0;

struct PostedMessage : QEvent {
    PostedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(kPostedMessage), window(window), message(message), wParam(wParam), lParam(lParam)
    {
    }
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct QuitMessage : QEvent {
    explicit QuitMessage(int code) : QEvent(kQuit), code(code) {}
    int code;
};

// Runs its function once no message was delivered between its posting and
// its turn; posted again otherwise.
struct AfterPosted : QEvent {
    // The count is read when the event is made, just before posting, so event() can tell whether a
    // message was delivered in the meantime.
    explicit AfterPosted(std::function<void()> then) : QEvent(kAfterPosted), then(std::move(then)), delivered(g_delivered) {}
    std::function<void()> then;
    unsigned long long delivered;
};

class MessageQueue : public QObject {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() == kPostedMessage) {
            const auto* posted = static_cast<PostedMessage*>(event);
            // Counted before the handler runs, so an AfterPosted made inside the handler already
            // includes this message and isn't sent round again on its account.
            ++g_delivered;
            DeliverQueuedMessage(posted->window, posted->message, posted->wParam, posted->lParam);
            return true;
        }
        if (event->type() == kAfterPosted) {
            auto* after = static_cast<AfterPosted*>(event);
            // Posted at count 5 behind one waiting message, the event arrives at count 6, goes to
            // the end of the queue with 6 and runs there if the count still is 6. The function
            // moves into a new event because Qt deletes this one after delivery.
            if (after->delivered != g_delivered)
                QCoreApplication::postEvent(this, new AfterPosted(std::move(after->then)));
            else
                after->then();
            return true;
        }
        if (event->type() == kQuit) {
            // The end of the program's message loop. Taken before that loop
            // runs (or without it, in a test), it waits for the loop: Qt would
            // otherwise end every loop the program opens from then on.
            const int code = static_cast<QuitMessage*>(event)->code;
            if (g_mainLoopRunning) {
                EndMainLoop(code);
            } else {
                g_quitCode = code;
                g_quitPending = true;
            }
            return true;
        }
        return QObject::event(event);
    }
};

// Made on first use, after the application exists, and kept for the rest of the process. As a
// QObject it belongs to the thread of that first call, whose event loop delivers its events.
MessageQueue& Queue()
{
    static MessageQueue* queue = [] {
        EnsureApplication();
        return new MessageQueue;
    }();
    return *queue;
}

}  // namespace

int QuitCode() { return g_quitCode; }

void WhenPostedMessagesDelivered(std::function<void()> then)
{
    QCoreApplication::postEvent(&Queue(), new AfterPosted(std::move(then)));
}

void EndMainLoop(int code)
{
    // Stored here because RunMainLoop ignores what exec() returns and answers with g_quitCode.
    g_quitCode = code;
    if (g_mainLoopRunning) QCoreApplication::exit(code);
}

void ForgetEndOfMainLoop()
{
    // A quit can be in two places: still queued as an event, or already taken and held in
    // g_quitPending. Both are cleared, or the next RunMainLoop would end early.
    QCoreApplication::removePostedEvents(&Queue(), kQuit);
    g_quitPending = false;
    g_quitCode = 0;
}

int RunMainLoop()
{
    EnsureApplication();
    if (!g_quitPending && !SessionEnding()) {
        g_mainLoopRunning = true;
        QCoreApplication::exec();
        g_mainLoopRunning = false;
    }
    g_quitPending = false;
    return g_quitCode;
}

void DeliverQueuedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // This drops queued timer messages only; SendMessage calls WindowProc directly and doesn't
    // pass through here.
    if (message == WM_TIMER && TimerMessagesDropped()) return;
    // The handle is looked up again at delivery, since the window may have gone after PostMessage
    // checked it; its message is then dropped.
    if (CWnd* target = CWnd::FromHandle(window)) target->WindowProc(message, wParam, lParam);
}

}  // namespace detail

BOOL IsWindow(HWND window) { return CWnd::FromHandle(window) != nullptr; }

// The main loop itself is level 1. While it runs, level 1 is not nested and a dialog's loop at
// level 2 is; without it, a loop at level 1 already counts.
bool IsInNestedLoop() { return QThread::currentThread()->loopLevel() > (detail::g_mainLoopRunning ? 1 : 0); }

// PumpPendingMessages processes events without raising the loop level, so a pump directly under
// the main loop shows up only through OwnLoopRunning.
bool IsWithinWait() { return IsInNestedLoop() || (detail::g_mainLoopRunning && detail::OwnLoopRunning()); }

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(window)) return 0;
    QCoreApplication::postEvent(&detail::Queue(), new detail::PostedMessage(window, message, wParam, lParam));
    return 1;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* target = CWnd::FromHandle(window);
    return target ? target->WindowProc(message, wParam, lParam) : 0;
}

void PostQuitMessage(int exitCode)
{
    QCoreApplication::postEvent(&detail::Queue(), new detail::QuitMessage(exitCode));
}

}  // namespace platform
