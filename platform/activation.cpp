#include "platform/internal/activation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstddef>
#include <deque>
#include <iterator>

#include "platform/internal/widget_internal.h"

namespace platform::detail {

namespace {

constexpr size_t kKept = 8;

// A window the program asked to make active, and the window active then: while
// that one is still the active window, the window system has not answered.
struct Request {
    QPointer<QWidget> window;
    QPointer<QWidget> activeThen;
    unsigned long number;
};

std::deque<Request>& Requests()
{
    static std::deque<Request> requests;
    return requests;
}

unsigned long g_lastRequest = 0;

// The windows that were active, the latest first.
std::deque<QPointer<QWidget>>& History()
{
    static std::deque<QPointer<QWidget>> history;
    return history;
}

// A window on screen that takes the keyboard.
bool MayBeActive(const QWidget* window)
{
    return window && window->isVisible() && !(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

// One the player may use too (not held by a modal window).
bool TakesActivation(const QWidget* window) { return MayBeActive(window) && window->isEnabled(); }

// Modal loops running: each gives the activation back as it ends.
int g_returning = 0;

void Watch()
{
    // The application watched: a later run of the program in the process
    // has an application of its own, watched afresh.
    static QPointer<QCoreApplication> watched;
    if (!qApp || watched == qApp) return;
    watched = qApp;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow*) {
        QWidget* active = QApplication::activeWindow();
        if (!TakesActivation(active)) return;
        std::deque<QPointer<QWidget>>& history = History();
        for (auto it = history.begin(); it != history.end();) it = (*it == active || !*it) ? history.erase(it) : it + 1;
        history.emplace_front(active);
        if (history.size() > kKept) history.pop_back();
    });
}

// The window the program asked for last that the window system has not
// made active yet, if it is still shown.
QWidget* PendingRequest()
{
    QWidget* active = QApplication::activeWindow();
    for (auto it = Requests().rbegin(); it != Requests().rend(); ++it) {
        if (!TakesActivation(it->window)) continue;
        return it->window != active && it->activeThen == active ? it->window.data() : nullptr;
    }
    return nullptr;
}

// Where an activation goes from a window that can't keep it.
QWidget* NextActive(const QWidget* leaving)
{
    if (QWidget* pending = PendingRequest(); pending && pending != leaving) return pending;
    for (const QPointer<QWidget>& window : History()) {
        if (window != leaving && TakesActivation(window)) return window;
    }
    QWidget* main = MainWindowWidget();
    return main != leaving && TakesActivation(main) ? main : nullptr;
}

// Makes a window transient for another as it is shown, once.
class TransientAtShow : public QObject {
public:
    TransientAtShow(QWidget* window, QWidget* above) : QObject(window), m_above(above)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (m_above && window->windowHandle() && m_above->windowHandle())
            window->windowHandle()->setTransientParent(m_above->windowHandle());
        window->removeEventFilter(this);
        delete this;
        return false;
    }

private:
    QPointer<QWidget> m_above;
};

}  // namespace

QWidget* WindowToShowOver()
{
    Watch();
    if (QWidget* pending = PendingRequest()) return pending;
    QWidget* active = QApplication::activeWindow();
    return MayBeActive(active) ? active : NextActive(nullptr);
}

void KeepAboveWindowShownOver(QWidget* popup)
{
    QWidget* owner = popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
    if (!owner) return;
    QWidget* above = owner;
    QWidget* over = WindowToShowOver();
    for (QWidget* up = over; up && up != popup; up = up->parentWidget()) {
        if (up == owner) {
            above = over;
            break;
        }
    }
    // Told to the window system as the window is shown: made before that,
    // the window would be shown as one the window system may activate.
    new TransientAtShow(popup, above);
}

void RequestActivation(QWidget* widget, bool raise)
{
    Watch();
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || (window->windowFlags() & Qt::WindowDoesNotAcceptFocus)) return;
    Requests().push_back({window, QApplication::activeWindow(), ++g_lastRequest});
    if (Requests().size() > kKept) Requests().pop_front();
    if (raise) window->raise();
    window->activateWindow();
}

QWidget* LatestActivationRequest() { return Requests().empty() ? nullptr : Requests().back().window.data(); }

void PassActivationOn(QWidget* leaving)
{
    Watch();
    if (!leaving || g_returning > 0 || QApplication::activeWindow() != leaving) return;
    if (QWidget* next = NextActive(leaving)) RequestActivation(next);
}

void RefuseActivation(QWidget* window)
{
    Watch();
    if (!window || MayBeActive(window) || QApplication::activeWindow() != window) return;
    if (QWidget* next = NextActive(window)) RequestActivation(next);
}

ActivationReturn::ActivationReturn()
    : m_since(g_lastRequest), m_pending(PendingRequest()), m_window(QApplication::activeWindow())
{
    Watch();
    ++g_returning;
}

ActivationReturn::~ActivationReturn()
{
    --g_returning;
    // Asked for even when it seems active still: the loop's own window may
    // have been activated and gone before the window system said so.
    QWidget* target = nullptr;
    for (auto it = Requests().rbegin(); it != Requests().rend() && it->number > m_since && !target; ++it) {
        if (TakesActivation(it->window)) target = it->window;
    }
    if (!target && TakesActivation(m_pending)) target = m_pending;
    if (!target && TakesActivation(m_window)) target = m_window;
    if (!target && TakesActivation(MainWindowWidget())) target = MainWindowWidget();
    if (target) RequestActivation(target);
}

}  // namespace platform::detail
