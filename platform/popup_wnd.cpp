/*
 * Builds a popup from two widgets: a top-level window and a client widget that fills its inside.
 * The client passes painting and mouse presses to the owner's virtual handlers, which do nothing
 * unless a derived class overrides them. CreatePopup turns a client position into a window
 * rectangle and leaves the creation to CreatePopupEx.
 */
#include "platform/popup_wnd.h"

#include <QMouseEvent>
#include <QPoint>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/geometry.h"
#include "platform/internal/client_picture.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/system_metrics.h"
#include "platform/internal/widget_internal.h"
#include "platform/window_styles.h"

using namespace platform;

// Keeps a plain pointer to its popup and calls it on every paint and left or right press, so the
// popup must outlive this widget.
class CPopupWnd::Client : public QWidget {
public:
    Client(CPopupWnd* owner, QWidget* parent) : QWidget(parent), m_owner(owner) { detail::MarkOpaque(this); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        m_picture.Paint(this, event, GetSysColor(COLOR_WINDOW), [this](CDC& dc) { m_owner->OnPaint(dc); });
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::LeftButton) m_owner->OnLButtonDown(POINT{at.x(), at.y()});
        if (event->button() == Qt::RightButton) m_owner->OnRButtonDown(POINT{at.x(), at.y()});
    }

private:
    CPopupWnd* m_owner;
    detail::ClientPicture m_picture;
};

CPopupWnd::CPopupWnd() = default;

// Destroys the window here, while the CPopupWnd part that the client calls back into still exists.
CPopupWnd::~CPopupWnd() { CWnd::DestroyWindow(); }

BOOL CPopupWnd::CreatePopup(const char* caption, POINT clientTopLeft, SIZE clientSize)
{
    const DWORD style = caption ? (WS_CAPTION | WS_SYSMENU) : 0;
    const int border = caption ? GetSystemMetrics(SM_CXBORDER) : 0;
    const int captionHeight = caption ? GetSystemMetrics(SM_CYCAPTION) : 0;
    // Grows the client area by the frame: with a border of 1 and a caption of 20, a 200 x 50
    // client at (100, 100) gives (99, 79) to (301, 151).
    const RECT rect{clientTopLeft.x - border, clientTopLeft.y - border - captionHeight,
                    clientTopLeft.x + clientSize.cx + border, clientTopLeft.y + clientSize.cy + border};
    return CreatePopupEx(caption, style, rect, nullptr);
}

BOOL CPopupWnd::CreatePopupEx(const char* caption, DWORD style, const RECT& windowRect, CWnd* owner)
{
    detail::EnsureApplication();
    // One object holds one window at a time; a second creation fails and leaves the first alone.
    if (Widget()) return 0;
    // The close box sits in the caption, so it is dropped when there is none.
    if (!(style & WS_CAPTION)) style &= ~WS_SYSMENU;
    QWidget* ownerWidget = owner ? detail::QtWidget(owner->Widget()) : detail::MainWindowWidget();
    QWidget* window = detail::CreateTopWindow(ownerWidget, style | WS_POPUP, false);
    // A popup takes clicks, never the keyboard: a click on it leaves the
    // window the player works in active.
    window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // The frame is measured on the window just made, since the rectangle covers the whole window
    // but the size set below is the client's.
    const int frameWidth = 2 * detail::TopWindowBorder(window);
    const int frameHeight = 2 * detail::TopWindowBorder(window) + detail::TopWindowCaption(window);
    const int width = windowRect.right - windowRect.left - frameWidth;
    const int height = windowRect.bottom - windowRect.top - frameHeight;
    // Nothing is attached yet, so deleting the window leaves the object ready for another try.
    if (width <= 0 || height <= 0) {
        delete window;
        return 0;
    }
    CreateMessageTarget();
    auto* client = new Client(this, detail::TopWindowClient(window));
    auto* layout = new QVBoxLayout(detail::TopWindowClient(window));
    // Without margins the client widget covers the whole client area, so its mouse coordinates are
    // client coordinates.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client);
    detail::SetTopWindowClientSize(window, width, height);
    window->move(windowRect.left, windowRect.top);
    AttachWidget(detail::WidgetHandle(window), owner, style | WS_POPUP, 0, detail::WidgetHandle(client));
    if (style & WS_CAPTION) detail::SetWidgetText(window, caption ? caption : "");
    return 1;
}

void CPopupWnd::OnPaint(CDC&) {}

void CPopupWnd::OnLButtonDown(POINT) {}

void CPopupWnd::OnRButtonDown(POINT) {}
