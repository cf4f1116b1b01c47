// Window timers. The Qt timer hands its tick to the window at once: posting
// it instead would wake the event loop a second time for every tick. Qt
// doesn't fire a timer again while its handler runs, so when the window's
// handler opens a loop of its own (a dialog, a message box, a wait), a
// stand-in Qt timer of the same period is started as that loop goes to sleep
// and delivers the window's ticks there until the handler returns.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimerEvent>
#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/internal/event_loop_internal.h"
#include "platform/timers.h"
#include "platform/wnd.h"

namespace platform {

namespace {

constexpr UINT kMinimumPeriod = 10;
constexpr UINT kMaximumPeriod = 0x7FFFFFFF;

using TimerKey = std::pair<HWND, UINT_PTR>;

class TimerService : public QObject {
public:
    TimerService()
    {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { StartStandIns(); });
    }

    UINT_PTR Set(HWND window, UINT_PTR id, UINT elapseMs)
    {
        const int period = static_cast<int>(std::clamp(elapseMs, kMinimumPeriod, kMaximumPeriod));
        const int qtId = startTimer(period, Qt::PreciseTimer);
        if (qtId == 0) return 0;
        const TimerKey key(window, id);
        auto found = m_timers.find(key);
        if (found != m_timers.end()) {
            killTimer(found->second.qtId);
            m_keys.erase(found->second.qtId);
            found->second = Timer{qtId, period};
            // The new Qt timer fires by itself in a loop the handler opens.
            StopStandIns(key);
        } else {
            m_timers[key] = Timer{qtId, period};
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
        const TimerKey timer = key->second;
        if (m_held.count(timer.first)) return;  // no tick is wanted
        m_deliveries.push_back(Delivery{timer, event->timerId(), 0});
        detail::DeliverQueuedMessage(timer.first, WM_TIMER, timer.second, 0);
        const int standIn = m_deliveries.back().standIn;
        m_deliveries.pop_back();
        if (standIn != 0) ForgetStandIn(standIn);
    }

private:
    struct Timer {
        int qtId;
        int period;
    };
    // A tick being handled: the Qt timer that fired it, and the one
    // started to stand in for it while the handler runs a loop (or 0).
    struct Delivery {
        TimerKey key;
        int firedId;
        int standIn;
    };

    // The event loop is about to sleep: inside a tick's handler, that is a
    // loop the handler opened, where the Qt timer whose tick it handles
    // can't fire. A window timer none of whose Qt timers can fire gets a
    // stand-in, which ends with the innermost of its ticks being handled.
    void StartStandIns()
    {
        for (auto delivery = m_deliveries.rbegin(); delivery != m_deliveries.rend(); ++delivery) {
            auto found = m_timers.find(delivery->key);
            if (found == m_timers.end() || CanFire(delivery->key, found->second.qtId)) continue;
            const int standIn = startTimer(found->second.period, Qt::PreciseTimer);
            if (standIn == 0) continue;
            m_keys[standIn] = delivery->key;
            delivery->standIn = standIn;
        }
    }

    // Whether the window timer's own Qt timer or one of its stand-ins is
    // free to fire.
    bool CanFire(const TimerKey& key, int ownId) const
    {
        auto fired = [this](int qtId) {
            for (const Delivery& delivery : m_deliveries)
                if (delivery.firedId == qtId) return true;
            return false;
        };
        if (!fired(ownId)) return true;
        for (const Delivery& delivery : m_deliveries)
            if (delivery.key == key && delivery.standIn != 0 && !fired(delivery.standIn)) return true;
        return false;
    }

    void StopStandIns(const TimerKey& key)
    {
        for (Delivery& delivery : m_deliveries) {
            if (delivery.key != key || delivery.standIn == 0) continue;
            ForgetStandIn(delivery.standIn);
            delivery.standIn = 0;
        }
    }

    void ForgetStandIn(int qtId)
    {
        killTimer(qtId);
        m_keys.erase(qtId);
    }

    std::map<TimerKey, Timer>::iterator Forget(std::map<TimerKey, Timer>::iterator it)
    {
        StopStandIns(it->first);
        killTimer(it->second.qtId);
        m_keys.erase(it->second.qtId);
        return m_timers.erase(it);
    }

    std::map<TimerKey, Timer> m_timers;
    std::map<int, TimerKey> m_keys;  // Qt timer id -> window timer
    std::set<HWND> m_held;           // windows whose timers give no ticks
    std::vector<Delivery> m_deliveries;  // ticks being handled, innermost last
};

// The service of the running application, which it goes with: it watches
// that application's event loop.
TimerService& Timers()
{
    static QPointer<TimerService> service;
    if (!service) {
        detail::EnsureApplication();
        service = new TimerService;
        service->setParent(QCoreApplication::instance());
    }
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
