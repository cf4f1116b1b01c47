/*
 * Builds each MDI child from two Qt widgets, a frame and the client inside it, and turns their
 * events into calls of the class's virtual handlers. Mouse events in the client come through
 * Client, those on the caption through Hooks. Three flags hold whether the window is minimised,
 * maximised, or to come back maximised, while m_rcNormal and m_szNormalClient keep the place and
 * client size to return to. Minimize, Maximize and ShowNormal change that state, so the normal
 * values must be saved before the widget is moved or resized. The stacking order is not stored:
 * GetChildren reads it from Qt's list of children.
 */
#include "platform/mdi_child.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QObject>
#include <QObjectList>
#include <QPoint>
#include <QPointF>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/frame_wnd.h"
#include "platform/gdi_types.h"
#include "platform/internal/client_picture.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"
#include "platform/internal/widget_internal.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

// Holds a meaningful place only once g_cursorSeen is true; mouse moves and caption drags write
// both through NoteCursor.
QPoint g_lastCursor;
bool g_cursorSeen = false;

void NoteCursor(const QPointF& global)
{
    g_lastCursor = global.toPoint();
    g_cursorSeen = true;
}

// The viewport is the parent of the child windows, so their positions are relative to it. Null
// when the frame has no MDI area.
QWidget* ClientArea(CMDIFrameWnd* frame)
{
    QMdiArea* area = detail::FrameClient(frame);
    return area ? area->viewport() : nullptr;
}

}  // namespace

void platform::GetCursorPos(POINT* point)
{
    if (!point) return;
    const QPoint at = g_cursorSeen ? g_lastCursor : QCursor::pos();
    *point = POINT{at.x(), at.y()};
}

class CMDIChildWnd::Client : public QWidget {
public:
    Client(CMDIChildWnd* owner, QWidget* parent) : QWidget(parent), m_owner(owner)
    {
        // Without tracking, Qt reports moves only while a button is held, and OnMouseMove would
        // miss plain hovering.
        setMouseTracking(true);
        detail::MarkOpaque(this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        m_picture.Paint(this, event, RGB(128, 128, 128), [this](CDC& dc) { m_owner->OnPaint(dc); });
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Activation comes first, so the handlers below run with their window already on top.
        m_owner->MDIActivate();
        const POINT at{static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
        if (event->button() == Qt::LeftButton) m_owner->OnLButtonDown(at);
        if (event->button() == Qt::RightButton) m_owner->OnRButtonDown(at);
    }

    // Qt sends this in place of the second press, so a double click gives OnLButtonDown,
    // OnLButtonUp, OnLButtonDblClk, OnLButtonUp.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        const POINT at{static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
        if (event->button() == Qt::LeftButton) m_owner->OnLButtonDblClk(at);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const POINT at{static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
        if (event->button() == Qt::LeftButton) m_owner->OnLButtonUp(at);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        NoteCursor(event->globalPosition());
        const POINT at{static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
        m_owner->OnMouseMove(ButtonFlags(event->buttons()), at);
    }

    // The window that holds the capture is told where the cursor went when
    // it leaves (while a button is held, the moves outside come anyway).
    // Where the window system keeps the cursor's place to itself, the point
    // lies just outside the client area.
    void leaveEvent(QEvent*) override
    {
        if (CWnd::GetCapture() != m_owner) return;
        QPoint at = mapFromGlobal(QCursor::pos());
        if (rect().contains(at)) at = QPoint(-1, -1);
        m_owner->OnMouseMove(ButtonFlags(QGuiApplication::mouseButtons()), POINT{at.x(), at.y()});
    }

private:
    static UINT ButtonFlags(Qt::MouseButtons buttons)
    {
        return (buttons & Qt::LeftButton ? MK_LBUTTON : 0u) | (buttons & Qt::RightButton ? MK_RBUTTON : 0u);
    }

    CMDIChildWnd* m_owner;
    detail::ClientPicture m_picture;
};

// Caption events from the frame. Minimising and restoring go through the virtual OnSysCommand, so
// a derived class can step in before the state changes.
class CMDIChildWnd::Hooks : public detail::FrameHooks {
public:
    explicit Hooks(CMDIChildWnd* owner) : m_owner(owner) {}

    void OnMinimizeBox() override { m_owner->OnSysCommand(SC_MINIMIZE, 0); }
    void OnCaptionDoubleClick() override
    {
        if (m_owner->m_bIconic) m_owner->OnSysCommand(SC_RESTORE, 0);
    }
    void OnDragStart(int x, int y) override
    {
        NoteCursor(QPointF(x, y));
        m_owner->MDIActivate();
        // The 2 sits in the low four bits, so a handler must mask id with 0xFFF0 before comparing
        // it with SC_MOVE. MAKELPARAM keeps 16 bits of each coordinate, and GET_X_LPARAM and
        // GET_Y_LPARAM bring back the sign: -5 travels as 0xFFFB.
        if (!m_owner->m_bZoomed) m_owner->OnSysCommand(SC_MOVE | 2, MAKELPARAM(x, y));  // SC_MOVE by the caption
    }
    void OnDragStep(int& left, int& top, int width, int height, int cursorX, int cursorY) override
    {
        NoteCursor(QPointF(cursorX, cursorY));
        if (m_owner->m_bZoomed) {  // a maximised window stays where it is
            const QPoint at = detail::QtWidget(m_owner->Widget())->mapToGlobal(QPoint(0, 0));
            left = at.x();
            top = at.y();
            return;
        }
        // OnMoving may change the whole rectangle, but only its corner is taken back; a changed
        // width or height has no effect.
        RECT rect{left, top, left + width, top + height};
        m_owner->OnMoving(&rect);
        left = rect.left;
        top = rect.top;
    }

private:
    CMDIChildWnd* m_owner;
};

CMDIChildWnd::CMDIChildWnd() : m_pHooks(new Hooks(this)) {}

CMDIChildWnd::~CMDIChildWnd()
{
    // The window goes before the hooks, because its frame was given m_pHooks in Create.
    if (GetSafeHwnd()) CWnd::DestroyWindow();
    delete m_pHooks;
}

// Returns 0 and changes nothing in the object when it already has a window or the frame has no
// client area.
BOOL CMDIChildWnd::Create(const char* caption, DWORD style, const RECT& rect, CMDIFrameWnd* frame)
{
    detail::EnsureApplication();
    QWidget* area = ClientArea(frame);
    if (Widget() || !area) return 0;
    m_pFrame = frame;
    QWidget* window = detail::CreateChildFrame(area, style | WS_CAPTION, m_pHooks);
    auto* client = new Client(this, detail::TopWindowClient(window));
    auto* layout = new QVBoxLayout(detail::TopWindowClient(window));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(client);
    CreateMessageTarget();
    // WS_VISIBLE is dropped here to agree with the hide() below; the window appears only when it
    // is shown later.
    AttachWidget(detail::WidgetHandle(window), frame, (style | WS_CHILD) & ~WS_VISIBLE, 0, detail::WidgetHandle(client));
    detail::SetWidgetText(window, caption ? caption : "");
    window->hide();
    m_bIconic = false;
    MoveWindow(rect);
    m_rcNormal = rect;
    return 1;
}

// raise() also moves the widget to the end of its parent's child list, which makes it the first
// entry of GetChildren. The loop then marks this window active and every sibling inactive.
void CMDIChildWnd::MDIActivate()
{
    QWidget* window = detail::QtWidget(Widget());
    if (!window) return;
    window->raise();
    for (CMDIChildWnd* child : GetChildren(m_pFrame)) detail::SetFrameActive(detail::QtWidget(child->Widget()), child == this);
}

// A window minimised from maximised comes back maximised here, so it takes a second call to reach
// its normal size. A normal window is left alone.
void CMDIChildWnd::MDIRestore()
{
    if (m_bIconic) {
        Restore();
    } else if (m_bZoomed) {
        ShowNormal();
        RECT client;
        GetClientRect(&client);
        OnSize(SIZE_RESTORED, client.right, client.bottom);
    }
}

void CMDIChildWnd::MDIMinimize()
{
    // Minimising again would save the icon's place as the normal rectangle.
    if (!m_bIconic) Minimize();
}

void CMDIChildWnd::Minimize()
{
    QWidget* window = detail::QtWidget(Widget());
    if (!window) return;
    // A maximised window fills the area, so its present geometry is not the normal one; Maximize
    // has saved that already.
    if (!m_bZoomed) m_rcNormal = RECT{window->x(), window->y(), window->x() + window->width(), window->y() + window->height()};
    // Must be read before LeaveZoom clears m_bZoomed.
    m_bRestoreMaximized = m_bZoomed;
    LeaveZoom();
    m_bIconic = true;
    detail::ShowFrameClient(window, false);
    // The icons line up along the bottom of the client area.
    int slot = 0;
    // Counts the other icons to find the slot: with two already minimised, this one goes to x = 2
    // * 160 = 320.
    for (CMDIChildWnd* child : GetChildren(m_pFrame)) {
        if (child != this && child->m_bIconic) ++slot;
    }
    window->move(slot * kIconWidth, window->parentWidget()->height() - window->height());
    window->show();
    OnSize(SIZE_MINIMIZED, 0, 0);
}

void CMDIChildWnd::Maximize()
{
    QWidget* window = detail::QtWidget(Widget());
    if (!window || !window->parentWidget()) return;
    // When the window is already maximised, the saved values stay and it is only fitted to the
    // area again. From minimised, m_rcNormal is kept too, since the window's present place is that
    // of its icon.
    if (!m_bZoomed) {
        if (!m_bIconic)
            m_rcNormal = RECT{window->x(), window->y(), window->x() + window->width(), window->y() + window->height()};
        RECT client;
        GetClientRect(&client);
        m_szNormalClient = SIZE{client.right, client.bottom};
    }
    m_bIconic = false;
    m_bZoomed = true;
    m_bRestoreMaximized = false;
    detail::ShowFrameClient(window, true);
    const QWidget* area = window->parentWidget();
    detail::PlaceWidget(window, 0, 0, area->width(), area->height());
    window->show();
    // OnSize comes last, so a handler sees the final flags and size.
    RECT client;
    GetClientRect(&client);
    OnSize(SIZE_MAXIMIZED, client.right, client.bottom);
}

// Gives back the size but not the place, and sends no OnSize; both are left to the caller. It does
// nothing unless maximised, so callers need not check.
void CMDIChildWnd::LeaveZoom()
{
    if (!m_bZoomed) return;
    m_bZoomed = false;
    detail::SetTopWindowClientSize(detail::QtWidget(Widget()), m_szNormalClient.cx, m_szNormalClient.cy);
}

void CMDIChildWnd::Restore()
{
    QWidget* window = detail::QtWidget(Widget());
    // Asked before anything changes: a refusal leaves the window minimised as it was.
    if (!window || !OnQueryOpen()) return;
    // Maximize clears the flag and sends its own OnSize, hence the early return.
    if (m_bRestoreMaximized) {
        Maximize();
        return;
    }
    ShowNormal();
    RECT client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.right, client.bottom);
}

// Needs an existing widget. Only the corner of m_rcNormal is used, as the size comes back through
// LeaveZoom, and telling OnSize is the caller's part.
void CMDIChildWnd::ShowNormal()
{
    QWidget* window = detail::QtWidget(Widget());
    LeaveZoom();
    m_bIconic = false;
    detail::ShowFrameClient(window, true);
    window->move(m_rcNormal.left, m_rcNormal.top);
    window->show();
}

BOOL CMDIChildWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    const QWidget* window = detail::QtWidget(Widget());
    if (!placement || !window) return 0;
    *placement = WINDOWPLACEMENT();
    if (m_bZoomed || (m_bIconic && m_bRestoreMaximized)) placement->flags = WPF_RESTORETOMAXIMIZED;
    if (m_bIconic) {
        placement->showCmd = SW_SHOWMINIMIZED;
    } else if (m_bZoomed) {
        placement->showCmd = SW_SHOWMAXIMIZED;
    } else {
        placement->showCmd = IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE;
    }
    // Minimised or maximised, the widget's geometry is that of the icon or the full area, so the
    // saved rectangle is reported. Otherwise it is read live, since a drag doesn't update
    // m_rcNormal.
    if (m_bIconic || m_bZoomed) {
        placement->rcNormalPosition = m_rcNormal;
        (m_bIconic ? placement->ptMinPosition : placement->ptMaxPosition) = POINT{window->x(), window->y()};
    } else {
        placement->rcNormalPosition = RECT{window->x(), window->y(), window->x() + window->width(), window->y() + window->height()};
    }
    return 1;
}

BOOL CMDIChildWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    QWidget* window = detail::QtWidget(Widget());
    if (!placement || !window) return 0;
    // Normal size and client come back first, because the limits below are worked out from the
    // window's width and height.
    LeaveZoom();
    if (m_bIconic) {
        m_bIconic = false;
        detail::ShowFrameClient(window, true);
    }
    m_bRestoreMaximized = false;
    // Any position, even one of a damaged saved game, keeps the window
    // wholly within the frame's client area (at its top left corner when it
    // is larger than the area).
    const RECT& r = placement->rcNormalPosition;
    const QWidget* area = window->parentWidget();
    const int64_t width = window->width();
    const int64_t height = window->height();
    const int64_t areaWidth = area ? area->width() : width;
    const int64_t areaHeight = area ? area->height() : height;
    // Only the corner of the given rectangle counts. In an area 800 wide, a window of 300 asked to
    // left 700 lands at 500, and one asked to -50 lands at 0. The inner max keeps the upper limit
    // from going below 0, which std::clamp requires.
    const int left = static_cast<int>(std::clamp<int64_t>(r.left, 0, std::max<int64_t>(0, areaWidth - width)));
    const int top = static_cast<int>(std::clamp<int64_t>(r.top, 0, std::max<int64_t>(0, areaHeight - height)));
    window->move(left, top);
    m_rcNormal = RECT{left, top, left + window->width(), top + window->height()};
    switch (placement->showCmd) {
    case SW_HIDE: window->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        Minimize();
        // Set after Minimize, which has just overwritten it with m_bZoomed, false at this point.
        m_bRestoreMaximized = (placement->flags & WPF_RESTORETOMAXIMIZED) != 0;
        break;
    case SW_SHOWMAXIMIZED:
        Maximize();
        MDIActivate();
        break;
    // Any other command, including an unknown value, shows the window at its normal size.
    default:
        window->show();
        MDIActivate();
        break;
    }
    return 1;
}

// Returns a separate list, so a caller may activate windows, and so reorder Qt's children, while
// walking it.
std::vector<CMDIChildWnd*> CMDIChildWnd::GetChildren(CMDIFrameWnd* frame)
{
    std::vector<CMDIChildWnd*> children;
    QWidget* area = ClientArea(frame);
    if (!area) return children;
    const QObjectList& list = area->children();  // bottom first: the stacking order
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        // Skips children that are no widgets or belong to other window classes, and takes a widget
        // only when it is the window's own frame.
        if (auto* child = dynamic_cast<CMDIChildWnd*>(detail::WndOf(widget)); child && widget == detail::QtWidget(child->Widget()))
            children.push_back(child);
    }
    return children;
}

RECT CMDIChildWnd::GetClientAreaRect(CMDIFrameWnd* frame)
{
    QWidget* area = ClientArea(frame);
    if (!area) return RECT{0, 0, 0, 0};
    const QPoint origin = area->mapToGlobal(QPoint(0, 0));
    return RECT{origin.x(), origin.y(), origin.x() + area->width(), origin.y() + area->height()};
}

void CMDIChildWnd::OnPaint(CDC&) {}

void CMDIChildWnd::OnSize(UINT, int, int) {}

BOOL CMDIChildWnd::OnQueryOpen() { return 1; }

// The mask drops the low four bits, so SC_MOVE | 2 arrives as SC_MOVE and does nothing here. An
// override must pass on the commands it doesn't handle, or minimising, restoring and closing stop
// working. Closing only sends WM_CLOSE, leaving the outcome to that message's handler.
void CMDIChildWnd::OnSysCommand(UINT id, LPARAM)
{
    switch (id & 0xFFF0) {
    case SC_MINIMIZE: Minimize(); break;
    case SC_RESTORE: Restore(); break;
    case SC_CLOSE: SendMessage(WM_CLOSE); break;
    default: break;
    }
}

void CMDIChildWnd::OnMoving(RECT*) {}

void CMDIChildWnd::OnLButtonDown(POINT) {}

void CMDIChildWnd::OnLButtonDblClk(POINT) {}

void CMDIChildWnd::OnLButtonUp(POINT) {}

void CMDIChildWnd::OnRButtonDown(POINT) {}

void CMDIChildWnd::OnMouseMove(UINT, POINT) {}
