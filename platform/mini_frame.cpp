/*
 * Builds a small top-level window, attaches it to the CMiniFrameWnd and forwards its activation
 * and focus events to virtual handlers. Create attaches the widget before it sizes the window and
 * calls OnCreate, so an override can already use the window, and shows it last. The handlers here
 * do nothing until a subclass overrides them.
 */
#include "platform/mini_frame.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "platform/geometry.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/widget_internal.h"
#include "platform/window_styles.h"

using namespace platform;

// Hands activation and focus of the frame's window to its object.
class CMiniFrameWnd::Frame : public QObject {
public:
    explicit Frame(CMiniFrameWnd* owner) : m_owner(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window let go by its object (destroyed, about to be deleted) reports nothing.
        if (detail::WndOf(static_cast<QWidget*>(watched)) != m_owner) return false;
        switch (event->type()) {
        case QEvent::WindowActivate: m_owner->OnActivate(1); break;
        case QEvent::WindowDeactivate: m_owner->OnActivate(0); break;
        case QEvent::FocusIn: m_owner->OnSetFocus(); break;
        default: break;
        }
        // The filter only observes: false lets the widget handle the event as well.
        return false;
    }

private:
    CMiniFrameWnd* m_owner;
};

BOOL CMiniFrameWnd::Create(const char* caption, DWORD style, const RECT& rect, CWnd* owner)
{
    detail::EnsureApplication();
    if (Widget()) return 0;
    QWidget* ownerWidget = owner && owner->Widget() ? detail::QtWidget(owner->Widget()) : detail::MainWindowWidget();
    QWidget* window = detail::CreateTopWindow(ownerWidget, style | WS_BORDER, false);
    window->setFocusPolicy(Qt::StrongFocus);
    CreateMessageTarget();
    // WS_VISIBLE is held back here; the frame is shown by ShowWindow at the end, once OnCreate has
    // accepted it.
    AttachWidget(detail::WidgetHandle(window), owner, style & ~WS_VISIBLE, 0,
                 detail::WidgetHandle(detail::TopWindowClient(window)));
    detail::SetWidgetText(window, caption ? caption : "");
    auto* filter = new Frame(this);
    // The window owns the filter, so Qt deletes both together.
    filter->setParent(window);
    window->installEventFilter(filter);
    if (rect.right > rect.left && rect.bottom > rect.top) MoveWindow(rect);
    if (OnCreate() == -1) {
        DestroyWindow();
        return 0;
    }
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return 1;
}

void CMiniFrameWnd::CalcWindowRect(RECT* clientRect) const
{
    if (!clientRect || !Widget()) return;
    const int border = detail::TopWindowBorder(detail::QtWidget(Widget()));
    const int caption = detail::TopWindowCaption(detail::QtWidget(Widget()));
    clientRect->left -= border;
    // The caption adds to the top only. With a border of 3 and a caption of 18, a client rectangle
    // of (0, 0, 200, 100) becomes (-3, -21, 203, 103).
    clientRect->top -= border + caption;
    clientRect->right += border;
    clientRect->bottom += border;
}

int CMiniFrameWnd::OnCreate() { return 0; }

void CMiniFrameWnd::OnActivate(BOOL) {}

void CMiniFrameWnd::OnSetFocus() {}
