/*
 * Ties window handles to live window objects through one table, and maps the objects' visibility,
 * text, geometry and focus onto Qt widgets. A window gets its handle from CreateMessageTarget and
 * its widget through AttachWidget, and can have one without the other. WindowProc turns incoming
 * messages into calls of the virtual On... hooks. DestroyWindow keeps a fixed order: OnDestroy,
 * the child and owned windows, ReleaseParts, OnNcDestroy and last PostNcDestroy, after which the
 * object may no longer exist. Widget calls on a window without a widget do nothing or answer zero,
 * false or empty.
 */
#include "platform/wnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/internal/activation.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/resource_image.h"
#include "platform/internal/widget_internal.h"
#include "platform/timers.h"
#include "platform/win_app.h"
#include "platform/window_styles.h"

using namespace platform;

// The Qt loop of one RunModalLoop call. It lives on that call's stack, so m_pModalLoop may point
// at it only until the call returns.
struct CWnd::ModalLoop {
    QEventLoop loop;
};

namespace {

// Live windows by handle. Handles are numbers never given out twice, so a
// message queued for a destroyed window can't reach a later one.
std::unordered_map<std::uintptr_t, CWnd*>& Windows()
{
    static std::unordered_map<std::uintptr_t, CWnd*> windows;
    return windows;
}

// Counted up before use, so the first handle is 1 and zero stays free to mean no window.
std::uintptr_t g_lastHandle = 0;

// The window holding the mouse capture, by handle: a window that is gone no
// longer holds it.
HWND g_capture = nullptr;

// Whether the widget is a top-level window owned by the owner's widget (it
// lies above it, and its widget is deleted with the owner's).
bool OwnedBy(HWIDGET handle, const QWidget* owner)
{
    const QWidget* widget = detail::QtWidget(handle);
    if (!widget || !widget->isWindow()) return false;
    // The walk goes on past the direct parent, so a window owned through a child widget, or
    // through another owned window, counts too.
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (above == owner) return true;
    }
    return false;
}

}  // namespace

CWnd::~CWnd()
{
    // A window destroyed with its object: the derived parts are gone, so only
    // the framework's own steps run.
    if (m_hWnd || m_hWidget) CWnd::DestroyWindow();
}

// Gives the object its handle and enters it in the table, which is what lets messages find it.
// Returns 0 and changes nothing when it already has a handle.
BOOL CWnd::CreateMessageTarget()
{
    if (m_hWnd) return 0;
    const std::uintptr_t handle = ++g_lastHandle;
    m_hWnd = reinterpret_cast<HWND>(handle);
    Windows()[handle] = this;
    return 1;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd && !m_hWidget) return 0;
    // OnDestroy or the end of a child may call back into here; the second call returns 0 and
    // leaves the work to the one in progress.
    if (m_bDestroying) return 0;
    m_bDestroying = true;
    // The hook runs first, while the handle, the widget and the child windows all still exist for
    // it to use.
    OnDestroy();
    // The child windows that are objects of their own go first, and the
    // windows this one owns (its widget's, which would go with it). Each is
    // looked up by its handle again: destroying one may delete another.
    if (m_hWidget) {
        const QWidget* own = detail::QtWidget(m_hWidget);
        // The handles are collected before anything is destroyed, because each DestroyWindow
        // erases entries from the table this loop walks.
        std::vector<HWND> children;
        for (auto& [handle, window] : Windows()) {
            if (window == this) continue;
            if ((window->m_pParentWnd == this && (window->m_dwStyle & WS_CHILD)) || OwnedBy(window->m_hWidget, own))
                children.push_back(window->m_hWnd);
        }
        for (HWND handle : children) {
            CWnd* child = FromHandle(handle);
            // The relation is tested again as well as the handle, since the windows destroyed
            // before this one may have changed it.
            if (child && ((child->m_pParentWnd == this && (child->m_dwStyle & WS_CHILD)) || OwnedBy(child->m_hWidget, own)))
                child->DestroyWindow();
        }
    }
    ReleaseParts();
    OnNcDestroy();  // the object may be gone from here on
    return 1;
}

CWnd* CWnd::SetCapture()
{
    // Read before the capture is overwritten; null when nobody held it or the holder has been
    // destroyed.
    CWnd* previous = GetCapture();
    g_capture = m_hWnd;
    return previous;
}

CWnd* CWnd::GetCapture() { return g_capture ? FromHandle(g_capture) : nullptr; }

BOOL platform::ReleaseCapture()
{
    g_capture = nullptr;
    return 1;
}

// Null for a null handle and for one whose window is gone, so a kept handle can be tested where a
// kept pointer could not.
CWnd* CWnd::FromHandle(HWND window)
{
    auto found = Windows().find(reinterpret_cast<std::uintptr_t>(window));
    return found != Windows().end() ? found->second : nullptr;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::PostMessage(m_hWnd, message, wParam, lParam);
}

// Handling the message may destroy the window, as WM_CLOSE does by default, and an overridden
// PostNcDestroy may delete the object with it.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return platform::SendMessage(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs) { return platform::SetTimer(m_hWnd, id, elapseMs); }

BOOL CWnd::KillTimer(UINT_PTR id) { return platform::KillTimer(m_hWnd, id); }

// Blocks until EndModalLoop gives a result. The object must outlive the loop, because m_pModalLoop
// is written again after exec returns.
int CWnd::RunModalLoop()
{
    detail::EnsureApplication();
    ModalLoop modal;
    // A loop may start inside another of the same window: EndModalLoop then ends the inner one,
    // and the outer becomes reachable again once this is restored.
    ModalLoop* outer = m_pModalLoop;
    m_pModalLoop = &modal;
    const int result = modal.loop.exec();
    m_pModalLoop = outer;
    return result;
}

void CWnd::EndModalLoop(int result)
{
    if (m_pModalLoop) m_pModalLoop->loop.exit(result);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // A nonzero answer means the command was handled; otherwise it goes on to DefWindowProc
        // like any message without a case here.
        if (OnCommand(wParam, lParam)) return 0;
        break;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_QUERYENDSESSION:
        // The hook's answer is the message's result: 0 asks the session to go on.
        return OnQueryEndSession();
    case WM_ENDSESSION:
        OnEndSession(wParam != 0);
        return 0;
    }
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM, LPARAM) { return 0; }

void CWnd::OnTimer(UINT_PTR) {}

void CWnd::OnClose() { DestroyWindow(); }

BOOL CWnd::OnQueryEndSession() { return 1; }

void CWnd::OnEndSession(BOOL) {}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

void CWnd::OnShowWindow(BOOL, UINT) {}

void CWnd::OnDestroy() {}

void CWnd::OnNcDestroy()
{
    if (m_hWnd) {
        // The timers are stopped while the handle that names them is still known.
        detail::KillWindowTimers(m_hWnd);
        Windows().erase(reinterpret_cast<std::uintptr_t>(m_hWnd));
        m_hWnd = nullptr;
    }
    if (QWidget* widget = detail::QtWidget(m_hWidget)) {
        // Both members are cleared before the widget is released, so code that runs during the
        // release finds a window without a widget.
        m_hWidget = nullptr;
        m_hClientWidget = nullptr;
        detail::ReleaseWidget(widget);
    }
    CWinApp* app = AfxGetApp();
    // Losing the main window ends the program's loop with exit code 0. The pointer is cleared
    // first, so that CWinApp::Run sends no WM_ENDSESSION to a window that is gone.
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    // Reset before PostNcDestroy, the last step, since an override may delete the object there and
    // no member may be touched afterwards.
    m_bDestroying = false;
    PostNcDestroy();
}

void CWnd::PostNcDestroy() {}

void CWnd::ReleaseParts() {}

void CWnd::AttachWidget(HWIDGET widget, CWnd* parent, DWORD style, int ctrlId, HWIDGET client)
{
    m_hWidget = widget;
    m_hClientWidget = client;
    m_pParentWnd = parent;
    m_dwStyle = style;
    m_nCtrlId = ctrlId;
    if (widget) detail::BindWidget(detail::QtWidget(widget), this);
}

// The widget that client coordinates and repainting refer to: the separate client widget if one
// was attached, else the window's own.
HWIDGET CWnd::ClientWidget() const { return m_hClientWidget ? m_hClientWidget : m_hWidget; }

// Returns whether the window was visible before the call, not whether the call succeeded.
BOOL CWnd::ShowWindow(int showCommand)
{
    QWidget* widget = detail::QtWidget(m_hWidget);
    if (!widget) return 0;
    const BOOL wasVisible = widget->isVisible();
    // A window that takes no focus (a popup) is never activated.
    const bool activates = showCommand != SW_HIDE && showCommand != SW_SHOWNA && showCommand != SW_SHOWNOACTIVATE
                           && !(widget->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // A window shown without activation leaves the keyboard where it is,
    // also with a window manager that would hand it to every new window.
    if (showCommand != SW_HIDE && widget->isWindow()) widget->setAttribute(Qt::WA_ShowWithoutActivating, !activates);
    // Done before the switch below hides the widget, while the window is still on the screen.
    if (showCommand == SW_HIDE && widget->isWindow()) detail::PassActivationOn(widget);
    if (showCommand != SW_HIDE && widget->isWindow() && !wasVisible
        && (widget->windowFlags() & Qt::WindowDoesNotAcceptFocus))
        detail::KeepAboveWindowShownOver(widget);
    switch (showCommand) {
    case SW_HIDE: widget->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: widget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: widget->showMaximized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: widget->showNormal(); break;
    default: widget->show(); break;
    }
    if (activates && widget->isWindow()) detail::RequestActivation(widget);
    // isHidden tells the widget's own state, whatever its parent's: a child shown in a hidden
    // parent gets WS_VISIBLE (0x40000000 becomes 0x50000000), though IsWindowVisible still says
    // false.
    m_dwStyle = widget->isHidden() ? (m_dwStyle & ~WS_VISIBLE) : (m_dwStyle | WS_VISIBLE);
    return wasVisible;
}

bool CWnd::IsWindowVisible() const { return m_hWidget && detail::QtWidget(m_hWidget)->isVisible(); }

BOOL CWnd::SetIcon(UINT iconId)
{
    QWidget* widget = detail::QtWidget(m_hWidget);
    const QIcon icon = detail::IconResource(iconId);
    if (!widget || icon.isNull()) return 0;
    // The icon belongs to the top-level window, so setting it on a child changes the icon of the
    // window around it.
    widget->window()->setWindowIcon(icon);
    return 1;
}

// Returns whether the window was disabled before, which is also so when only a parent widget was
// disabled.
BOOL CWnd::EnableWindow(BOOL enable)
{
    QWidget* widget = detail::QtWidget(m_hWidget);
    if (!widget) return 0;
    const BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(enable != 0);
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const { return m_hWidget && detail::QtWidget(m_hWidget)->isEnabled(); }

void CWnd::SetWindowText(const char* text)
{
    if (m_hWidget) detail::SetWidgetText(detail::QtWidget(m_hWidget), text ? text : "");
}

CString CWnd::GetWindowText() const
{
    return m_hWidget ? CString(detail::WidgetText(detail::QtWidget(m_hWidget))) : CString();
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!rect) return;
    *rect = RECT{0, 0, 0, 0};
    const QWidget* widget = detail::QtWidget(m_hWidget);
    if (!widget) return;
    // A child's pos() is relative to its parent, so its corner is mapped to the screen instead.
    // Right and bottom lie one past the last pixel: a child at 100,50 of 200 by 80 gives
    // 100,50,300,130.
    const QPoint origin = widget->isWindow() ? widget->pos() : widget->mapToGlobal(QPoint(0, 0));
    *rect = RECT{origin.x(), origin.y(), origin.x() + widget->width(), origin.y() + widget->height()};
}

void CWnd::GetClientRect(RECT* rect) const
{
    if (!rect) return;
    const QWidget* client = detail::QtWidget(ClientWidget());
    *rect = client ? RECT{0, 0, client->width(), client->height()} : RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(POINT* point) const
{
    const QWidget* client = detail::QtWidget(ClientWidget());
    if (!client || !point) return;
    const QPoint global = client->mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{global.x(), global.y()};
}

void CWnd::ClientToScreen(RECT* rect) const
{
    if (!rect) return;
    POINT topLeft{rect->left, rect->top};
    // Only the corner is mapped and the size carried over. With the client area at 300,200 on the
    // screen, 10,20,110,70 becomes 310,220,410,270; without a widget the rectangle stays as it
    // was.
    ClientToScreen(&topLeft);
    *rect = RECT{topLeft.x, topLeft.y, topLeft.x + rect->right - rect->left, topLeft.y + rect->bottom - rect->top};
}

void CWnd::ScreenToClient(POINT* point) const
{
    const QWidget* client = detail::QtWidget(ClientWidget());
    if (!client || !point) return;
    const QPoint local = client->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{local.x(), local.y()};
}

void CWnd::ScreenToClient(RECT* rect) const
{
    if (!rect) return;
    POINT topLeft{rect->left, rect->top};
    // The reverse of ClientToScreen: with the client area at 300,200, the corner 310,220 comes
    // back as 10,20 and the size is kept.
    ScreenToClient(&topLeft);
    *rect = RECT{topLeft.x, topLeft.y, topLeft.x + rect->right - rect->left, topLeft.y + rect->bottom - rect->top};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    if (!m_hWidget) return;
    detail::PlaceWidget(detail::QtWidget(m_hWidget), x, y, width, height);
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint)
{
    MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

void CWnd::SetWindowPos(int x, int y)
{
    if (QWidget* widget = detail::QtWidget(m_hWidget)) detail::PlaceWidget(widget, x, y, widget->width(), widget->height());
}

void CWnd::Invalidate(BOOL)
{
    // update() only marks the area and leaves the painting to the event loop; UpdateWindow paints
    // without that wait.
    if (QWidget* client = detail::QtWidget(ClientWidget())) client->update();
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase)
{
    // No rectangle means the whole client area. One given is in client coordinates, and
    // 10,20,30,60 marks an area 20 wide and 40 high.
    if (!rect) {
        Invalidate(erase);
        return;
    }
    if (QWidget* client = detail::QtWidget(ClientWidget()))
        client->update(QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
}

void CWnd::UpdateWindow()
{
    // Paints what is invalid now, and nothing when nothing is: the window's
    // pending update request, handled at once.
    QWidget* client = detail::QtWidget(ClientWidget());
    if (!client || !client->isVisible() || !client->updatesEnabled()) return;
    QEvent request(QEvent::UpdateRequest);
    // sendEvent returns after the event is handled and doesn't take ownership, so the event can
    // live on the stack.
    QCoreApplication::sendEvent(client, &request);
}

void CWnd::SetFocus()
{
    if (m_hWidget) detail::QtWidget(m_hWidget)->setFocus(Qt::OtherFocusReason);
}

CWnd* CWnd::GetActiveWindow()
{
    QWidget* active = QApplication::activeWindow();
    // Qt names no active window while another program has the focus, and the result is then null.
    return active ? detail::WndOf(active) : nullptr;
}

void CWnd::BringWindowToTop()
{
    QWidget* widget = detail::QtWidget(m_hWidget);
    if (!widget) return;
    // A top-level window comes forward by being activated; a child is only raised above its
    // siblings and the activation stays where it is.
    if (widget->isWindow()) {
        detail::RequestActivation(widget, true);
        return;
    }
    widget->raise();
}
