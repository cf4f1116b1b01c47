/*
 * Works the program's windows from a test by sending Qt events to the widgets behind the CWnd
 * objects, and reads back what they show. Scripted answers wait in one queue; a modal hook,
 * installed on first need, takes one off for each modal window it is called with, and passes
 * windows without an answer to a single handler. Calls that take a control id look up its widget
 * first and do nothing, or return a neutral value, when there is none. Calls on a caption work on
 * the frame widget and reckon their points from its border and caption sizes.
 */
#include "platform/testing/dialog_probe.h"
#include "platform/testing/unanswered_modal.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QChar>
#include <QColor>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSlider>
#include <QString>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <deque>
#include <string>
#include <utility>

#include "platform/dialog.h"
#include "platform/native_names.h"
#include "platform/property_sheet.h"
#include "platform/system_metrics.h"
#include "platform/internal/activation.h"
#include "platform/internal/focus_marks.h"
#include "platform/internal/frame_internal.h"
#include "platform/internal/widget_internal.h"
#include "platform/wnd.h"

namespace platform_testing {

namespace {

// The queue is a local static, so it is built at its first use, whatever order the files' globals
// are set up in. The front is the next answer to run.
std::deque<std::function<void(CWnd*)>>& Answers()
{
    static std::deque<std::function<void(CWnd*)>> answers;
    return answers;
}

// One handler serves the whole process. Its flag is false for a modal window that found the queue
// empty, and true when the left-open hook reports a window.
std::function<void(CWnd*, bool)>& Unanswered()
{
    static std::function<void(CWnd*, bool)> handler;
    return handler;
}

// Registers both hooks once; later calls return at the flag. The hooks look up the queue and the
// handler each time they run, so answers and handlers set after the installation still count.
void InstallHook()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    platform::SetModalHook([](CWnd* dialog) {
        if (Answers().empty()) {
            if (Unanswered()) Unanswered()(dialog, false);
            return;
        }
        // Taken off the queue before it runs: an answer may itself open a modal window, and that
        // window's hook call must find the next answer at the front, not this one again.
        std::function<void(CWnd*)> answer = std::move(Answers().front());
        Answers().pop_front();
        answer(dialog);
    });
    // Whatever hook answers, a window it leaves open has no one else to end it.
    platform::SetModalLeftOpenHook([](CWnd* dialog) {
        if (Unanswered()) Unanswered()(dialog, true);
    });
}

// A CDialog is asked for the control by id first. If that finds nothing, or the window is of
// another kind, the widgets below it are searched.
QWidget* Control(CWnd* dialog, int id)
{
    auto* owner = dynamic_cast<CDialog*>(dialog);
    if (CWnd* control = owner ? owner->GetDlgItem(id) : nullptr) return platform::detail::QtWidget(control->Widget());
    // A control made at run time in another kind of window.
    if (!dialog || !dialog->Widget()) return nullptr;
    // findChildren goes down through all levels, so the parent is compared as well: a control with
    // the same id inside a nested window isn't taken.
    for (QWidget* child : platform::detail::QtWidget(dialog->Widget())->findChildren<QWidget*>()) {
        CWnd* window = platform::detail::WndOf(child);
        if (window && window->GetDlgCtrlID() == id && window->GetParent() == dialog) return child;
    }
    return nullptr;
}

// Declared here because ClickCloseBox uses it ahead of its definition; the unnamed namespace
// opened again further down is the same one.
QWidget* FrameOf(CWnd* window);

QString ToQt(const std::string& text) { return QString::fromStdU16String(platform::Cp950ToShownUtf16(text)); }

}  // namespace

void AnswerNextModal(std::function<void(CWnd* dialog)> answer)
{
    InstallHook();
    Answers().push_back(std::move(answer));
}

int PendingModalAnswers() { return static_cast<int>(Answers().size()); }

// Drops the queued answers only; the hooks and the handler of unanswered windows stay in place.
void ClearModalAnswers() { Answers().clear(); }

// An empty function takes the handler away again, since both hooks test it before they call it.
void SetUnansweredModal(std::function<void(CWnd* dialog, bool answered)> handler)
{
    InstallHook();
    Unanswered() = std::move(handler);
}

// Dialogs and property sheets each have their own EndDialog, so the window's real type decides.
// For null or another kind of window both casts give null and nothing happens.
void EndModal(CWnd* dialog, int result)
{
    if (auto* box = dynamic_cast<CDialog*>(dialog))
        box->EndDialog(result);
    else if (auto* sheet = dynamic_cast<CPropertySheet*>(dialog))
        sheet->EndDialog(result);
}

// Puts the caption first, then the text of each visible control at any depth, joined by " | ": a
// caption "Save" with one button "OK" gives "Save | OK". Widgets without a CWnd, such as the inner
// parts of Qt's controls, and empty texts are passed over.
std::string ShownTexts(CWnd* window)
{
    std::string shown = CaptionText(window);
    if (!window || !window->Widget()) return shown;
    for (QWidget* child : platform::detail::QtWidget(window->Widget())->findChildren<QWidget*>()) {
        if (!platform::detail::WndOf(child) || !child->isVisible()) continue;
        const std::string text = platform::detail::WidgetText(child);
        if (!text.empty()) shown += " | " + text;
    }
    return shown;
}

void ClickButton(CWnd* dialog, int id)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Control(dialog, id))) {
        // Check boxes and radio buttons take clicks on their box and text only.
        const QPoint at = button->isCheckable() ? QPoint(6, button->height() / 2) : button->rect().center();
        // A checkable button 20 pixels high is clicked at (6, 10), any other one at its centre.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    }
}

void TypeText(CWnd* dialog, int id, const std::string& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(Control(dialog, id))) {
        edit->setFocus();
        // The character travels as the event's text, with no key code, so one that has no key of
        // its own, such as a Chinese character, can be typed too. The edit isn't emptied first:
        // the text goes in at its cursor or replaces its selection.
        for (QChar c : ToQt(text)) {
            QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void ChooseRow(CWnd* dialog, int id, int row)
{
    QWidget* control = Control(dialog, id);
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        QListWidgetItem* item = list->item(row);
        if (!item) return;
        list->scrollToItem(item);  // scrolled into view first, as the player does
        // Measured after the scrolling, because the rectangle is in viewport coordinates and moves
        // with the scroll position.
        const QRect rect = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (row < 0 || row >= combo->count()) return;
        combo->setCurrentIndex(row);
        // setCurrentIndex doesn't send activated, which Qt keeps for a choice made by the user, so
        // it is sent by hand. It goes out even when the row was already the current one.
        emit combo->activated(row);
    }
}

void DoubleClickRow(CWnd* dialog, int id, int row)
{
    if (auto* list = qobject_cast<QListWidget*>(Control(dialog, id))) {
        QListWidgetItem* item = list->item(row);
        if (item) list->scrollToItem(item);
        // Without such a row the point is the middle of the viewport, 2 pixels above its bottom:
        // (50, 78) in one of 100 x 80. That is empty ground as long as the rows don't fill the
        // list.
        const QPoint at = item ? list->visualItemRect(item).center() : QPoint(list->viewport()->width() / 2,
                                                                               list->viewport()->height() - 2);
        // The single click comes first, as with a real mouse, so the list has dealt with it before
        // the double click arrives.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
}

void DropDown(CWnd* dialog, int id)
{
    if (auto* combo = qobject_cast<QComboBox*>(Control(dialog, id))) {
        // Opening the list runs what the program does at that moment; closing it at once leaves no
        // popup to catch the input of later calls.
        combo->showPopup();
        combo->hidePopup();
    }
}

void ClickUpDown(CWnd* dialog, int id, bool up)
{
    QWidget* control = Control(dialog, id);
    if (!control) return;
    for (QToolButton* arrow : control->findChildren<QToolButton*>()) {
        // The first button that fits is clicked. An arrow type other than UpArrow counts as down.
        if ((arrow->arrowType() == Qt::UpArrow) == up) {
            QTest::mouseClick(arrow, Qt::LeftButton, Qt::NoModifier, arrow->rect().center());
            return;
        }
    }
}

void StepTrackbar(CWnd* dialog, int id, bool right, bool page)
{
    if (auto* slider = qobject_cast<QSlider*>(Control(dialog, id))) {
        // triggerAction moves by the slider's own step, within its range, and sends
        // actionTriggered as a user's move does; setting the value directly would skip that
        // signal.
        slider->triggerAction(page ? (right ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub)
                                   : (right ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub));
    }
}

void PressKeyIn(CWnd* window, int virtualKey, bool ctrl, bool shift)
{
    if (!window || !window->Widget()) return;
    // This asks the window for its own focus widget, not the application for the current one, so
    // the key finds its control even while the window isn't active.
    QWidget* target = platform::detail::QtWidget(window->Widget())->window()->focusWidget();
    if (!target || !platform::detail::QtWidget(window->Widget())->window()->isAncestorOf(target)) target = platform::detail::QtWidget(window->ClientWidget());
    Qt::Key key = static_cast<Qt::Key>(virtualKey);  // letters and digits share their codes
    // Codes without a case here go on unchanged as Qt key codes, so a new key needs a case unless
    // both numberings agree on it, as they do for 0x41, the letter A.
    switch (virtualKey) {
    // Qt knows Shift+Tab as a key of its own, Backtab; the Shift modifier is still added below.
    case 0x09: key = shift ? Qt::Key_Backtab : Qt::Key_Tab; break;
    case 0x0D: key = Qt::Key_Return; break;
    case 0x1B: key = Qt::Key_Escape; break;
    case 0x20: key = Qt::Key_Space; break;
    case 0x21: key = Qt::Key_PageUp; break;
    case 0x22: key = Qt::Key_PageDown; break;
    case 0x25: key = Qt::Key_Left; break;
    case 0x26: key = Qt::Key_Up; break;
    case 0x27: key = Qt::Key_Right; break;
    case 0x28: key = Qt::Key_Down; break;
    default: break;
    }
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (ctrl) modifiers |= Qt::ControlModifier;
    if (shift) modifiers |= Qt::ShiftModifier;
    QTest::keyClick(target, key, modifiers);
}

FocusMarks FocusMarksOf(CWnd* dialog, int id)
{
    QWidget* control = Control(dialog, id);
    if (!control) return FocusMarks{false, -1, false};
    control->grab();  // drawn as it is now
    return FocusMarks{platform::detail::ShowedFocusMark(control), platform::detail::FocusMarkRow(control),
                      platform::detail::ShowedDefaultFrame(control)};
}

bool ClientShowsFocusMark(CWnd* window)
{
    if (!window || !window->ClientWidget()) return false;
    QWidget* client = platform::detail::QtWidget(window->ClientWidget());
    // The picture is thrown away: the grab is there to make the client paint before the mark is
    // read, so the order matters.
    client->grab();
    return platform::detail::ShowedFocusMark(client);
}

CWnd* FocusedControl(CWnd* window)
{
    if (!window || !window->Widget()) return nullptr;
    // Unlike PressKeyIn, this asks for the application's real focus, so the answer is null while
    // another window or another program has it.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != platform::detail::QtWidget(window->Widget())->window()) return nullptr;
    return platform::detail::WndOf(focus);
}

void FocusControl(CWnd* dialog, int id)
{
    if (QWidget* control = Control(dialog, id)) control->setFocus();
}

bool HasFocus(CWnd* dialog, int id)
{
    QWidget* control = Control(dialog, id);
    return control && control->hasFocus();
}

void ClickTab(CWnd* sheet, int index)
{
    if (!sheet || !sheet->Widget()) return;
    QTabBar* bar = platform::detail::QtWidget(sheet->Widget())->findChild<QTabBar*>();
    // tabRect gives a null rectangle for an index out of range, and the click would then land near
    // the bar's origin instead of being dropped.
    if (!bar || index < 0 || index >= bar->count()) return;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void FocusTabRow(CWnd* sheet)
{
    if (!sheet || !sheet->Widget()) return;
    // The reason tells the bar that the focus came by the Tab key, which some styles and widgets
    // treat differently from other causes.
    if (QTabBar* bar = platform::detail::QtWidget(sheet->Widget())->findChild<QTabBar*>()) bar->setFocus(Qt::TabFocusReason);
}

void ClickCloseBox(CWnd* window)
{
    QWidget* top = FrameOf(window);
    if (!top) return;
    const int border = platform::detail::TopWindowBorder(top);
    const int caption = platform::detail::TopWindowCaption(top);
    // The box is taken as a square as wide as the caption is high, up against the right border.
    // For a frame 200 wide with a border of 4 and a caption of 18, the click is at (187, 13).
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, QPoint(top->width() - border - caption / 2, border + caption / 2));
}

namespace {

// A widget that is a framed window itself is returned as it is, because window() would give the
// main window for an MDI child. For other widgets the enclosing top-level window is the frame.
QWidget* FrameOf(CWnd* window)
{
    if (!window || !window->Widget()) return nullptr;
    QWidget* widget = platform::detail::QtWidget(window->Widget());
    return platform::detail::IsTopWindow(widget) ? widget : widget->window();
}

// A point on the caption's left part, away from the boxes at its right end: a border of 4 and a
// caption of 18 give (24, 13).
QPoint CaptionPoint(QWidget* frame)
{
    const int border = platform::detail::TopWindowBorder(frame);
    return QPoint(border + 20, border + platform::detail::TopWindowCaption(frame) / 2);
}

// Builds the event by hand so that a drag has the right button state: a move names no button as
// its cause but lists those held down, while a press or release names the left one. sendEvent
// returns only after the target has handled it.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(target->mapToGlobal(local)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

void ClickMinimizeBox(CWnd* window)
{
    QWidget* frame = FrameOf(window);
    if (!frame) return;
    const int border = platform::detail::TopWindowBorder(frame);
    const int caption = platform::detail::TopWindowCaption(frame);
    // One caption height further left than the close box: with the frame 200 wide, the border 4
    // and the caption 18, x is 200 - 4 - 18 - 9 = 169.
    QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier,
                      QPoint(frame->width() - border - caption - caption / 2, border + caption / 2));
}

void DoubleClickCaption(CWnd* window)
{
    if (QWidget* frame = FrameOf(window)) QTest::mouseDClick(frame, Qt::LeftButton, Qt::NoModifier, CaptionPoint(frame));
}

void DragCaption(CWnd* window, const std::vector<std::pair<int, int>>& steps)
{
    QWidget* frame = FrameOf(window);
    if (!frame) return;
    const QPoint start = CaptionPoint(frame);
    // Kept in screen coordinates, because the frame may move during the drag. Each step counts
    // from this point and not from the step before: (10, 0) then (20, 0) ends 20 pixels to the
    // right, not 30.
    const QPoint startGlobal = frame->mapToGlobal(start);
    SendMouse(frame, QEvent::MouseButtonPress, start, Qt::LeftButton);
    for (const auto& [dx, dy] : steps) {
        // The real pointer moves too, so code that reads QCursor::pos() agrees with the event sent
        // next.
        QCursor::setPos(startGlobal + QPoint(dx, dy));
        // Converted anew at each step, since the previous move may have shifted the frame under
        // the pointer.
        const QPoint local = frame->mapFromGlobal(startGlobal + QPoint(dx, dy));
        SendMouse(frame, QEvent::MouseMove, local, Qt::LeftButton);
    }
    SendMouse(frame, QEvent::MouseButtonRelease, frame->mapFromGlobal(QCursor::pos()), Qt::NoButton);
}

std::vector<CWnd*> VisibleTopLevelWindows()
{
    std::vector<CWnd*> windows;
    // Qt lists hidden windows and its own helpers here as well; the test below keeps those that
    // are visible and belong to a CWnd.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        CWnd* window = platform::detail::WndOf(widget);
        if (window && widget->isVisible()) windows.push_back(window);
    }
    return windows;
}

bool IsWindowUsable(CWnd* window)
{
    if (!window || !window->Widget()) return false;
    QWidget* widget = platform::detail::QtWidget(window->ClientWidget());
    if (!widget->isEnabled()) return false;
    QWidget* modal = QApplication::activeModalWidget();
    // An active modal window blocks whatever lies outside it, so the window must be that modal one
    // or lie inside it.
    return !modal || modal == widget->window() || modal->isAncestorOf(widget);
}

bool IsProgramModal(CWnd* window)
{
    if (!window || !window->Widget()) return false;
    QWidget* widget = platform::detail::QtWidget(window->Widget())->window();
    // A modal window with a newer modal one above it gives false, because only the newest is the
    // active modal widget.
    return widget->windowModality() == Qt::ApplicationModal && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           QApplication::activeModalWidget() == widget;
}

bool IsMainFrameUsable()
{
    QWidget* main = platform::detail::MainWindowWidget();
    auto* window = qobject_cast<QMainWindow*>(main);
    if (!window || !window->centralWidget()) return false;
    return window->centralWidget()->isEnabled() && !QApplication::activeModalWidget();
}

void ActivateWindow(CWnd* window)
{
    if (!window || !window->Widget()) return;
    QWidget* top = platform::detail::QtWidget(window->Widget())->window();
    top->raise();
    // This is a request only: the window system may grant it later or refuse it, so IsActiveWindow
    // can still be false right after.
    top->activateWindow();
}

bool IsActiveWindow(CWnd* window)
{
    if (!window || !window->Widget()) return false;
    return QApplication::activeWindow() == platform::detail::QtWidget(window->Widget())->window();
}

bool IsLatestActivationRequest(CWnd* window)
{
    if (!window || !window->Widget()) return false;
    // Top-level widgets are compared, so a control answers for the window it lies in.
    return platform::detail::LatestActivationRequest() == platform::detail::QtWidget(window->Widget())->window();
}

std::string CaptionText(CWnd* window)
{
    if (!window || !window->Widget()) return std::string();
    // A control, or an MDI child, gives the caption of the top-level window around it.
    return platform::detail::WidgetText(platform::detail::QtWidget(window->Widget())->window());
}

CaptionInk CaptionTextInk(CWnd* window)
{
    QWidget* frame = FrameOf(window);
    if (!frame || !platform::detail::IsTopWindow(frame)) return CaptionInk{0, 0};
    // Only pixels of exactly this white count, in both pictures; the blended edge pixels of
    // smoothed text are left out of both counts.
    const QRgb ink = qRgb(255, 255, 255);
    const QImage drawn = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int border = platform::detail::TopWindowBorder(frame);
    // Stops short of the close box, whose own white pixels would count as text. A frame 200 wide
    // with a border of 4 and a caption of 18 is read from x = 4 to 177.
    const int right = frame->width() - border - platform::detail::TopWindowCaption(frame);
    const int bottom = platform::detail::TopWindowClient(frame)->y();
    CaptionInk result{0, 0};
    for (int y = border; y < bottom; ++y)
        for (int x = border; x < right; ++x)
            if (drawn.pixel(x, y) == ink) ++result.drawn;
    const QString text = platform::detail::QtText(platform::detail::WidgetText(frame));
    const QFontMetrics metrics(frame->font());
    // The margins keep strokes that reach past the text's nominal width inside the picture. An
    // advance of 100, a widest character of 20 and a height of 16 give 140 x 32, with the text
    // starting at x = 20 on a baseline at y = 16.
    QImage alone(metrics.horizontalAdvance(text) + 2 * metrics.maxWidth(), 2 * metrics.height(), QImage::Format_RGB32);
    alone.fill(Qt::black);
    {
        // The inner block ends the painter, and with it the drawing, before the pixels are read.
        QPainter painter(&alone);
        painter.setFont(frame->font());
        painter.setPen(QColor(ink));
        painter.drawText(metrics.maxWidth(), metrics.height(), text);
    }
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (alone.pixel(x, y) == ink) ++result.whole;
    return result;
}

void ClickClient(CWnd* window, int x, int y)
{
    if (!window || !window->ClientWidget()) return;
    QTest::mouseClick(platform::detail::QtWidget(window->ClientWidget()), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
}

void RightClickClient(CWnd* window, int x, int y)
{
    if (!window || !window->ClientWidget()) return;
    QWidget* client = platform::detail::QtWidget(window->ClientWidget());
    // The pointer is where the player clicks: a menu opened there measures
    // the pointer's move to an item from this point.
    QTest::mouseMove(client, QPoint(x, y));
    // childAt gives the deepest visible child at the point, or null on bare client. If that child
    // ignores the event, Qt hands it up to its parents.
    QWidget* target = client->childAt(x, y);
    if (!target) target = client;
    const QPoint global = client->mapToGlobal(QPoint(x, y));
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFromGlobal(global), global);
    QApplication::sendEvent(target, &event);
}

std::vector<std::string> PopupMenuItems()
{
    std::vector<std::string> texts;
    // An open popup that isn't a menu, such as a combo box's list, counts as no menu.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return texts;
    for (QAction* action : menu->actions()) texts.push_back(action->text().toStdString());
    return texts;
}

void ChoosePopupMenuItem(int position)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Positions count separators too, since they index the menu's full list of actions.
    if (!menu || position < 0 || position >= menu->actions().size()) return;
    const QPoint at = menu->actionGeometry(menu->actions()[position]).center();
    // The pointer moves onto the item, then the button goes down and up
    // there. Qt 6.8's menu (6.4's took any press) takes a press for a choice
    // only once the pointer has moved away from where it was when the menu
    // opened; a press there, or with the pointer never placed, closes it
    // without a choice.
    QTest::mouseMove(menu, at);
    QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier, at);
}

unsigned PixelOf(CWnd* window, int x, int y)
{
    if (!window || !window->ClientWidget()) return 0;
    const QImage image = platform::detail::QtWidget(window->ClientWidget())->grab().toImage();
    // The mask drops the alpha byte: 0xFF102030 becomes 0x102030. A point outside the picture
    // gives 0, the same value as black.
    return image.valid(x, y) ? (image.pixel(x, y) & 0xFFFFFFu) : 0;
}

bool SaveWindowPicture(CWnd* window, const std::string& path)
{
    if (!window || !window->Widget()) return false;
    // The path is read as UTF-8, not as code page 950 like the texts. The result is false when the
    // file can't be written.
    return platform::detail::QtWidget(window->Widget())->window()->grab().save(QString::fromStdString(path), "PNG");
}

std::string ControlText(CWnd* dialog, int id)
{
    QWidget* control = Control(dialog, id);
    return control ? platform::detail::WidgetText(control) : std::string();
}

std::u16string ShownStaticText(CWnd* dialog, int id)
{
    // Takes the label's own text, where ControlText goes through WidgetText; a control that isn't
    // a QLabel gives an empty string.
    const auto* label = qobject_cast<QLabel*>(Control(dialog, id));
    return label ? label->text().toStdU16String() : std::u16string();
}

bool IsControlEnabled(CWnd* dialog, int id)
{
    QWidget* control = Control(dialog, id);
    return control && control->isEnabled();
}

DisabledText DisabledTextOf(CWnd* dialog, int id)
{
    QWidget* control = Control(dialog, id);
    if (!control) return DisabledText{0, 0, false};
    const QPalette& palette = control->palette();
    // The colours are asked for the disabled state by name, so they come out the same while the
    // control is enabled.
    return DisabledText{palette.color(QPalette::Disabled, control->foregroundRole()).rgb() & 0xFFFFFFu,
                        palette.color(QPalette::Disabled, QPalette::Light).rgb() & 0xFFFFFFu,
                        control->style()->styleHint(QStyle::SH_EtchDisabledText, nullptr, control) != 0};
}

}  // namespace platform_testing
