/*
 * Ties Qt widgets to the CWnd objects they stand for and draws the program's own window frames. A
 * widget carries its CWnd as a property, through which TopWindow reports showing, hiding and
 * closing. TopWindow paints border, caption and boxes itself around a client widget, and sizes
 * itself from the client outwards; it serves both as a window of its own and, when given
 * FrameHooks, as a child frame inside a parent. The free functions reach it by dynamic_cast, so
 * they accept other widgets too. Owner input is switched off and on by a count per owner.
 */
#include "platform/internal/widget_internal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChar>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLatin1Char>
#include <QLatin1String>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <map>

#include "platform/codepage.h"
#include "platform/internal/activation.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"
#include "platform/gdi_constants.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

namespace platform::detail {

namespace {

const char kWndProperty[] = "vg95wnd";


// The caption's colours: the Windows 95 defaults.
const QColor kActiveCaption(0, 0, 128);
const QColor kInactiveCaption(128, 128, 128);
const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kDark(0, 0, 0);
const QColor kLight(255, 255, 255);

const int kCaptionFontHeight = 14;

// How many callers hold each owner's input disabled. An entry exists only while its count is above
// 0.
std::map<CWnd*, int>& DisabledOwners()
{
    static std::map<CWnd*, int> owners;
    return owners;
}

// The widgets that take the owner's input: the main frame's own parts (not
// the windows it owns), or a window's client area.
void SetOwnerInput(CWnd* owner, bool enabled)
{
    QWidget* widget = owner ? detail::QtWidget(owner->Widget()) : nullptr;
    if (!widget) return;
    if (auto* main = qobject_cast<QMainWindow*>(widget)) {
        // Only direct children are switched, as Qt disables what lies inside them. Children that
        // are windows are skipped, or a dialog owned by the main frame would be disabled together
        // with it.
        for (QObject* child : main->children()) {
            auto* part = qobject_cast<QWidget*>(child);
            if (part && !part->isWindow()) part->setEnabled(enabled);
        }
        return;
    }
    detail::QtWidget(owner->ClientWidget())->setEnabled(enabled);
}

}  // namespace

void BindWidget(QWidget* widget, CWnd* window)
{
    // Stored as a void* made from a CWnd*, so WndOf must cast back to exactly CWnd*. A widget that
    // was never bound has no such property and gives null there.
    widget->setProperty(kWndProperty, QVariant::fromValue(static_cast<void*>(window)));
}

CWnd* WndOf(const QWidget* widget)
{
    if (!widget) return nullptr;
    return static_cast<CWnd*>(widget->property(kWndProperty).value<void*>());
}

void ReleaseWidget(QWidget* widget)
{
    // Activation is passed on first, while the widget is still shown and bound.
    if (widget->isWindow()) PassActivationOn(widget);
    // Unbound before hide(), so that hideEvent finds no CWnd and OnShowWindow isn't called on a
    // window that is being taken down. The descendants at every depth are unbound for the same
    // reason.
    BindWidget(widget, nullptr);
    for (QWidget* child : widget->findChildren<QWidget*>()) BindWidget(child, nullptr);
    widget->hide();
    DeleteLater(widget);
}

void SetWidgetText(QWidget* widget, const std::string& text)
{
    const QString qt = platform::detail::QtText(text);
    // Asked first because a WindowText keeps the code page bytes themselves; the widgets below
    // hold only the converted text.
    if (auto* own = dynamic_cast<WindowText*>(widget)) {
        own->SetCp950Text(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(qt);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        // The edit control's text has \r\n line ends on the program's side and \n in Qt;
        // WidgetText turns them back.
        multi->setPlainText(QString(qt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(qt);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Qt takes a single & in a button's text as the mark of a shortcut key, so "A&B" is stored
        // as "A&&B" to show as written. WidgetText halves it again.
        button->setText(QString(qt).replace(QLatin1Char('&'), QLatin1String("&&")));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(qt);
    } else {
        widget->setWindowTitle(qt);
    }
}

std::string WidgetText(const QWidget* widget)
{
    if (auto* own = dynamic_cast<const WindowText*>(widget)) return own->Cp950Text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return platform::detail::Cp950Text(edit->text());
    if (auto* multi = qobject_cast<const QPlainTextEdit*>(widget))
        return platform::detail::Cp950Text(multi->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    if (auto* label = qobject_cast<const QLabel*>(widget)) return platform::detail::Cp950Text(label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return platform::detail::Cp950Text(button->text().replace(QLatin1String("&&"), QLatin1String("&")));
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) return platform::detail::Cp950Text(group->title());
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) return platform::detail::Cp950Text(combo->currentText());
    return platform::detail::Cp950Text(widget->windowTitle());
}

void PlaceWidget(QWidget* widget, int x, int y, int width, int height)
{
    // A child frame is no window to Qt but is still a TopWindow, whose size is fixed by Relayout;
    // setGeometry could not resize it. Its x and y are relative to its parent.
    if (widget->isWindow() || IsTopWindow(widget)) {
        widget->move(x, y);
        if (IsTopWindow(widget)) {
            // The given size is the outer one, while a TopWindow is sized by its client: with a
            // border of 3 and a caption of 18, 200 x 100 outside leaves 194 x 76 inside.
            const int border = TopWindowBorder(widget);
            SetTopWindowClientSize(widget, width - 2 * border, height - 2 * border - TopWindowCaption(widget));
        } else {
            widget->resize(width, height);
        }
        return;
    }
    widget->setGeometry(x, y, width, height);
}

// A frame drawn by the program around one client widget. The client's size is the one that is set;
// the outer size follows from it in Relayout, which must run after each change of the client size,
// the text or the client's visibility. With hooks it is a child frame, which reports drags, double
// clicks and its minimize box to them.
class TopWindow : public QWidget, public WindowText {
public:
    TopWindow(QWidget* owner, DWORD style, bool dialog);
    TopWindow(QWidget* parent, DWORD style, FrameHooks* hooks);
    QWidget* Client() const { return m_client; }
    void SetActive(bool active)
    {
        m_active = active;
        update();
    }
    void ShowClient(bool show)
    {
        m_client->setVisible(show);
        m_clientShown = show;
        Relayout();
    }
    void SetClientSize(int width, int height);
    int BorderWidth() const { return m_border; }
    int CaptionHeight() const { return m_caption; }

    void SetCp950Text(const std::string& text) override;
    std::string Cp950Text() const override { return m_text; }

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Relayout();
    QRect CloseBox() const;
    QRect MinimizeBox() const;
    int CaptionLines() const;
    void Init();
    void DrawBox(QPainter& painter, const QRect& box) const;

    DWORD m_style;
    // A child widget, so Qt deletes it with the frame.
    QWidget* m_client;
    // The caption in code page bytes, returned unchanged by Cp950Text; Qt's window title is a
    // converted copy.
    std::string m_text;
    int m_border = 0;
    // The height of a caption of one line, 0 without a caption. The height in use, with wrapped
    // lines, is m_client->y() - m_border.
    int m_caption = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_dragging = false;
    // Where the mouse took hold, measured from the frame's top-left corner.
    QPoint m_dragOffset;
    // Null for a window of its own. Not deleted here, so it has to outlive the frame's mouse
    // events.
    FrameHooks* m_hooks = nullptr;
    // Decides the caption's colour for a child frame only; a real window asks isActiveWindow().
    bool m_active = false;
    bool m_clientShown = true;
    bool m_toldShown = false;  // inside setVisible, told it shows already
};

QFont CellFont(int pixelHeight)
{
    QFont font(QString::fromLatin1(kInstalledMingFamily));
    // Set in pixels, not points, so that the glyph size doesn't change with the screen's
    // resolution.
    font.setPixelSize(pixelHeight);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferBitmap));
    return font;
}

void SetCellFont(QWidget* widget, int pixelHeight) { widget->setFont(CellFont(pixelHeight)); }

QWidget* CreateTopWindow(QWidget* owner, DWORD style, bool dialog) { return new TopWindow(owner, style, dialog); }

QWidget* CreateChildFrame(QWidget* parent, DWORD style, FrameHooks* hooks)
{
    return new TopWindow(parent, style, hooks);
}

void SetFrameActive(QWidget* frame, bool active)
{
    // Any widget other than a TopWindow is left as it is.
    if (auto* window = dynamic_cast<TopWindow*>(frame)) window->SetActive(active);
}

void ShowFrameClient(QWidget* frame, bool show)
{
    if (auto* window = dynamic_cast<TopWindow*>(frame)) window->ShowClient(show);
}

bool IsTopWindow(const QWidget* widget) { return dynamic_cast<const TopWindow*>(widget) != nullptr; }

QWidget* TopWindowClient(QWidget* top)
{
    auto* window = dynamic_cast<TopWindow*>(top);
    // A widget without a drawn frame is its own client, so callers needn't tell the two kinds
    // apart.
    return window ? window->Client() : top;
}

void SetTopWindowClientSize(QWidget* top, int width, int height)
{
    if (auto* window = dynamic_cast<TopWindow*>(top)) window->SetClientSize(width, height);
}

int TopWindowBorder(const QWidget* top)
{
    auto* window = dynamic_cast<const TopWindow*>(top);
    return window ? window->BorderWidth() : 0;
}

int TopWindowCaption(const QWidget* top)
{
    auto* window = dynamic_cast<const TopWindow*>(top);
    return window ? window->CaptionHeight() : 0;
}

QWidget* MainWindowWidget()
{
    CWnd* main = AfxGetMainWnd();
    return main ? detail::QtWidget(main->Widget()) : nullptr;
}

void DisableOwnerInput(CWnd* owner)
{
    if (!owner) return;
    // Only the first request disables and only the last release enables: with two dialogs over one
    // owner the count goes 1, 2, 1, 0, and the owner stays disabled until the second one is gone.
    if (DisabledOwners()[owner]++ == 0) SetOwnerInput(owner, false);
}

void EnableOwnerInput(CWnd* owner)
{
    auto found = DisabledOwners().find(owner);
    // Covers a release without a matching request, and a null owner, which is never counted.
    if (found == DisabledOwners().end()) return;
    if (--found->second == 0) {
        DisabledOwners().erase(found);
        // The count is cleared in either case, but input is given back only if the owner's handle
        // still leads to this same object.
        if (CWnd::FromHandle(owner->GetSafeHwnd()) == owner) SetOwnerInput(owner, true);
    }
}

TopWindow::TopWindow(QWidget* owner, DWORD style, bool dialog)
    // An owned window is a dialog to the desktop: transient for its owner,
    // which every window manager keeps it above.
    : QWidget(owner, (dialog || owner ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint), m_style(style)
{
    Init();
}

// Without window flags the frame stays inside its parent. m_hooks must be set before Init, which
// picks the border width by it.
TopWindow::TopWindow(QWidget* parent, DWORD style, FrameHooks* hooks) : QWidget(parent), m_style(style), m_hooks(hooks)
{
    Init();
}

void TopWindow::Init()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    const DWORD style = m_style;
    m_client = new QWidget(this);
    // Compared with the whole mask, because WS_CAPTION is two bits and a window with WS_BORDER
    // alone would pass a plain & test.
    if ((style & WS_CAPTION) == WS_CAPTION) m_caption = GetSystemMetrics(SM_CYCAPTION);
    // WS_CAPTION holds both WS_BORDER and WS_DLGFRAME: a captioned window has
    // a thin border unless it asks for the dialog frame.
    if ((style & DS_MODALFRAME) || ((style & WS_DLGFRAME) && !(style & WS_BORDER))) {
        m_border = GetSystemMetrics(SM_CXDLGFRAME);
    } else if (m_caption) {
        // The 3-D edge inside the border; twice for MDI children.
        m_border = GetSystemMetrics(SM_CXBORDER) + (m_hooks ? 2 : 1) * GetSystemMetrics(SM_CXEDGE);
    } else if (style & WS_BORDER) {
        m_border = GetSystemMetrics(SM_CXBORDER);
    }
    // The font comes before Relayout, which measures the caption with it. The client is still 0 x
    // 0 here, so the frame is only border and caption until SetClientSize.
    setFont(CellFont(kCaptionFontHeight));
    Relayout();
}

void TopWindow::SetClientSize(int width, int height)
{
    m_clientWidth = width;
    m_clientHeight = height;
    Relayout();
}

void TopWindow::SetCp950Text(const std::string& text)
{
    m_text = text;
    setWindowTitle(platform::detail::QtText(text));
    // Needs the new m_text: a longer caption may wrap and make the frame taller.
    Relayout();
    update();
}

int TopWindow::CaptionLines() const
{
    if (!m_caption || m_text.empty()) return 1;
    // The 6 is the 3-pixel margin paintEvent leaves on both sides of the text; the close box takes
    // about a caption height more.
    const int room = m_clientWidth - 6 - ((m_style & WS_SYSMENU) ? m_caption : 0);
    // True until the client has a width, so a new frame starts with one line.
    if (room <= 0) return 1;
    const QFontMetrics metrics(font());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWrapAnywhere, platform::detail::QtText(m_text));
    // Rounds up to whole lines: with a line height of 14, bounds of 28 give (28 + 13) / 14 = 2,
    // and 29 give 3.
    return std::max(1, (bounds.height() + metrics.height() - 1) / metrics.height());
}

void TopWindow::Relayout()
{
    const int lines = CaptionLines();
    // Each further line adds the font's height: a caption of 18 with two lines of 14 is 32 high.
    // Around a client of 200 x 100 with a border of 3, the frame becomes 206 x 138; the client
    // never shrinks for the caption.
    const int caption = m_caption ? m_caption + (lines - 1) * QFontMetrics(font()).height() : 0;
    // Done for a minimised frame too, since painting and mouse handling read the caption's height
    // from the client's y.
    m_client->setGeometry(m_border, m_border + caption, m_clientWidth, m_clientHeight);
    if (!m_clientShown) {  // minimised: the caption bar alone
        setFixedSize(160, 2 * m_border + caption);
        return;
    }
    setFixedSize(m_clientWidth + 2 * m_border, m_clientHeight + 2 * m_border + caption);
}

QRect TopWindow::CloseBox() const
{
    // A null rectangle means no box: it contains no point, so the mouse code needs no test of its
    // own.
    if (!m_caption || !(m_style & WS_SYSMENU)) return QRect();
    const int size = m_caption - 4;
    // Two pixels in from the border: a caption of 18 gives a box 14 wide and 12 high.
    return QRect(width() - m_border - size - 2, m_border + 2, size, size - 2);
}

void TopWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kFace);
    if (m_border > 0) {
        painter.setPen(kDark);
        // One less each way, because drawRect with a one-pixel pen covers a pixel more than the
        // rectangle's width and height.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (m_border > 1) {
            painter.setPen(kLight);
            painter.drawLine(1, 1, width() - 3, 1);
            painter.drawLine(1, 1, 1, height() - 3);
            painter.setPen(kShadow);
            painter.drawLine(1, height() - 2, width() - 2, height() - 2);
            painter.drawLine(width() - 2, 1, width() - 2, height() - 2);
        }
    }
    if (!m_caption) return;
    const int captionHeight = m_client->y() - m_border;
    // The bar stops one pixel short, leaving a line of face colour above the client.
    const QRect bar(m_border, m_border, width() - 2 * m_border, captionHeight - 1);
    // A child frame is never Qt's active window, so it relies on what SetActive last said.
    const bool active = isWindow() ? isActiveWindow() : m_active;
    painter.fillRect(bar, active ? kActiveCaption : kInactiveCaption);
    painter.setPen(kLight);
    QRect textRect = bar.adjusted(3, 1, -3, 0);
    if (!CloseBox().isNull()) textRect.setRight(CloseBox().left() - 3);
    // After the close box, as the minimize box lies to its left and cuts the text shorter.
    if (!MinimizeBox().isNull()) textRect.setRight(MinimizeBox().left() - 3);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere, platform::detail::QtText(m_text));
    if (!MinimizeBox().isNull()) {
        const QRect box = MinimizeBox();
        DrawBox(painter, box);
        painter.setPen(kDark);
        const QRect mark = box.adjusted(4, 3, -4, -3);
        painter.drawLine(mark.bottomLeft(), mark.bottomRight());
    }
    const QRect box = CloseBox();
    if (box.isNull()) return;
    DrawBox(painter, box);
    painter.setPen(kDark);
    const QRect cross = box.adjusted(4, 3, -4, -3);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void TopWindow::DrawBox(QPainter& painter, const QRect& box) const
{
    painter.fillRect(box, kFace);
    painter.setPen(kLight);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(kDark);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

QRect TopWindow::MinimizeBox() const
{
    // Without hooks nobody could act on a click, so no box is shown.
    if (!m_caption || !(m_style & WS_MINIMIZEBOX) || !m_hooks) return QRect();
    const int size = m_caption - 4;
    // Sits 2 pixels left of the close box, or takes its place at the border when there is none.
    const int right = CloseBox().isNull() ? width() - m_border - 2 : CloseBox().left() - 2;
    return QRect(right - size, m_border + 2, size, size - 2);
}

void TopWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // The boxes lie inside the caption, so they are tested before the drag.
    if (CloseBox().contains(at)) {
        // Sent, not posted: the window's handler has run by the time this returns, and no member
        // is used afterwards.
        if (CWnd* window = WndOf(this)) window->SendMessage(WM_CLOSE);
        return;
    }
    if (MinimizeBox().contains(at)) {
        if (m_hooks) m_hooks->OnMinimizeBox();
        return;
    }
    // A press above the client drags. When minimised, the hidden client keeps its place and
    // height, and adding that height lets the strip below the caption drag as well.
    if (m_caption && at.y() < m_client->y() + (m_clientShown ? 0 : m_client->height())) {
        m_dragging = true;
        m_dragOffset = at;
        if (m_hooks) {
            const QPoint global = event->globalPosition().toPoint();
            m_hooks->OnDragStart(global.x(), global.y());
        }
    }
}

void TopWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) return;
    const QPoint cursor = event->globalPosition().toPoint();
    // Keeps the grabbed point under the cursor: taken at (10, 5), with the cursor now at (300,
    // 200), the corner goes to (290, 195).
    const QPoint screen = cursor - m_dragOffset;
    if (isWindow()) {
        move(screen);
        return;
    }
    int left = screen.x();
    int top = screen.y();
    if (m_hooks) m_hooks->OnDragStep(left, top, width(), height(), cursor.x(), cursor.y());
    // A child's position counts from its parent, while the drag is reckoned in screen coordinates.
    move(parentWidget()->mapFromGlobal(QPoint(left, top)));
}

void TopWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's own handler would treat the second click as a press; with this override it starts no
    // drag and presses no box.
    if (m_hooks && event->button() == Qt::LeftButton && event->position().y() < m_border + m_caption)
        m_hooks->OnCaptionDoubleClick();
}

void TopWindow::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

// The window hears that it is shown before it is, so that where it places
// itself is where its native window is made. Moved once made but before it
// is mapped, it would be placed through the window manager while that takes
// it in, and the toolkit could be told a place the window never had.
void TopWindow::setVisible(bool visible)
{
    CWnd* window = WndOf(this);
    // isHidden() keeps a repeated show of a visible window from being reported again.
    if (visible && isHidden() && window) {
        window->OnShowWindow(1, 0);
        m_toldShown = true;
    }
    QWidget::setVisible(visible);
    // Cleared after Qt's call, during which showEvent may run, so that a later showing along with
    // the parent is reported.
    m_toldShown = false;
}

void TopWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown with its parent rather than by itself: told now.
    if (CWnd* window = WndOf(this); window && !event->spontaneous() && !m_toldShown) window->OnShowWindow(1, 0);
}

void TopWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Spontaneous events come from the window system, as when the user minimises the window; the
    // program didn't hide it, so the CWnd isn't told.
    if (CWnd* window = WndOf(this); window && !event->spontaneous()) window->OnShowWindow(0, 0);
}

void TopWindow::closeEvent(QCloseEvent* event)
{
    // An accepted event would make Qt hide the widget at once. Closing is left to the window's
    // WM_CLOSE handler, which may refuse; the message is posted, so it is handled after Qt has
    // finished with this event.
    event->ignore();
    if (CWnd* window = WndOf(this)) window->PostMessage(WM_CLOSE);
}

void TopWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        // The caption's colour depends on isActiveWindow(), so it is repainted on gaining and on
        // losing activation.
        update();
        if (isActiveWindow()) RefuseActivation(this);
    }
    QWidget::changeEvent(event);
}

}  // namespace platform::detail
