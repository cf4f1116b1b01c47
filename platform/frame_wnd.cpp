// The main frame on Qt Widgets: a QMainWindow holding a QMdiArea. Commands of
// menus and accelerators are posted to the frame, so that a handler that
// rebuilds the menu never runs inside the menu's own signal.
#include "platform/frame_wnd.h"

#include <QAction>
#include <QApplication>
#include <QChar>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLatin1Char>
#include <QMainWindow>
#include <QMargins>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QShortcut>
#include <QSize>
#include <QStatusBar>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/gdi_types.h"
#include "platform/internal/client_picture.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"
#include "platform/internal/message_loop_wait.h"
#include "platform/internal/widget_internal.h"
#include "platform/internal/resource_image.h"
#include "platform/internal/session_end.h"
#include "platform/menu.h"
#include "platform/native_names.h"
#include "platform/startup_time.h"
#include "platform/string_table.h"
#include "platform/system_metrics.h"
#include "platform/tool_bar.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"

using namespace platform;

namespace platform {

struct HINSTANCE__ {
    int unused;
};

namespace {
const HINSTANCE__ kInstance = {0};
}  // namespace

HINSTANCE AfxGetInstanceHandle() { return &kInstance; }

HINSTANCE GetActiveWindowInstance()
{
    detail::EnsureApplication();
    return QGuiApplication::applicationState() == Qt::ApplicationActive ? &kInstance : nullptr;
}

void RepaintAllWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible()) continue;
        widget->update();
        for (QWidget* child : widget->findChildren<QWidget*>()) child->update();
    }
}

namespace detail {

QString QtText(const char* cp950)
{
    const std::u16string text = Cp950ToShownUtf16(cp950 ? std::string(cp950) : std::string());
    return QString::fromStdU16String(text);
}

QString QtText(const std::string& cp950) { return QString::fromStdU16String(Cp950ToShownUtf16(cp950)); }

std::string Cp950Text(const QString& text) { return Utf16ToCp950(text.toStdU16String()); }

QString CommandPrompt(unsigned id)
{
    const char* text = FindString(id);
    if (!text) return QString();
    return QtText(text).section(QLatin1Char('\n'), 0, 0);
}

}  // namespace detail

}  // namespace platform

namespace {

class FrameWindow : public QMainWindow {
public:
    FrameWindow()
    {
        // Only while the frame holds this window: once it has let go (the
        // window is deleted later), the frame object may be gone.
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (CWnd* owner = detail::WndOf(this))
                owner->PostMessage(WM_ACTIVATEAPP, state == Qt::ApplicationActive ? 1 : 0);
        });
    }

    // The title bar and borders the window system adds around the client;
    // none known before the window is framed.
    QMargins Decoration() const
    {
        const QRect frame = frameGeometry();
        const QRect client = geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                        frame.bottom() - client.bottom());
    }

    // Places the window's frame (title bar and borders included) at the
    // rectangle, brought wholly within the work area of the monitor that
    // holds most of it (the primary one when none does). Its decoration is
    // known only once the window system has framed the window: until then
    // the rectangle is kept and taken again then.
    void PlaceFrame(const RECT& r)
    {
        const RECT work = MonitorFromRect(r).rcWork;
        const QRect area(work.left, work.top, work.right - work.left, work.bottom - work.top);
        const QMargins decoration = Decoration();
        const QSize edges(decoration.left() + decoration.right(), decoration.top() + decoration.bottom());
        const QSize least = (minimumSizeHint().expandedTo(minimumSize()) + edges).boundedTo(area.size());
        const int64_t width = std::clamp<int64_t>(int64_t{r.right} - r.left, std::max(1, least.width()), area.width());
        const int64_t height = std::clamp<int64_t>(int64_t{r.bottom} - r.top, std::max(1, least.height()), area.height());
        const int64_t left = std::clamp<int64_t>(r.left, area.left(), area.left() + area.width() - width);
        const int64_t top = std::clamp<int64_t>(r.top, area.top(), area.top() + area.height() - height);
        const RECT placed{static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
                          static_cast<int>(top + height)};
        m_atDefault = false;
        m_pending = !decoration.isNull() ? std::nullopt : std::optional<RECT>(placed);
        resize(std::max(1, placed.right - placed.left - edges.width()),
               std::max(1, placed.bottom - placed.top - edges.height()));
        move(placed.left, placed.top);  // a window's position is its frame's
    }

    // No place is asked for: the frame opens at its default size where the
    // window system puts it, brought within the screen's work area once framed.
    void OpenAtDefault() { m_atDefault = true; }

    // The frame's rectangle in the normal state.
    RECT NormalFrame() const
    {
        const QMargins decoration = Decoration();
        const QRect normal = (isMaximized() || isMinimized()) && normalGeometry().isValid() ? normalGeometry() : geometry();
        const QRect frame = normal.marginsAdded(decoration);
        return RECT{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
    }

protected:
    bool event(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A deferred delete ends the window inside the base's handler.
        if (type == QEvent::DeferredDelete) return QMainWindow::event(event);
        const bool handled = QMainWindow::event(event);
        if ((m_pending || m_atDefault) && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
            && isVisible() && windowState() == Qt::WindowNoState && !Decoration().isNull()) {
            // A frame at the default place keeps its size where the screen
            // has room for it, and is brought within a smaller one.
            const RECT pending = m_pending ? *m_pending : NormalFrame();
            m_atDefault = false;
            PlaceFrame(pending);
        }
        return handled;
    }

    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange) {
            if (CWnd* owner = detail::WndOf(this))
                owner->PostMessage(WM_ACTIVATE, isActiveWindow() ? WA_ACTIVE : WA_INACTIVE);
        }
        QMainWindow::changeEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The frame decides in its WM_CLOSE handler whether it closes.
        event->ignore();
        if (CWnd* owner = detail::WndOf(this)) owner->PostMessage(WM_CLOSE);
    }

private:
    std::optional<RECT> m_pending;  // a place asked for before the window was framed
    bool m_atDefault = false;       // no place asked for: brought within the screen once framed
};

// The help key reaches the frame's command from a modal window too, as the
// desktop's help key does from any window; the other accelerators wait
// while a modal window holds the program.
class HelpKeyUnderModal : public QObject {
public:
    HelpKeyUnderModal(std::function<void()> run, QWidget* frame) : QObject(frame), m_run(std::move(run))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !QApplication::activeModalWidget()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // Only while the frame holds its window (see FrameWindow).
        if (!key->isAutoRepeat() && detail::WndOf(static_cast<QWidget*>(parent()))) m_run();
        return true;
    }

private:
    std::function<void()> m_run;
};

// Quits a loop once the window system shows the window.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow* window, QEventLoop& loop) : m_loop(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};

// A window system that frames its windows (a title bar, borders) does so
// before it shows one, and tells its place only then. Until the frame is
// shown the program waits, ticks dropped, so that what it lays over the
// client next lies where the client is, whenever the window system answers
// (at most a second, for one that never does).
void WaitUntilShown(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed()) return;
    QEventLoop loop;
    const ExposureWatch watch(handle, loop);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    detail::RunWaitLoop(loop);
}

}  // namespace

struct CMDIFrameWnd::Impl {
    class Client : public QMdiArea {
    public:
        explicit Client(CMDIFrameWnd* owner) : m_owner(owner) {}

    protected:
        void paintEvent(QPaintEvent* event) override
        {
            // The workspace colour under a background the frame doesn't draw.
            m_picture.Paint(viewport(), event, RGB(128, 128, 128), [this](CDC& dc) { m_owner->OnEraseMDIClient(dc); });
            if (detail::FramePainted()) PostQuitMessage(0);
        }

        void mousePressEvent(QMouseEvent* event) override
        {
            if (event->button() == Qt::RightButton) {
                const QPoint global = event->globalPosition().toPoint();
                m_owner->OnMDIClientRButtonDown(POINT{global.x(), global.y()});
                return;
            }
            QMdiArea::mousePressEvent(event);
        }

        void resizeEvent(QResizeEvent* event) override
        {
            QMdiArea::resizeEvent(event);
            viewport()->update();
        }

        // Qt's workspace watches every event of the program for its window
        // switching keys and its windows' moves; a timer's tick is none of
        // that, and ticks are nearly all the events of a game left waiting.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Timer) return false;
            return QMdiArea::eventFilter(watched, event);
        }

    private:
        CMDIFrameWnd* m_owner;
        detail::ClientPicture m_picture;
    };

    QPointer<FrameWindow> window;
    Client* client = nullptr;
    std::vector<CToolBar*> bars;
    std::vector<QShortcut*> shortcuts;

    // Builds the Qt menu of a submenu; the actions post their commands.
    static void FillMenu(CMDIFrameWnd* frame, QMenu* target, const CMenu& menu)
    {
        for (QAction* action : target->actions()) {
            if (QMenu* sub = action->menu()) detail::DeleteLater(sub);
        }
        target->clear();
        for (const CMenu::Item& item : menu.Items()) {
            if (item.popup) {
                QMenu* sub = target->addMenu(detail::QtText(item.text));
                sub->setEnabled(!item.grayed);
                AttachMenu(frame, sub, *item.popup);
            } else if (item.text.empty()) {
                target->addSeparator();
            } else {
                QAction* action = target->addAction(detail::QtText(item.text));
                const UINT id = item.id;
                action->setData(id);
                action->setEnabled(!item.grayed);
                action->setCheckable(item.checked);
                action->setChecked(item.checked);
                action->setStatusTip(detail::CommandPrompt(id));
                QObject::connect(action, &QAction::triggered, [frame, id] { frame->PostMessage(WM_COMMAND, id); });
            }
        }
    }

    // A submenu follows its menu: items appended or deleted after the menu was
    // set show the next time it opens.
    static void AttachMenu(CMDIFrameWnd* frame, QMenu* target, const CMenu& menu)
    {
        FillMenu(frame, target, menu);
        QObject::connect(target, &QMenu::aboutToShow, [frame, target, &menu] {
            FillMenu(frame, target, menu);
            UpdateMenu(frame, target);
        });
    }

    // The update pass over the commands of one Qt menu, before it opens.
    static void UpdateMenu(CMDIFrameWnd* frame, QMenu* menu)
    {
        for (QAction* action : menu->actions()) {
            if (action->menu() || action->isSeparator()) continue;
            CCmdUI ui;
            ui.m_nID = action->data().toUInt();
            frame->OnUpdateCmdUI(&ui);
            action->setEnabled(ui.m_bEnabled);
            if (ui.m_nCheck >= 0) {
                action->setCheckable(true);
                action->setChecked(ui.m_nCheck != 0);
            }
        }
    }
};

CMDIFrameWnd::CMDIFrameWnd() : m_pImpl(new Impl) {}

CMDIFrameWnd::~CMDIFrameWnd()
{
    CMDIFrameWnd::DestroyWindow();
    delete m_pImpl;
}

BOOL CMDIFrameWnd::LoadFrame(UINT resourceId)
{
    detail::EnsureApplication();
    if (m_pImpl->window) return 0;
    CreateMessageTarget();
    auto* window = new FrameWindow;
    m_pImpl->window = window;
    AttachWidget(detail::WidgetHandle(window), nullptr, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    const char* title = FindString(resourceId);
    window->setWindowTitle(detail::QtText(title ? title : ""));
    m_pImpl->client = new Impl::Client(this);
    window->setCentralWidget(m_pImpl->client);
    window->setStatusBar(new QStatusBar);
    window->resize(800, 600);
    window->OpenAtDefault();
    window->setWindowIcon(detail::IconResource(resourceId));

    if (const AcceleratorResource* table = FindAcceleratorResource(resourceId)) {
        for (size_t i = 0; i < table->count; ++i) {
            const AcceleratorEntry& entry = table->entries[i];
            const Qt::Key code = entry.virtualKey == VK_F1 ? Qt::Key_F1 : static_cast<Qt::Key>(entry.virtualKey);
            const QKeySequence key(QKeyCombination(entry.ctrl ? Qt::ControlModifier : Qt::NoModifier, code));
            auto* shortcut = new QShortcut(key, window);
            shortcut->setContext(Qt::ApplicationShortcut);
            const UINT id = entry.command;
            const bool help = entry.virtualKey == VK_F1;
            const std::function<void()> run = [this, id, help] {
                // While a modal window holds the frame's input its keys are
                // the modal window's; only the help key is everywhere.
                if (!help && m_pImpl->client && !m_pImpl->client->isEnabled()) return;
                CCmdUI ui;
                ui.m_nID = id;
                OnUpdateCmdUI(&ui);
                if (ui.m_bEnabled) SendMessage(WM_COMMAND, id);
            };
            QObject::connect(shortcut, &QShortcut::activated, run);
            if (help && !entry.ctrl) new HelpKeyUnderModal(run, window);
            m_pImpl->shortcuts.push_back(shortcut);
        }
    }
    if (OnCreate() == -1) {
        DestroyWindow();
        return 0;
    }
    return 1;
}

BOOL CMDIFrameWnd::DestroyWindow()
{
    const BOOL result = CWnd::DestroyWindow();  // the MDI children first, then the window
    m_pImpl->window = nullptr;
    m_pImpl->client = nullptr;
    m_pImpl->shortcuts.clear();
    return result;
}


void CMDIFrameWnd::ShowWindow(int showCommand)
{
    QMainWindow* window = m_pImpl->window;
    if (!window) return;
    switch (showCommand) {
    case SW_HIDE: window->hide(); return;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: window->showMinimized(); return;
    case SW_SHOWMAXIMIZED: window->showMaximized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: window->showNormal(); break;
    default: window->show(); break;
    }
    WaitUntilShown(window);
}

void CMDIFrameWnd::UpdateWindow()
{
    if (m_pImpl->window) m_pImpl->window->repaint();
}

bool CMDIFrameWnd::IsWindowVisible() const { return m_pImpl->window && m_pImpl->window->isVisible(); }

bool CMDIFrameWnd::IsZoomed() const { return m_pImpl->window && m_pImpl->window->isMaximized(); }

void CMDIFrameWnd::InvalidateClient()
{
    if (m_pImpl->client) m_pImpl->client->viewport()->update();
}

SIZE CMDIFrameWnd::GetWindowSize() const
{
    if (!m_pImpl->window) return SIZE{0, 0};
    const QRect frame = m_pImpl->window->frameGeometry();
    return SIZE{frame.width(), frame.height()};
}

void CMDIFrameWnd::SetMenu(CMenu* menu)
{
    m_pMenu = menu;
    QMainWindow* window = m_pImpl->window;
    if (!window) return;
    auto* bar = new QMenuBar;
    if (menu) {
        for (const CMenu::Item& item : menu->Items()) {
            if (item.popup) {
                QMenu* sub = bar->addMenu(detail::QtText(item.text));
                // Greyed as a window, not only as the bar's entry: the bar's
                // entry follows its menu whenever the bar is enabled again
                // (after a modal loop held the frame's input).
                sub->setEnabled(!item.grayed);
                Impl::AttachMenu(this, sub, *item.popup);
            } else if (!item.text.empty()) {
                QAction* action = bar->addAction(detail::QtText(item.text));
                const UINT id = item.id;
                action->setEnabled(!item.grayed);
                QObject::connect(action, &QAction::triggered, [this, id] { PostMessage(WM_COMMAND, id); });
            }
        }
    }
    window->setMenuBar(bar);  // the old bar is deleted once control returns to the event loop
    if (window->isVisible()) bar->show();
}

void CMDIFrameWnd::TrackPopupMenu(CMenu* popup, POINT screenPoint)
{
    if (!popup || !m_pImpl->window || detail::SessionEnding()) return;
    QMenu menu(m_pImpl->window);
    Impl::AttachMenu(this, &menu, *popup);
    const detail::WaitingLoop waiting([&menu] { menu.close(); });
    menu.exec(QPoint(screenPoint.x, screenPoint.y));
}

BOOL CMDIFrameWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    FrameWindow* window = m_pImpl->window;
    if (!window || !placement) return 0;
    const bool maximized = window->isMaximized();
    const bool minimized = window->isMinimized();
    *placement = WINDOWPLACEMENT();
    placement->flags = maximized ? UINT{WPF_RESTORETOMAXIMIZED} : 0u;
    placement->showCmd = static_cast<UINT>(minimized ? SW_SHOWMINIMIZED : (maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL));
    placement->rcNormalPosition = window->NormalFrame();
    return 1;
}

BOOL CMDIFrameWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    FrameWindow* window = m_pImpl->window;
    if (!window || !placement) return 0;
    // Any rectangle, even one of a damaged settings file, gives a frame that
    // lies wholly within a monitor's work area.
    window->PlaceFrame(placement->rcNormalPosition);
    if (window->isVisible()) ShowWindow(static_cast<int>(placement->showCmd));
    return 1;
}

void CMDIFrameWnd::ShowStatusBar(bool show)
{
    if (m_pImpl->window) m_pImpl->window->statusBar()->setVisible(show);
}

bool CMDIFrameWnd::IsStatusBarVisible() const
{
    return m_pImpl->window && !m_pImpl->window->statusBar()->isHidden();
}

void CMDIFrameWnd::SetMessageText(const char* text)
{
    if (m_pImpl->window) m_pImpl->window->statusBar()->showMessage(detail::QtText(text));
}

void CMDIFrameWnd::UpdateCommandUI()
{
    for (CToolBar* bar : m_pImpl->bars) bar->UpdateButtons(this);
}

void CMDIFrameWnd::RecalcLayout()
{
    if (m_pImpl->window) m_pImpl->window->updateGeometry();
}

int CMDIFrameWnd::OnCreate() { return 0; }

BOOL CMDIFrameWnd::OnEraseMDIClient(CDC&) { return 0; }

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM)
{
    switch (static_cast<UINT>(wParam & 0xFFFF)) {
    case ID_WINDOW_CASCADE: MDICascade(); return 1;
    case ID_WINDOW_TILE_HORZ: MDITile(); return 1;
    case ID_WINDOW_ARRANGE: MDIIconArrange(); return 1;
    default: return 0;
    }
}

void CMDIFrameWnd::OnMDIClientRButtonDown(POINT) {}

void CMDIFrameWnd::OnUpdateCmdUI(CCmdUI*) {}

struct FrameAccess {
    static std::vector<CToolBar*>& Bars(CMDIFrameWnd* frame) { return frame->m_pImpl->bars; }
    static QMdiArea* Client(CMDIFrameWnd* frame) { return frame->m_pImpl->client; }
    static QMainWindow* Window(const CMDIFrameWnd* frame) { return frame->m_pImpl->window; }
    static void Update(CMDIFrameWnd* frame, CCmdUI* ui) { frame->OnUpdateCmdUI(ui); }
};

namespace platform::detail {

void AddFrameBar(CMDIFrameWnd* frame, CToolBar* bar) { FrameAccess::Bars(frame).push_back(bar); }

void RemoveFrameBar(CMDIFrameWnd* frame, CToolBar* bar)
{
    auto& bars = FrameAccess::Bars(frame);
    bars.erase(std::remove(bars.begin(), bars.end(), bar), bars.end());
}

void UpdateCommand(CMDIFrameWnd* frame, CCmdUI* ui) { FrameAccess::Update(frame, ui); }

QMdiArea* FrameClient(CMDIFrameWnd* frame) { return frame ? FrameAccess::Client(frame) : nullptr; }

QMainWindow* FrameWindow(const CMDIFrameWnd* frame) { return frame ? FrameAccess::Window(frame) : nullptr; }

}  // namespace platform::detail
