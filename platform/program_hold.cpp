#include "platform/internal/program_hold.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <algorithm>

#include "platform/internal/activation.h"

namespace platform::detail {

namespace {

// The holders, outermost first.
std::vector<QPointer<QWidget>>& Holders()
{
    static std::vector<QPointer<QWidget>> holders;
    return holders;
}

// A held window activated by the player gives the activation to the innermost
// holder, once the window system has finished activating it.
class ActivationToHolder : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate || Holders().empty()) return false;
        QWidget* holder = Holders().back();
        if (!holder) return false;
        QMetaObject::invokeMethod(
            holder,
            [holder] {
                if (!holder->isVisible() || Holders().empty() || Holders().back() != holder) return;
                RequestActivation(holder, true);
            },
            Qt::QueuedConnection);
        return false;
    }
};

bool OwnsWindows(const QWidget* window)
{
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    return std::any_of(children.begin(), children.end(), [](const QWidget* child) { return child->isWindow(); });
}

}  // namespace

ProgramHold::ProgramHold(QWidget* holder) : m_holder(holder), m_activation(new ActivationToHolder)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == holder || top->isHidden()) continue;
        top->installEventFilter(m_activation);
        m_watched.emplace_back(top);
        if (QWidget* focus = top->focusWidget()) m_focus.emplace_back(top, focus);
        // A window that owns none is held whole: its controls keep the states
        // the program gives them meanwhile, and controls it makes meanwhile
        // start held. One that owns windows is held by its parts: held whole
        // it would take the windows it owns (the modal one among them, and
        // those opened from it) with it.
        if (!OwnsWindows(top)) {
            if (!top->isEnabled()) continue;
            top->setEnabled(false);
            m_disabled.emplace_back(top);
            continue;
        }
        for (QObject* child : top->children()) {
            auto* part = qobject_cast<QWidget*>(child);
            if (!part || part->isWindow() || !part->isEnabled()) continue;
            part->setEnabled(false);
            m_disabled.emplace_back(part);
        }
    }
    m_depth = Holders().size();
    Holders().emplace_back(holder);
}

ProgramHold::~ProgramHold()
{
    // Modal loops end innermost first: this hold and any left inside it go.
    if (Holders().size() > m_depth) Holders().resize(m_depth);
    for (const QPointer<QWidget>& window : m_watched) {
        if (window) window->removeEventFilter(m_activation);
    }
    delete m_activation;
    for (const QPointer<QWidget>& part : m_disabled) {
        if (part) part->setEnabled(true);
    }
    for (const auto& [top, focus] : m_focus) {
        if (top && focus && top->focusWidget() != focus && focus->isEnabled() && focus->isVisible()) focus->setFocus();
    }
}

}  // namespace platform::detail
