// Window timers. The Qt timer only marks its window timer due and posts one
// tick event; the tick is handed to the window from that posted event. So the
// Qt timer's own handler is never on the stack while a window handles its
// tick, and Qt goes on firing it in any loop the handler opens (Qt doesn't
// re-enter a timer whose handler is still running).
#include <QCoreApplication>
#include <QEvent>
#include <QTimerEvent>
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/internal/event_loop_internal.h"
#include "platform/timers.h"
#include "platform/wnd.h"

namespace platform {

namespace {

const QEvent::Type kTick = static_cast<QEvent::Type>(QEvent::registerEventType());
constexpr UINT kMinimumPeriod = 10;
constexpr UINT kMaximumPeriod = 0x7FFFFFFF;

using TimerKey = std::pair<HWND, UINT_PTR>;

struct Tick : QEvent {
    explicit Tick(TimerKey key) : QEvent(kTick), key(key) {}
    TimerKey key;
};

class TimerService : public QObject {
public:
    UINT_PTR Set(HWND window, UINT_PTR id, UINT elapseMs)
    {
        const int qtId = startTimer(static_cast<int>(std::clamp(elapseMs, kMinimumPeriod, kMaximumPeriod)),
                                    Qt::PreciseTimer);
        if (qtId == 0) return 0;
        const TimerKey key(window, id);
        auto found = m_timers.find(key);
        if (found != m_timers.end()) {
            killTimer(found->second.qtId);
            m_keys.erase(found->second.qtId);
            found->second.qtId = qtId;
        } else {
            m_timers[key] = Timer{qtId, false};
        }
        m_keys[qtId] = key;
        return id != 0 ? id : 1;
    }

    BOOL Kill(HWND window, UINT_PTR id)
    {
        auto found = m_timers.find(TimerKey(window, id));
        if (found == m_timers.end()) return 0;
        Forget(found);
        return 1;
    }

    void KillAll(HWND window)
    {
        auto it = m_timers.lower_bound(TimerKey(window, 0));
        while (it != m_timers.end() && it->first.first == window) it = Forget(it);
        m_held.erase(window);
    }

    void Hold(HWND window, bool held)
    {
        if (held)
            m_held.insert(window);
        else
            m_held.erase(window);
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        auto key = m_keys.find(event->timerId());
        if (key == m_keys.end()) return;
        Timer& timer = m_timers[key->second];
        if (timer.due || m_held.count(key->second.first)) return;  // one tick waits already, or none is wanted
        timer.due = true;
        QCoreApplication::postEvent(this, new Tick(key->second));
    }

    bool event(QEvent* event) override
    {
        if (event->type() != kTick) return QObject::event(event);
        const TimerKey key = static_cast<Tick*>(event)->key;
        auto found = m_timers.find(key);
        if (found == m_timers.end() || !found->second.due) return true;  // killed meanwhile
        found->second.due = false;
        if (m_held.count(key.first)) return true;  // held since it fell due
        detail::DeliverQueuedMessage(key.first, WM_TIMER, key.second, 0);
        return true;
    }

private:
    struct Timer {
        int qtId;
        bool due;
    };

    std::map<TimerKey, Timer>::iterator Forget(std::map<TimerKey, Timer>::iterator it)
    {
        killTimer(it->second.qtId);
        m_keys.erase(it->second.qtId);
        return m_timers.erase(it);
    }

    std::map<TimerKey, Timer> m_timers;
    std::map<int, TimerKey> m_keys;  // Qt timer id -> window timer
    std::set<HWND> m_held;           // windows whose timers give no ticks
};

TimerService& Timers()
{
    static TimerService* service = [] {
        detail::EnsureApplication();
        return new TimerService;
    }();
    return *service;
}

}  // namespace

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs)
{
    if (!IsWindow(window)) return 0;
    return Timers().Set(window, id, elapseMs);
}

BOOL KillTimer(HWND window, UINT_PTR id) { return Timers().Kill(window, id); }

void detail::KillWindowTimers(HWND window) { Timers().KillAll(window); }

void detail::HoldWindowTimers(HWND window, bool held) { Timers().Hold(window, held); }

}  // namespace platform
