/*
 * Feeds synthetic keys, clicks and mouse moves to the program's Qt widgets and reads back what
 * arrived or which message box is up. Keys and clicks share one choice of receiver, made anew at
 * each call, so the menu or modal window open at that moment gets them. A small counting window
 * can stand in as receiver, and its counts live in the widget itself. Input meant for a timed wait
 * goes through a queue, from which a hook in the wait loop takes one action per call.
 */
#include "platform/testing/input_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QList>
#include <QMouseEvent>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "platform/internal/event_loop_internal.h"
#include "platform/internal/widget_internal.h"
#include "platform/wnd.h"
#include "platform/wait.h"

namespace platform_testing {

namespace {

class Probe : public QWidget {
public:
    Probe()
    {
        setFocusPolicy(Qt::StrongFocus);
        resize(120, 80);
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
        // With the default window context, Ctrl+P would count only while this window is the active
        // one.
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, [this] { ++counts.shortcuts; });
    }

    ProbeCounts counts;

protected:
    void keyPressEvent(QKeyEvent*) override { ++counts.keys; }
    void mousePressEvent(QMouseEvent*) override { ++counts.clicks; }
};

// The end of the window system (a run's end) deletes the probe with every
// other window; the next test shows a new one.
QPointer<Probe> g_probe;

// The order matters: a modal window comes before the focus widget, and the probe before the active
// window, so that a probe just shown gets the input even if the window system hasn't given it the
// focus yet.
QWidget* InputTarget()
{
    // An open menu takes the keys, as on a real keyboard.
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* focus = QApplication::focusWidget()) return focus;
    if (g_probe) return g_probe.data();
    if (QWidget* active = QApplication::activeWindow()) return active;
    // A window shown without activation (a popup), or shown before the window
    // system got round to activating it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) return window;
    }
    return nullptr;
}

// Only keys whose Qt value differs from the virtual-key code need a case: 'P' is 0x50 in both and
// takes the default, while 0x70 has to be turned into Qt::Key_F1.
Qt::Key KeyOf(int virtualKey)
{
    switch (virtualKey) {
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x09: return Qt::Key_Tab;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x70: return Qt::Key_F1;
    default: return static_cast<Qt::Key>(virtualKey);  // letters and digits share their codes
    }
}

// One queue shared by RunInNextWait, the hook it installs and PendingWaitActions, built at its
// first use.
std::deque<std::function<void()>>& WaitActions()
{
    static std::deque<std::function<void()>> actions;
    return actions;
}

}  // namespace

void ShowInputProbe()
{
    platform::detail::EnsureApplication();
    // The QPointer turns null when the widget is destroyed, so a probe that still lives is used
    // again and a deleted one is replaced.
    if (!g_probe) g_probe = new Probe;
    g_probe->counts = ProbeCounts();
    g_probe->show();
    g_probe->activateWindow();
    g_probe->setFocus();
    // Lets the events of showing and activating run before the caller sends input.
    QApplication::processEvents();
}

// Without a probe the counts are all 0, the same as for one that nothing has reached.
ProbeCounts InputProbeCounts() { return g_probe ? g_probe->counts : ProbeCounts(); }

void PressKey(int virtualKey, bool ctrl, bool keypad)
{
    platform::detail::EnsureApplication();
    Qt::Key key = KeyOf(virtualKey);
    // Qt has two keys where Windows has one code: 0x0D with keypad goes out as Key_Enter, and '5'
    // with keypad stays Key_5 and differs only by the modifier.
    if (keypad && key == Qt::Key_Return) key = Qt::Key_Enter;
    Qt::KeyboardModifiers modifiers = ctrl ? Qt::ControlModifier : Qt::NoModifier;
    if (keypad) modifiers |= Qt::KeypadModifier;
    QTest::keyClick(InputTarget(), key, modifiers);
}

// The letter must be upper case, since KeyOf takes virtual-key codes: 'P' is 0x50, but 'p' is
// 0x70, which is F1 there.
void PressAltKey(int letter)
{
    platform::detail::EnsureApplication();
    QTest::keyClick(InputTarget(), KeyOf(letter), Qt::AltModifier);
}

void ClickMouse(MouseButton button)
{
    platform::detail::EnsureApplication();
    const Qt::MouseButton qt = button == MouseButton::Right    ? Qt::RightButton
                               : button == MouseButton::Middle ? Qt::MiddleButton
                                                               : Qt::LeftButton;
    // The click lands on the receiving widget itself: with the focus on a button, at the middle of
    // that button and not of its window.
    QTest::mouseClick(InputTarget(), qt);
}

void MoveMouse(CWnd* window, int x, int y)
{
    platform::detail::EnsureApplication();
    QWidget* client = window ? platform::detail::QtWidget(window->ClientWidget()) : nullptr;
    if (!client) return;
    // As the window system tells it: the client area sees the move when it
    // lies inside, else that the cursor left. The cursor itself stays put:
    // some platforms turn a cursor set by the program into moves of their own.
    const QPoint local(x, y);
    const QPoint global = client->mapToGlobal(local);
    // The right and bottom edges count as outside: in an area 120 wide and 80 high, (119, 79) is a
    // move and (120, 79) a leave.
    if (client->rect().contains(local)) {
        QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(local), QPointF(global), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(client, &move);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(client, &leave);
    }
    QApplication::processEvents();
}

void RunInNextWait(std::function<void()> action)
{
    // The static's initialiser runs once, so the hook is set at the first call and later calls
    // only add to the queue.
    static const bool installed = [] {
        platform::SetWaitLoopHook([] {
            if (WaitActions().empty()) return;
            // The action leaves the queue before it runs, so it may queue another one or start a
            // wait of its own without being run twice.
            std::function<void()> next = std::move(WaitActions().front());
            WaitActions().pop_front();
            next();
        });
        return true;
    }();
    (void)installed;
    WaitActions().push_back(std::move(action));
}

// Taking the count also empties the queue, so a second call gives 0 and nothing left over runs in
// a later test's wait.
int PendingWaitActions()
{
    const int pending = static_cast<int>(WaitActions().size());
    WaitActions().clear();
    return pending;
}

MessageBoxView ActiveMessageBox()
{
    MessageBoxView view;
    // The cast gives null for no modal window and for one of another kind, and both come back as
    // not shown.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return view;
    view.shown = true;
    view.title = box->windowTitle().toStdString();
    view.text = box->text().toStdString();
    const QList<QAbstractButton*> list = box->buttons();
    std::vector<QAbstractButton*> buttons(list.begin(), list.end());
    // buttons() doesn't promise the order on screen, so the position decides: OK at x 200 and
    // Cancel at x 110 give "Cancel|OK".
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    for (QAbstractButton* button : buttons) {
        if (!view.buttons.empty()) view.buttons += '|';
        view.buttons += button->text().toStdString();
    }
    view.applicationModal = box->windowModality() == Qt::ApplicationModal;
    view.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    view.width = box->width();
    // The parent may be a widget inside a window, so its top-level window is looked up first.
    view.owner = box->parentWidget() ? platform::detail::WndOf(box->parentWidget()->window()) : nullptr;
    view.left = box->geometry().left();
    view.top = box->geometry().top();
    view.height = box->height();
    return view;
}

namespace {

// Counts the size changes a widget is told of.
class ResizeCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) ++count;
        // False passes the event on, so the box still handles its own resize.
        return false;
    }
    int count = 0;
};

}  // namespace

// Gives -1 without a message box, to tell that from 0, a new layout that left the size alone.
int ResizesOfActiveMessageBoxOnNewLayout()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return -1;
    ResizeCounter counter;
    box->installEventFilter(&counter);
    QEvent layout(QEvent::LayoutRequest);
    // sendEvent returns only after the box has handled the request, so the resizes it makes
    // meanwhile are counted before the filter comes off.
    QCoreApplication::sendEvent(box, &layout);
    box->removeEventFilter(&counter);
    return counter.count;
}

}  // namespace platform_testing
