// Tool bars on Qt: a docked bar is a QToolBar of the main window; a palette
// is a tool window of its own with the buttons in a grid. Buttons are
// QToolButtons; mouse presses on them are also reported to the bar (as the
// bar's own WM_LBUTTONDOWN would be), in the bar's client coordinates.
#include "platform/tool_bar.h"

#include <QChar>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QLatin1Char>
#include <QMainWindow>
#include <QMargins>
#include <QMdiArea>
#include <QMouseEvent>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QShowEvent>
#include <QSize>
#include <QString>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/internal/dib_image.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"
#include "platform/frame_wnd.h"
#include "platform/internal/resource_image.h"
#include "platform/internal/window_frame.h"
#include "platform/string_table.h"
#include "platform/window_messages.h"

using namespace platform;
using platform::detail::BitmapResourceImage;

namespace {

// The second line of the command's string, the tool-tip of its button.
QString CommandToolTip(UINT id)
{
    const char* text = FindString(id);
    return text ? detail::QtText(text).section(QLatin1Char('\n'), 1, 1) : QString();
}

// The floating palette: a tool window that the window manager frames with
// its title bar and borders. Its place is its frame's: the client area lies
// inside by the frame's left and top margins.
class PaletteWindow : public QWidget {
public:
    PaletteWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {}

    // Puts the frame's top-left at a screen point. The client area is placed
    // (never the frame through the window system's own reckoning, which
    // counts the frame as none while it doesn't know it). A frame not known
    // yet (the window was never on the screen) is waited for: the client
    // area goes to the point, and into the frame once the window is shown.
    void PlaceFrame(const QPoint& topLeft)
    {
        const QMargins frame = Frame();
        m_pending = frame.isNull() ? std::optional<QPoint>(topLeft) : std::nullopt;
        setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), size()));
    }

    // The frame's rectangle on the screen.
    QRect FrameRect() const
    {
        const QMargins frame = Frame();
        if (m_pending) return QRect(*m_pending, size().grownBy(frame));
        return geometry().marginsAdded(frame);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        hide();  // closed by the player: only hidden
        event->ignore();
    }

    void showEvent(QShowEvent* event) override
    {
        // Told on the screen: the window system's window exists now.
        if (QWindow* handle = windowHandle(); handle && !m_watching) {
            handle->installEventFilter(this);
            m_watching = true;
        }
        QWidget::showEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_pending && watched == windowHandle() && (type == QEvent::Expose || type == QEvent::Move)
            && !Frame().isNull()) {
            const QPoint topLeft = *m_pending;
            PlaceFrame(topLeft);
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    // The frame as the window system tells it now, else as last told (a
    // hidden window may have none).
    QMargins Frame() const
    {
        const QMargins now = detail::WindowFrameMargins(windowHandle());
        if (!now.isNull()) m_frame = now;
        return m_frame;
    }

    mutable QMargins m_frame;
    std::optional<QPoint> m_pending;  // the frame's place, asked for before its size was known
    bool m_watching = false;
};

}  // namespace

struct CToolBar::Impl : QObject {
    CToolBar* owner = nullptr;
    CMDIFrameWnd* frame = nullptr;
    QPointer<QToolBar> docked;
    QPointer<PaletteWindow> palette;
    QGridLayout* grid = nullptr;
    bool floated = false;  // the palette has been floated at a place
    QImage strip;
    SIZE buttonSize{31, 30};
    SIZE imageSize{24, 24};
    std::vector<UINT> ids;
    std::vector<UINT> styles;
    std::vector<QWidget*> widgets;  // one per item: a button or a separator

    QWidget* Bar() const { return docked ? static_cast<QWidget*>(docked) : static_cast<QWidget*>(palette); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        QWidget* bar = Bar();
        if (!bar) return false;
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(bar, mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) owner->OnLButtonDown(POINT{at.x(), at.y()});
        else owner->OnLButtonUp(POINT{at.x(), at.y()});
        return false;
    }

    void Rebuild()
    {
        for (QWidget* widget : widgets) {
            if (docked) {
                for (QAction* action : docked->actions()) {
                    if (docked->widgetForAction(action) == widget) docked->removeAction(action);
                }
            }
            // Gone from the bar at once: the object itself goes once control
            // is back in the loop (a button may be rebuilding its own bar).
            if (grid) grid->removeWidget(widget);
            widget->hide();
            detail::DeleteLater(widget);
        }
        widgets.clear();
        int image = 0;
        int row = 0;
        int column = 0;
        for (size_t i = 0; i < ids.size(); ++i) {
            QWidget* widget;
            if (ids[i] == 0) {
                auto* gap = new QWidget;
                gap->setFixedSize(docked ? 8 : 0, docked ? buttonSize.cy : 0);
                widget = gap;
            } else {
                auto* button = new QToolButton;
                button->setFixedSize(buttonSize.cx, buttonSize.cy);
                button->setIconSize(QSize(imageSize.cx, imageSize.cy));
                const QRect cell(image * imageSize.cx, 0, imageSize.cx, imageSize.cy);
                if (!strip.isNull() && strip.rect().contains(cell)) {
                    button->setIcon(QIcon(QPixmap::fromImage(strip.copy(cell))));
                }
                ++image;
                const UINT id = ids[i];
                button->setObjectName(QString::number(id));
                const QString prompt = detail::CommandPrompt(id);
                const QString tip = CommandToolTip(id);
                button->setToolTip(tip.isEmpty() ? prompt : tip);
                button->setStatusTip(prompt);
                button->setEnabled(!(styles[i] & TBBS_DISABLED));
                CMDIFrameWnd* target = frame;
                QObject::connect(button, &QToolButton::clicked, [target, id] { target->PostMessage(WM_COMMAND, id); });
                button->installEventFilter(this);
                widget = button;
            }
            widgets.push_back(widget);
            if (docked) {
                docked->addWidget(widget);
            } else if (ids[i] != 0) {
                grid->addWidget(widget, row, column++);
            }
            if (!docked && (styles[i] & TBBS_WRAPPED)) {
                ++row;
                column = 0;
            }
        }
        if (palette) palette->adjustSize();
    }
};

CToolBar::CToolBar() : m_pImpl(new Impl) { m_pImpl->owner = this; }

CToolBar::~CToolBar()
{
    CToolBar::DestroyWindow();
    delete m_pImpl;
}

BOOL CToolBar::Create(CMDIFrameWnd* frame)
{
    if (!frame || !detail::FrameWindow(frame) || m_pImpl->Bar()) return 0;
    CreateMessageTarget();
    m_pImpl->frame = frame;
    auto* bar = new QToolBar(detail::FrameWindow(frame));
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    bar->setFloatable(true);
    bar->setMovable(true);
    bar->installEventFilter(m_pImpl);
    detail::FrameWindow(frame)->addToolBar(Qt::TopToolBarArea, bar);
    m_pImpl->docked = bar;
    detail::AddFrameBar(frame, this);
    return 1;
}

BOOL CToolBar::CreatePalette(CMDIFrameWnd* frame)
{
    if (!frame || !detail::FrameWindow(frame) || m_pImpl->Bar()) return 0;
    CreateMessageTarget();
    m_pImpl->frame = frame;
    auto* window = new PaletteWindow(detail::FrameWindow(frame));
    m_pImpl->grid = new QGridLayout(window);
    m_pImpl->grid->setContentsMargins(5, 5, 5, 5);
    m_pImpl->grid->setSpacing(0);
    window->installEventFilter(m_pImpl);
    m_pImpl->palette = window;
    detail::AddFrameBar(frame, this);
    return 1;
}

BOOL CToolBar::DestroyWindow()
{
    if (m_pImpl->frame) detail::RemoveFrameBar(m_pImpl->frame, this);
    m_pImpl->frame = nullptr;
    if (QWidget* bar = m_pImpl->Bar()) detail::DeleteLater(bar);
    m_pImpl->docked = nullptr;
    m_pImpl->palette = nullptr;
    m_pImpl->widgets.clear();
    return CWnd::DestroyWindow();
}

BOOL CToolBar::LoadBitmap(UINT resourceId)
{
    m_pImpl->strip = BitmapResourceImage(resourceId);
    return m_pImpl->strip.isNull() ? 0 : 1;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    if (!m_pImpl->Bar() || count < 0) return 0;
    m_pImpl->ids.assign(ids, ids + count);
    m_pImpl->styles.assign(static_cast<size_t>(count), TBBS_BUTTON);
    for (int i = 0; i < count; ++i) {
        if (ids[i] == 0) m_pImpl->styles[static_cast<size_t>(i)] = TBBS_SEPARATOR;
    }
    m_pImpl->Rebuild();
    return 1;
}

void CToolBar::SetSizes(SIZE button, SIZE image)
{
    m_pImpl->buttonSize = button;
    m_pImpl->imageSize = image;
    if (!m_pImpl->ids.empty()) m_pImpl->Rebuild();
}

void CToolBar::SetWindowText(const char* caption)
{
    if (QWidget* bar = m_pImpl->Bar()) bar->setWindowTitle(detail::QtText(caption));
}

int CToolBar::GetCount() const { return static_cast<int>(m_pImpl->ids.size()); }

UINT CToolBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_pImpl->ids[static_cast<size_t>(index)] : 0;
}

UINT CToolBar::GetButtonStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_pImpl->styles[static_cast<size_t>(index)] : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount()) return;
    const UINT previous = m_pImpl->styles[static_cast<size_t>(index)];
    m_pImpl->styles[static_cast<size_t>(index)] = style;
    QWidget* widget = m_pImpl->widgets[static_cast<size_t>(index)];
    if (m_pImpl->ids[static_cast<size_t>(index)] != 0) widget->setEnabled(!(style & TBBS_DISABLED));
    if ((previous ^ style) & TBBS_WRAPPED) m_pImpl->Rebuild();
}

void CToolBar::GetItemRect(int index, RECT* rect) const
{
    *rect = RECT{0, 0, 0, 0};
    QWidget* bar = m_pImpl->Bar();
    if (!bar || index < 0 || index >= GetCount()) return;
    QWidget* widget = m_pImpl->widgets[static_cast<size_t>(index)];
    const QRect r(widget->mapTo(bar, QPoint(0, 0)), widget->size());
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CToolBar::ShowWindow(bool show)
{
    if (QWidget* bar = m_pImpl->Bar()) bar->setVisible(show);
}

bool CToolBar::IsWindowVisible() const
{
    QWidget* bar = m_pImpl->Bar();
    return bar && bar->isVisible();
}

bool CToolBar::IsFloating() const
{
    if (m_pImpl->palette) return true;
    return m_pImpl->docked && m_pImpl->docked->isFloating();
}

DWORD CToolBar::GetBarStyle() const
{
    if (!m_pImpl->docked) return CBRS_ALIGN_TOP;
    QMainWindow* window = m_pImpl->frame ? detail::FrameWindow(m_pImpl->frame) : nullptr;
    DWORD style = CBRS_ALIGN_TOP;
    if (window) {
        switch (window->toolBarArea(m_pImpl->docked)) {
        case Qt::LeftToolBarArea: style = CBRS_ALIGN_LEFT; break;
        case Qt::RightToolBarArea: style = CBRS_ALIGN_RIGHT; break;
        case Qt::BottomToolBarArea: style = CBRS_ALIGN_BOTTOM; break;
        default: break;
        }
    }
    return IsFloating() ? (style | CBRS_FLOATING) : style;
}

void CToolBar::GetWindowRect(RECT* rect) const
{
    *rect = RECT{0, 0, 0, 0};
    QWidget* bar = m_pImpl->Bar();
    if (!bar) return;
    QRect place(bar->isWindow() ? bar->pos() : bar->mapToGlobal(QPoint(0, 0)), bar->size());
    if (m_pImpl->palette) {
        place = m_pImpl->palette->FrameRect();
        // A palette not floated yet stands where a new bar stands: at the
        // top left of the frame's client area.
        QMdiArea* client = m_pImpl->frame ? detail::FrameClient(m_pImpl->frame) : nullptr;
        if (!m_pImpl->floated && client) place.moveTopLeft(client->mapToGlobal(QPoint(0, 0)));
    }
    *rect = RECT{place.left(), place.top(), place.left() + place.width(), place.top() + place.height()};
}

void CToolBar::DockAt(DWORD side)
{
    QMainWindow* window = m_pImpl->frame ? detail::FrameWindow(m_pImpl->frame) : nullptr;
    if (!m_pImpl->docked || !window) return;
    Qt::ToolBarArea area = Qt::TopToolBarArea;
    if (side & CBRS_ALIGN_LEFT) area = Qt::LeftToolBarArea;
    else if (side & CBRS_ALIGN_RIGHT) area = Qt::RightToolBarArea;
    else if (side & CBRS_ALIGN_BOTTOM) area = Qt::BottomToolBarArea;
    window->addToolBar(area, m_pImpl->docked);
}

void CToolBar::FloatAt(POINT screenPoint)
{
    if (m_pImpl->palette) {
        m_pImpl->palette->PlaceFrame(QPoint(screenPoint.x, screenPoint.y));
        m_pImpl->floated = true;
    } else if (m_pImpl->docked) {
        QToolBar* bar = m_pImpl->docked;
        bar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        bar->move(screenPoint.x, screenPoint.y);
        bar->adjustSize();
        bar->show();
    }
}

void CToolBar::Invalidate()
{
    if (QWidget* bar = m_pImpl->Bar()) bar->update();
}

void CToolBar::UpdateButtons(CMDIFrameWnd* frame)
{
    for (int i = 0; i < GetCount(); ++i) {
        const UINT id = m_pImpl->ids[static_cast<size_t>(i)];
        if (id == 0) continue;
        CCmdUI ui;
        ui.m_nID = id;
        detail::UpdateCommand(frame, &ui);
        const UINT style = GetButtonStyle(i);
        SetButtonStyle(i, ui.m_bEnabled ? (style & ~TBBS_DISABLED) : (style | TBBS_DISABLED));
    }
}

void CToolBar::OnLButtonDown(POINT) {}

void CToolBar::OnLButtonUp(POINT) {}
