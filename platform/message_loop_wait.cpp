// Timed waits. A wait runs a QEventLoop of its own, which sleeps until the
// next event or the deadline, so it costs no processor time. Our own loops
// (waits and pumps) are kept on a stack with the loop level they run at: a
// loop opened inside one of them (a modal dialog) runs at a deeper level and
// is left alone, so it delivers ticks and input as usual.
#include "platform/internal/message_loop_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/session_end.h"
#include "platform/wait.h"
#include "platform/win_types.h"

using namespace platform;

namespace {

int CurrentLoopLevel() { return QThread::currentThread()->loopLevel(); }

struct LoopScope {
    int level;
    bool dropsTimerMessages;
};

std::vector<LoopScope> g_loops;
// Modal hooks answering their windows now.
int g_modalAnswers = 0;

platform::WaitLoopHook& LoopHook()
{
    static platform::WaitLoopHook hook;
    return hook;
}

// Runs the hook once the wait's loop handles events at its own level: while
// a loop opened inside it runs, the call goes back to the end of the queue.
void CallHookAtLevel(QEventLoop* loop, int level)
{
    QMetaObject::invokeMethod(
        loop,
        [loop, level] {
            if (CurrentLoopLevel() != level) {
                CallHookAtLevel(loop, level);
                return;
            }
            if (platform::WaitLoopHook hook = LoopHook()) hook();
        },
        Qt::QueuedConnection);
}

// Input while one of our loops runs at the current level: the mouse is held
// for the main frame, which has no use for it, so no window gets clicks,
// moves or the wheel (a release still reaches the window that saw the press,
// so that no button stays down); what a modal hook gives the window it
// answers is that window's. A wait also keeps keys from being taken as
// accelerators, and in mode 1 ends at a key or a mouse button, which it
// takes: the key that sends a message away does nothing else (Return or
// Space would press the focused button again, which may well be the one
// that opened the message).
class OwnLoop : public QObject {
public:
    OwnLoop(int level, bool isWait, QEventLoop* endsOnInput) : m_level(level), m_isWait(isWait), m_endsOnInput(endsOnInput)
    {
        g_loops.push_back({level, isWait});
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~OwnLoop() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        g_loops.pop_back();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (CurrentLoopLevel() != m_level || g_modalAnswers > 0) return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (!m_isWait) return false;
            event->accept();  // taken by the focus window as a plain key
            return true;
        case QEvent::KeyPress:
            if (!m_endsOnInput || !IsKeyDown(*static_cast<QKeyEvent*>(event))) return false;
            m_endsOnInput->quit();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (m_endsOnInput && (static_cast<QMouseEvent*>(event)->button() &
                                  (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)))
                m_endsOnInput->quit();
            return true;
        case QEvent::MouseMove:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

private:
    // A key that Windows reports as WM_KEYDOWN: not Alt, Alt with a key or
    // F10, which are system keys.
    static bool IsKeyDown(const QKeyEvent& key)
    {
        return key.key() != Qt::Key_Alt && key.key() != Qt::Key_F10 && !(key.modifiers() & Qt::AltModifier);
    }

    int m_level;
    bool m_isWait;
    QEventLoop* m_endsOnInput;
};

}  // namespace

platform::detail::ModalAnswerScope::ModalAnswerScope() { ++g_modalAnswers; }

platform::detail::ModalAnswerScope::~ModalAnswerScope() { --g_modalAnswers; }

bool platform::detail::OwnLoopRunning() { return !g_loops.empty(); }

bool platform::detail::TimerMessagesDropped()
{
    return !g_loops.empty() && g_loops.back().dropsTimerMessages && g_loops.back().level == CurrentLoopLevel();
}

namespace platform::detail {

void BeginMessageLoopWait(WaitRequest& request)
{
    request.startMs = timeGetTime();
    if (!request.showCursor) return;
    if (request.mode == 1) {
        request.previousCursor = SetCursor(LoadCursor(103));
    } else {
        DoWaitCursor(1);
    }
}

void RunWaitLoop(QEventLoop& loop)
{
    EnsureApplication();
    if (SessionEnding()) return;
    const OwnLoop own(CurrentLoopLevel() + 1, true, nullptr);
    const WaitingLoop waiting([&loop] { loop.quit(); });
    loop.exec();
}

void FinishMessageLoopWait(WaitRequest& request)
{
    EnsureApplication();
    const long duration = request.durationMs == 0 ? -1 : static_cast<long>(request.durationMs);
    const auto remaining = [&] { return duration - static_cast<long>(static_cast<DWORD>(timeGetTime() - request.startMs)); };
    if (!SessionEnding() && (duration < 0 || remaining() > 0)) {
        QEventLoop loop;
        const OwnLoop own(CurrentLoopLevel() + 1, true, request.mode == 1 ? &loop : nullptr);
        const WaitingLoop waiting([&loop] { loop.quit(); });

        // The clock is read once for each decision: time that passes between
        // a check and the timer's start (on a busy machine) must not give the
        // timer a negative interval, which would never fire.
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, [&] {
            const long left = remaining();
            if (left <= 0) {
                loop.quit();
            } else {
                deadline.start(static_cast<int>(left));
            }
        });
        if (duration >= 0) deadline.start(static_cast<int>(std::max(0L, remaining())));

        // The cursor of a wait for the player steps on once a second: the first
        // step shows 103 again, so 103 stays two seconds at first.
        QTimer cursorStep;
        int step = 0;
        QObject::connect(&cursorStep, &QTimer::timeout, [&step] { SetCursor(LoadCursor(103 + step++ % 3)); });
        if (request.mode == 1 && request.showCursor) cursorStep.start(1000);

        if (LoopHook()) CallHookAtLevel(&loop, CurrentLoopLevel() + 1);
        loop.exec();
    }
    if (!request.showCursor) return;
    if (request.mode == 1) {
        SetCursor(request.previousCursor);
    } else {
        DoWaitCursor(-1);
    }
}

}  // namespace platform::detail

platform::WaitLoopHook platform::SetWaitLoopHook(WaitLoopHook hook)
{
    WaitLoopHook previous = std::move(LoopHook());
    LoopHook() = std::move(hook);
    return previous;
}

void PumpPendingMessages()
{
    detail::EnsureApplication();
    const OwnLoop own(CurrentLoopLevel(), false, nullptr);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
