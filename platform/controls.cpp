// The controls on Qt Widgets, and the objects over them.
#include "platform/controls.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QByteArray>
#include <QChar>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QListWidgetItem>
#include <QModelIndex>
#include <QMouseEvent>
#include <QObject>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSize>
#include <QSlider>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QtGlobal>
#include <QToolButton>
#include <QValidator>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/cstring.h"
#include "platform/dbcs.h"
#include "platform/dialog_template.h"
#include "platform/geometry.h"
#include "platform/internal/dib_image.h"
#include "platform/dialog.h"
#include "platform/internal/dialog_internal.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/focus_marks.h"
#include "platform/internal/frame_internal.h"
#include "platform/internal/resource_image.h"
#include "platform/internal/widget_internal.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

// Dynamic properties that a control's widget carries: the number of its radio group and its
// template style bits. ControlGroup and ControlStyle read them back.
const char kGroupProperty[] = "vg95group";
const char kStyleProperty[] = "vg95style";
// A static icon control takes the size of a standard icon.
const int kIconSize = 32;


// WM_COMMAND from a control to the window that holds it, while it lives.
void Notify(HWND target, int id, UINT code)
{
    // Sent rather than posted, so the window's handler has run by the time the control's signal
    // returns. The id travels in the low word and the code in the high word; no control handle
    // goes along.
    platform::SendMessage(target, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), code), 0);
}

// Byte length in code page 950.
int ByteLength(const QString& text) { return static_cast<int>(platform::detail::Cp950Text(text).size()); }

// An edit's limits: a length in code page 950 bytes, digits only.
class EditValidator : public QValidator {
public:
    EditValidator(QObject* parent, int limit, bool digits) : QValidator(parent), m_limit(limit), m_digits(digits) {}
    // Text already in the edit is not checked again; the new limit counts from the next change.
    void SetLimit(int limit) { m_limit = limit; }

    // Invalid makes the line edit refuse the change and keep its old text.
    State validate(QString& input, int&) const override
    {
        if (m_digits) {
            for (QChar c : input) {
                if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
            }
        }
        // A limit of 0 means none. Double-byte characters count as two: with a limit of 5, two of
        // them and a letter fit, three of them do not.
        if (m_limit > 0 && ByteLength(input) > m_limit) return Invalid;
        return Acceptable;
    }

private:
    int m_limit;
    bool m_digits;
};

// A list box's rows are drawn in the cell font, so that byte padding lines
// up, with '\t' moving to the next tab stop.
class ListBoxWidget : public QListWidget {
public:
    ListBoxWidget(QWidget* parent, DialogBaseUnits units, DWORD style) : QListWidget(parent), m_units(units), m_style(style)
    {
        SetTabStops({});
    }

    // The stops come in dialog units. None or one value means evenly spaced stops, kept in
    // m_spacing; two or more are positions of their own, kept in m_stops. An m_spacing of 0 tells
    // NextStop that the positions apply.
    void SetTabStops(const std::vector<int>& dialogUnits)
    {
        m_stops.clear();
        if (dialogUnits.size() <= 1) {
            const int spacing = dialogUnits.empty() ? 32 : dialogUnits[0];
            // At least one pixel, because NextStop divides by the spacing and takes 0 as the sign
            // for the other form.
            m_spacing = std::max(1, DialogXToPixels(spacing, m_units));
        } else {
            for (int stop : dialogUnits) m_stops.push_back(DialogXToPixels(stop, m_units));
            m_spacing = 0;
        }
        viewport()->update();
    }

    // The x of the tab stop after x (pixels from the row's text start).
    int NextStop(int x) const
    {
        // Without the tab stop style, a tab just moves on by one base unit width.
        if (!(m_style & LBS_USETABSTOPS)) return x + m_units.cx;
        // The result lies strictly after x: with a spacing of 40, both 40 and 79 lead to 80.
        if (m_spacing) return (x / m_spacing + 1) * m_spacing;
        // The first stop greater than x wins, so the positions have to be in ascending order.
        for (int stop : m_stops) {
            if (stop > x) return stop;
        }
        // Behind the last stop a tab still moves on, so the texts around it do not touch.
        return x + m_units.cx;
    }

    DialogBaseUnits Units() const { return m_units; }
    // CreateControlWidget sets target and id right after construction; Notify needs both for the
    // double click.
    HWND target = nullptr;
    int id = 0;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // The base class goes first, so the list is done with the event before the window's
        // handler runs; nothing touches the list afterwards.
        QListWidget::mouseDoubleClickEvent(event);
        if (m_style & LBS_NOTIFY) Notify(target, id, LBN_DBLCLK);
    }

    // With the focus, the focused row (the first when none is) is marked.
    void paintEvent(QPaintEvent* event) override
    {
        detail::BeginMarks(this);
        QListWidget::paintEvent(event);
        if (!hasFocus()) return;
        // currentRow() is -1 when no row is current, which turns into row 0.
        const int row = std::max(currentRow(), 0);
        const QListWidgetItem* focused = item(row);
        // An empty list has no row 0 either; the mark then takes the place where the first row
        // would be, one cell high and as wide as the viewport.
        const QRect rect = focused ? visualItemRect(focused) : QRect(0, 0, viewport()->width(), m_units.cy);
        QPainter painter(viewport());
        detail::DrawFocusMark(painter, this, rect.adjusted(0, 0, -1, -1), row);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        // The mark depends on the focus, so both gaining and losing it have to repaint the rows.
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QListWidget::focusOutEvent(event);
        viewport()->update();
    }

private:
    DialogBaseUnits m_units;
    DWORD m_style;
    std::vector<int> m_stops;
    int m_spacing = 0;
};

// Draws a row from its code page 950 bytes instead of Qt's text. Each character gets a fixed
// width, a full cell for two bytes and half a cell for one, so columns padded with spaces line up
// whatever the font's own widths are.
class CellRowDelegate : public QStyledItemDelegate {
public:
    explicit CellRowDelegate(ListBoxWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        painter->setFont(m_list->font());
        // These are the bytes that MakeRow stored; a row inserted without them would be drawn
        // empty.
        const std::string text = index.data(Qt::UserRole).toByteArray().toStdString();
        const int cell = m_list->Units().cy;
        const int left = option.rect.left() + 2;
        int x = 0;
        for (size_t i = 0; i < text.size();) {
            if (text[i] == '\t') {
                // x counts from the start of the text, not from the edge of the row, as NextStop
                // expects.
                x = m_list->NextStop(x);
                ++i;
                continue;
            }
            // A lead byte at the very end counts as a single byte, so that no byte behind the text
            // is taken for its trail.
            const size_t length = IsDbcsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
            // With a cell of 16 pixels, a double-byte character at 0 moves x to 16, and an 'A'
            // after it moves x to 24.
            const int width = length == 2 ? cell : cell / 2;
            painter->drawText(QRect(left + x, option.rect.top(), width, option.rect.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, platform::detail::QtText(text.substr(i, length)));
            x += width;
            i += length;
        }
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // All rows are one cell high, which the list's uniform item sizes rely on. The width is a
        // fixed value and is not measured from the text.
        return QSize(10, m_list->Units().cy);
    }

private:
    ListBoxWidget* m_list;
};

class ComboWidget : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Set by CreateControlWidget after construction; showPopup sends its notification with them.
    HWND target = nullptr;
    int id = 0;

protected:
    void showPopup() override
    {
        // Sent before the list opens, so the window can still fill or change the rows that are
        // about to be shown.
        Notify(target, id, CBN_DROPDOWN);
        QComboBox::showPopup();
    }
    // With the focus, the mark around the chosen row's text.
    void paintEvent(QPaintEvent* event) override
    {
        detail::BeginMarks(this);
        QComboBox::paintEvent(event);
        if (!hasFocus()) return;
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style says where the text field lies, which keeps the mark off the arrow.
        const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        QPainter painter(this);
        detail::DrawFocusMark(painter, this, text.adjusted(0, 1, -1, -2));
    }
};

// The up-down control's two arrows.
class UpDownWidget : public QWidget {
public:
    // The buddy is another child of the dialog and is not owned here. It may be null; the position
    // then lives in m_position alone.
    UpDownWidget(QWidget* parent, QLineEdit* buddy) : QWidget(parent), m_buddy(buddy)
    {
        m_up = new QToolButton(this);
        m_down = new QToolButton(this);
        m_up->setArrowType(Qt::UpArrow);
        m_down->setArrowType(Qt::DownArrow);
        m_up->setAutoRepeat(true);
        m_down->setAutoRepeat(true);
        // Clicking an arrow leaves the focus where it was, for example in the buddy.
        for (QToolButton* arrow : {m_up, m_down}) arrow->setFocusPolicy(Qt::NoFocus);
        // The up arrow moves towards the upper bound, whichever way the range runs: with the
        // default range of 100 to 0 it counts down.
        QObject::connect(m_up, &QToolButton::clicked, [this] { Step(m_lower <= m_upper ? 1 : -1); });
        QObject::connect(m_down, &QToolButton::clicked, [this] { Step(m_lower <= m_upper ? -1 : 1); });
    }

    void SetRange(int lower, int upper)
    {
        m_lower = lower;
        m_upper = upper;
        // Pulls the position into the new range. The buddy's text stays as it is until the next
        // SetPosition.
        m_position = Clamp(m_position);
    }
    void Range(int& lower, int& upper) const
    {
        lower = m_lower;
        upper = m_upper;
    }

    // Clamps the position, shows it in the buddy and returns the one stored before. A text that
    // changes by this makes the edit send EN_CHANGE, just as typing does.
    int SetPosition(int position)
    {
        const int previous = m_position;
        m_position = Clamp(position);
        if (m_buddy) m_buddy->setText(QString::number(m_position));
        return previous;
    }

    // What stands in the buddy wins as long as it is a number inside the range; otherwise the last
    // good position is returned. Taking over the typed number is why m_position is mutable.
    int Position() const
    {
        int value = 0;
        if (BuddyValue(value)) m_position = value;
        return m_position;
    }

    QLineEdit* Buddy() const { return m_buddy; }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The lower arrow gets the odd pixel: a height of 21 is split into 10 and 11.
        const int half = height() / 2;
        m_up->setGeometry(0, 0, width(), half);
        m_down->setGeometry(0, half, width(), height() - half);
    }

private:
    int Clamp(int value) const
    {
        // The range may run downwards, but std::clamp needs its bounds in ascending order.
        const int low = std::min(m_lower, m_upper);
        const int high = std::max(m_lower, m_upper);
        return std::clamp(value, low, high);
    }

    // The buddy's text as a number inside the range.
    bool BuddyValue(int& value) const
    {
        if (!m_buddy) return false;
        bool ok = false;
        const int number = m_buddy->text().trimmed().toInt(&ok);
        // A number outside the range is rejected and not clamped, so half-typed text does not move
        // the stored position.
        if (!ok || number != Clamp(number)) return false;
        value = number;
        return true;
    }

    void Step(int delta)
    {
        // Takes over a typed number first, so stepping goes on from it: in a range of 0 to 100,
        // with 41 typed, the up arrow gives 42.
        Position();
        SetPosition(m_position + delta);
    }

    QLineEdit* m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 100;  // the control's own default range runs downwards
    int m_upper = 0;
    mutable int m_position = 0;
};

// A static of the path-ellipsis style: the whole text is kept, and what
// fits of its end is shown after an ellipsis, again at every new width.
class PathLabel : public QLabel, public platform::detail::WindowText {
public:
    using QLabel::QLabel;
    void SetCp950Text(const std::string& text) override
    {
        m_text = text;
        Elide();
    }
    // Gives back the whole text, not the shortened one that QLabel holds.
    std::string Cp950Text() const override { return m_text; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Elide();
    }

private:
    // Depends on the font and the width. CreateControlWidget sets the text before either is final,
    // so the elision made then is corrected by the resize event.
    void Elide() { setText(fontMetrics().elidedText(platform::detail::QtText(m_text), Qt::ElideLeft, contentsRect().width())); }

    std::string m_text;
};

// A button painted with its images: pressed, disabled or up.
class BitmapButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Filled in by CBitmapButton::Apply; they are null until then.
    QImage up, down, disabled;

protected:
    void paintEvent(QPaintEvent*) override
    {
        detail::BeginMarks(this);
        // A disabled button without an image of its own falls through to the other two, and a
        // pressed one without a down image shows the up image.
        const QImage& image = !isEnabled() && !disabled.isNull() ? disabled : (isDown() && !down.isNull() ? down : up);
        QPainter painter(this);
        if (image.isNull()) {
            // Without an up image a plain gray face is painted, so the button can still be seen.
            painter.fillRect(rect(), QColor(192, 192, 192));
        } else {
            // Drawn from the top left corner at its own size; the image is not scaled to the
            // button.
            painter.drawImage(0, 0, image);
        }
        if (hasFocus()) detail::DrawFocusMark(painter, this, rect().adjusted(4, 4, -5, -5));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QPushButton::focusInEvent(event);
        detail::RedrawPushButtons(window());
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QPushButton::focusOutEvent(event);
        detail::RedrawPushButtons(window());
    }
};

// A trackbar remembers the player's last action for its notification.
class SliderWidget : public QSlider {
public:
    explicit SliderWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
    // Written when an action is triggered and read when the value changes; both handlers are
    // connected in CreateControlWidget.
    UINT lastCode = TB_THUMBPOSITION;

protected:
    // With the focus, the mark around the whole control.
    void paintEvent(QPaintEvent* event) override
    {
        detail::BeginMarks(this);
        QSlider::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        detail::DrawFocusMark(painter, this, rect().adjusted(0, 0, -1, -1));
    }
};

// Turns Qt's slider action into the scroll code for WM_HSCROLL. Windows names these codes as on a
// vertical bar, so a growing value is "down", the minimum is "top" and the maximum is "bottom".
UINT TrackbarCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return TB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return TB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return TB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return TB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return TB_TOP;
    case QAbstractSlider::SliderToMaximum: return TB_BOTTOM;
    case QAbstractSlider::SliderMove: return TB_THUMBTRACK;
    default: return TB_THUMBPOSITION;
    }
}

// The CP950 bytes of a row, kept beside its Qt text.
QListWidgetItem* MakeRow(const char* text)
{
    // A null text makes an empty row. The item belongs to no list yet; inserting it passes it to
    // the list.
    auto* item = new QListWidgetItem(platform::detail::QtText(text ? text : ""));
    item->setData(Qt::UserRole, QByteArray(text ? text : ""));
    return item;
}

// The control's widget as the Qt class T, or null when the window is null or its widget is of
// another class. The methods below take null for "no such control" and return their error or
// default value.
template <typename T>
T* As(const CWnd* window)
{
    return window ? dynamic_cast<T*>(detail::QtWidget(window->Widget())) : nullptr;
}

// Connects a click to BN_CLICKED. The handler keeps the window's handle and the id instead of a
// pointer to the window object, so it does not depend on that object's lifetime.
void ConnectButton(QAbstractButton* button, HWND target, int id, DWORD style)
{
    const DWORD kind = style & BS_TYPEMASK;
    QObject::connect(button, &QAbstractButton::clicked, [button, target, id, kind] {
        if (kind == BS_AUTORADIOBUTTON) {
            // The automatic radio group: this one checked, the others of its group cleared.
            const int group = detail::ControlGroup(button);
            // Looks at direct children with the same group number and the automatic style, so
            // several groups can share one parent and plain radio buttons stay as the program set
            // them.
            for (QRadioButton* other : button->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
                if (other != button && detail::ControlGroup(other) == group &&
                    (detail::ControlStyle(other) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                    other->setChecked(false);
            }
            // With Qt's own exclusivity turned off, a click on a checked radio button has just
            // cleared it; this sets it again before the window hears of the click.
            button->setChecked(true);
        }
        Notify(target, id, BN_CLICKED);
    });
}

}  // namespace

namespace platform::detail {

// Builds the Qt widget for one template entry, connects its signals to messages for notify's
// window, then applies style, font, focus policy and geometry. The widget belongs to parentWidget.
// previous is the control created just before, or null; an up-down control may take it as its
// buddy, so controls have to be created in template order.
QWidget* CreateControlWidget(CWnd* notify, const DialogControlTemplate& control, QWidget* parentWidget,
                             DialogBaseUnits units, QWidget* previous)
{
    const HWND target = notify->GetSafeHwnd();
    const int id = control.id;
    const DWORD style = control.style;
    const QString text = platform::detail::QtText(control.text ? control.text : "");
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Button:
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX: {
            auto* group = new QGroupBox(text, parentWidget);
            // The box covers the controls it frames, which are its siblings and not its children;
            // the mouse has to pass through to them.
            group->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget = group;
            break;
        }
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX: {
            QCheckBox* box = NewCheckBox(text, parentWidget);
            ConnectButton(box, target, id, style);
            widget = box;
            break;
        }
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: {
            QRadioButton* radio = NewRadioButton(text, parentWidget);
            // Qt would treat all radio buttons of one parent as a single group; ConnectButton
            // clears them by group number instead.
            radio->setAutoExclusive(false);
            ConnectButton(radio, target, id, style);
            widget = radio;
            break;
        }
        case BS_OWNERDRAW: {
            auto* button = new BitmapButtonWidget(text, parentWidget);
            button->setAutoDefault(false);
            ConnectButton(button, target, id, style);
            widget = button;
            break;
        }
        default: {
            QPushButton* button = NewPushButton(text, parentWidget);
            // Otherwise Qt could make a button the default one on its own; here the template's
            // style decides.
            button->setAutoDefault(false);
            button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            ConnectButton(button, target, id, style);
            widget = button;
            break;
        }
        }
        break;
    case ControlKind::Static: {
        const DWORD kind = style & SS_TYPEMASK;
        if (kind != SS_ICON && (style & SS_PATHELLIPSIS)) {
            auto* path = new PathLabel(parentWidget);
            path->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            path->SetCp950Text(control.text ? control.text : "");
            widget = path;
            break;
        }
        auto* label = new QLabel(parentWidget);
        if (kind == SS_ICON) {
            // The text names the icon resource: "#" and its id.
            const char* name = control.text ? control.text : "";
            const QIcon icon = name[0] == '#' ? IconResource(static_cast<UINT>(std::strtoul(name + 1, nullptr, 10))) : QIcon();
            // A text without '#', or an id without an icon, leaves the label empty.
            if (!icon.isNull()) label->setPixmap(icon.pixmap(kIconSize, kIconSize));
        } else {
            label->setText(text);
            label->setWordWrap(true);
            label->setAlignment((kind == SS_CENTER ? Qt::AlignHCenter : kind == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignTop);
        }
        widget = label;
        break;
    }
    case ControlKind::Edit:
        if (style & ES_MULTILINE) {
            auto* edit = new QPlainTextEdit(text, parentWidget);
            edit->setReadOnly(style & ES_READONLY);
            // Connected after the first text is in place, so creating the edit sends no EN_CHANGE.
            // Later changes by the program do send it.
            QObject::connect(edit, &QPlainTextEdit::textChanged, [target, id] { Notify(target, id, EN_CHANGE); });
            widget = edit;
        } else {
            auto* edit = new QLineEdit(text, parentWidget);
            edit->setReadOnly(style & ES_READONLY);
            // Attached even without a limit or the digits style, because CEdit::LimitText looks
            // for this validator later. The edit owns it.
            edit->setValidator(new EditValidator(edit, 0, style & ES_NUMBER));
            QObject::connect(edit, &QLineEdit::textChanged, [target, id] { Notify(target, id, EN_CHANGE); });
            widget = edit;
        }
        break;
    case ControlKind::ListBox: {
        auto* list = new ListBoxWidget(parentWidget, units, style);
        list->target = target;
        list->id = id;
        // setItemDelegate does not take ownership; the delegate goes with the list because the
        // list is its parent.
        list->setItemDelegate(new CellRowDelegate(list));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setVerticalScrollBarPolicy((style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        if (style & LBS_NOTIFY) {
            // Fires for the user's selections. CListBox blocks the list's signals around its own
            // changes, so those stay silent.
            QObject::connect(list, &QListWidget::itemSelectionChanged, [target, id] { Notify(target, id, LBN_SELCHANGE); });
        }
        widget = list;
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new ComboWidget(parentWidget);
        combo->target = target;
        combo->id = id;
        const std::string rows = control.text ? control.text : "";
        // The text holds the first rows, one per line: "A\nB\n" gives two rows, since the last
        // newline starts no further one, while an empty line in between gives an empty row.
        for (size_t start = 0; start < rows.size();) {
            size_t end = rows.find('\n', start);
            if (end == std::string::npos) end = rows.size();
            const std::string row = rows.substr(start, end - start);
            // Each row keeps its bytes as user data beside the shown text; GetLBText and
            // FindStringExact read those.
            combo->addItem(platform::detail::QtText(row), QByteArray::fromStdString(row));
            start = end + 1;
        }
        // Qt selects the first row added to an empty box; the control is to start without a
        // selection.
        combo->setCurrentIndex(-1);
        // Qt emits activated for a choice by the user and not for setCurrentIndex, so SetCurSel
        // sends no notification.
        QObject::connect(combo, qOverload<int>(&QComboBox::activated), [target, id] { Notify(target, id, CBN_SELCHANGE); });
        widget = combo;
        break;
    }
    case ControlKind::UpDown: {
        // The cast gives null when there is no previous control or it is not a single-line edit;
        // the arrows then work without a buddy.
        auto* buddy = (style & UDS_AUTOBUDDY) ? qobject_cast<QLineEdit*>(previous) : nullptr;
        auto* updown = new UpDownWidget(parentWidget, buddy);
        widget = updown;
        break;
    }
    case ControlKind::Trackbar: {
        auto* slider = new SliderWidget(parentWidget);
        if (style & TBS_AUTOTICKS) slider->setTickPosition(QSlider::TicksBelow);
        slider->setRange(0, 100);
        slider->setPageStep(20);  // the control's own defaults: 0-100, a fifth of it a page
        slider->setSingleStep(1);
        // Qt emits actionTriggered before the value changes, so lastCode is up to date when
        // valueChanged sends it.
        QObject::connect(slider, &QAbstractSlider::actionTriggered,
                         [slider](int action) { slider->lastCode = TrackbarCode(action); });
        QObject::connect(slider, &QAbstractSlider::valueChanged, [slider, target](int value) {
            // The code goes in the low word and the position in the high word. The slider is made
            // a QWidget pointer before it becomes a number, so the receiver can cast it back to
            // that type.
            platform::SendMessage(target, WM_HSCROLL, MAKEWPARAM(slider->lastCode, static_cast<UINT>(value)),
                                  reinterpret_cast<LPARAM>(static_cast<QWidget*>(slider)));
        });
        widget = slider;
        break;
    }
    }
    widget->setProperty(kStyleProperty, static_cast<uint>(style));
    SetCellFont(widget, units.cy);
    if (control.kind == ControlKind::Button || control.kind == ControlKind::Edit || control.kind == ControlKind::ListBox ||
        control.kind == ControlKind::ComboBox || control.kind == ControlKind::Trackbar) {
        // Statics, up-down controls and group boxes stay out of the focus order.
        widget->setFocusPolicy((control.kind == ControlKind::Button && (style & BS_TYPEMASK) == BS_GROUPBOX)
                                   ? Qt::NoFocus
                                   : Qt::StrongFocus);
    } else {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    int x = DialogXToPixels(control.x, units);
    int y = DialogYToPixels(control.y, units);
    int width = DialogXToPixels(control.cx, units);
    int height = DialogYToPixels(control.cy, units);
    // A combo box's template height includes its open list. With a unit height of 16 the closed
    // box gets at most 24 pixels.
    if (control.kind == ControlKind::ComboBox) height = std::min(height, units.cy + 8);  // the closed drop-down
    // An icon ignores the template's size.
    if (control.kind == ControlKind::Static && (style & SS_TYPEMASK) == SS_ICON) width = height = kIconSize;
    if (control.kind == ControlKind::UpDown && (style & UDS_ALIGNRIGHT)) {
        if (auto* updown = static_cast<UpDownWidget*>(widget); updown->Buddy()) {
            // Beside the buddy, which gives up the room.
            const QRect buddy = updown->Buddy()->geometry();
            // buddy is a copy of the geometry before shrinking, and the lines below rely on it.
            // With a buddy at x 10, 60 wide, and arrows 12 wide, the buddy keeps 48 and the arrows
            // go to 10 + 60 - 12 = 58.
            updown->Buddy()->setGeometry(buddy.x(), buddy.y(), std::max(1, buddy.width() - width), buddy.height());
            x = buddy.x() + buddy.width() - width;
            y = buddy.y();
            height = buddy.height();
        }
    }
    widget->setGeometry(x, y, width, height);
    if (style & WS_DISABLED) widget->setEnabled(false);
    // Put below its siblings, so the frame does not cover the controls inside it.
    if (control.kind == ControlKind::Button && (style & BS_TYPEMASK) == BS_GROUPBOX) widget->lower();
    // Comes last, so a visible control appears in its final place. An explicit false also keeps it
    // hidden when the parent is shown.
    widget->setVisible(style & WS_VISIBLE);
    return widget;
}

// Makes the object that matches the kind, with no widget attached yet. The caller owns it.
CWnd* NewControlObject(ControlKind kind, DWORD)
{
    switch (kind) {
    case ControlKind::Button: return new CButton;
    case ControlKind::Static: return new CStatic;
    case ControlKind::Edit: return new CEdit;
    case ControlKind::ListBox: return new CListBox;
    case ControlKind::ComboBox: return new CComboBox;
    case ControlKind::UpDown: return new CSpinButtonCtrl;
    case ControlKind::Trackbar: return new CSliderCtrl;
    }
    return new CWnd;
}

// A widget that was given no group reads as group 0.
int ControlGroup(const QWidget* widget) { return widget->property(kGroupProperty).toInt(); }

void SetControlGroup(QWidget* widget, int group) { widget->setProperty(kGroupProperty, group); }

DWORD ControlStyle(const QWidget* widget) { return widget->property(kStyleProperty).toUInt(); }

// True for bitmap buttons too, as their class derives from QPushButton.
bool IsPushButton(const QWidget* widget) { return qobject_cast<const QPushButton*>(widget) != nullptr; }

bool IsRadioButton(const QWidget* widget) { return qobject_cast<const QRadioButton*>(widget) != nullptr; }

bool IsCheckable(const QWidget* widget)
{
    return qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
}

bool IsMultiLineEditWantingReturn(const QWidget* widget)
{
    return qobject_cast<const QPlainTextEdit*>(widget) && (ControlStyle(widget) & ES_WANTRETURN);
}

void SetChecked(QWidget* widget, int check)
{
    // Any value but 0 checks the button, and push buttons without a check state are left alone.
    // setChecked does not emit clicked, so no BN_CLICKED is sent.
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
        button->setChecked(check != 0);
}

int Checked(const QWidget* widget)
{
    auto* button = qobject_cast<const QAbstractButton*>(widget);
    return button && button->isCheckable() && button->isChecked() ? 1 : 0;
}

}  // namespace platform::detail

// --- the objects over the controls ---

BOOL CButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, int id)
{
    detail::EnsureApplication();
    // Refuses a second creation and a parent that has no client widget to hold the button.
    if (Widget() || !parent || !parent->ClientWidget()) return 0;
    const DialogControlTemplate control{id, ControlKind::Button, text, 0, 0, 0, 0, style};
    QWidget* widget =
        detail::CreateControlWidget(parent, control, detail::QtWidget(parent->ClientWidget()), DialogBaseUnits{4, 8}, nullptr);
    // rect is in pixels already, so the template goes in with zeros and the real geometry is set
    // here instead of being converted from dialog units.
    widget->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    CreateMessageTarget();
    AttachWidget(detail::WidgetHandle(widget), parent, style | WS_CHILD, id);
    // A dialog is told of the control as well, since it was not made from the dialog's template.
    if (auto* dialog = dynamic_cast<CDialog*>(parent)) dialog->AddRuntimeControl(this, id);
    return 1;
}

// Keeps the ids, so it may be called before or after Create: without a widget Apply does nothing,
// and Create calls it again. The third image is ignored, and the result tells whether the up image
// was found.
BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT, UINT disabled)
{
    m_nUp = up;
    m_nDown = down;
    m_nDisabled = disabled;
    Apply();
    return !detail::BitmapResourceImage(up).isNull();
}

BOOL CBitmapButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, int id)
{
    // The kind is replaced by owner-drawn whatever the caller asked for, because
    // CreateControlWidget makes the widget that Apply looks for just for that kind.
    if (!CButton::Create(text, (style & ~BS_TYPEMASK) | BS_OWNERDRAW, rect, parent, id)) return 0;
    Apply();
    return 1;
}

void CBitmapButton::Apply()
{
    auto* button = As<BitmapButtonWidget>(this);
    if (!button) return;
    button->up = detail::BitmapResourceImage(m_nUp);
    // An id of 0 stands for no image, and the null image makes the widget fall back when it
    // paints.
    button->down = m_nDown ? detail::BitmapResourceImage(m_nDown) : QImage();
    button->disabled = m_nDisabled ? detail::BitmapResourceImage(m_nDisabled) : QImage();
    button->update();
}

void CButton::SetFontHeight(int pixelHeight)
{
    if (Widget()) detail::SetCellFont(detail::QtWidget(Widget()), pixelHeight);
}

void CButton::SetCheck(int check)
{
    if (Widget()) detail::SetChecked(detail::QtWidget(Widget()), check);
}

int CButton::GetCheck() const { return Widget() ? detail::Checked(detail::QtWidget(Widget())) : 0; }

// Counts code page 950 bytes, with 0 for no limit. It acts on single-line edits; a multi-line one
// has no validator and stays as it is.
void CEdit::LimitText(int bytes)
{
    if (auto* edit = As<QLineEdit>(this)) {
        // Qt hands out the validator as const, but CreateControlWidget made it as an ordinary
        // object, so casting the const away is allowed.
        if (auto* validator = dynamic_cast<const EditValidator*>(edit->validator()))
            const_cast<EditValidator*>(validator)->SetLimit(bytes);
    }
}

void CEdit::SetReadOnly(BOOL readOnly)
{
    // At most one of the two casts succeeds, depending on the kind of edit.
    if (auto* edit = As<QLineEdit>(this)) edit->setReadOnly(readOnly);
    if (auto* edit = As<QPlainTextEdit>(this)) edit->setReadOnly(readOnly);
}

void CEdit::SetSel(int first, int last)
{
    auto* edit = As<QLineEdit>(this);
    if (!edit) return;
    const int length = edit->text().size();
    // Qt wants a start and a length: 2 and 5 select three characters from position 2. A negative
    // last asks for the full length, which Qt cuts off at the end of the text.
    edit->setSelection(std::clamp(first, 0, length), last < 0 ? length : std::clamp(last, 0, length) - first);
}

namespace {

// The row index for a new row of a sorted list: after the rows that are not greater.
int SortedIndex(const QListWidget* list, const char* text)
{
    // Compares bytes, so 'Z' comes before 'a'. Equal rows keep the order in which they were added,
    // and the scan relies on the rows so far being sorted.
    int index = 0;
    while (index < list->count() && list->item(index)->data(Qt::UserRole).toByteArray().toStdString() <= text) ++index;
    return index;
}

}  // namespace

int CListBox::AddString(const char* text)
{
    auto* list = As<ListBoxWidget>(this);
    if (!list) return LB_ERR;
    // The sort style may be known to the object or to the widget, and either is enough. An index
    // of -1 appends.
    return InsertString((GetStyle() & LBS_SORT) || (detail::ControlStyle(list) & LBS_SORT) ? SortedIndex(list, text) : -1,
                        text);
}

int CListBox::InsertString(int index, const char* text)
{
    auto* list = As<ListBoxWidget>(this);
    // An index equal to the count is allowed and appends, as a negative one does.
    if (!list || index > list->count()) return LB_ERR;
    if (index < 0) index = list->count();
    // Keeps a change made by the program from reaching the window as LBN_SELCHANGE.
    const QSignalBlocker block(list);
    list->insertItem(index, MakeRow(text));
    list->viewport()->update();
    return index;
}

int CListBox::DeleteString(int index)
{
    auto* list = As<ListBoxWidget>(this);
    if (!list || index < 0 || index >= list->count()) return LB_ERR;
    const QSignalBlocker block(list);
    // takeItem gives up ownership of the row, so it has to be deleted here.
    delete list->takeItem(index);
    // Qt may move on to a neighbouring row when the current one goes; the list is left with no
    // selected and no current row instead.
    list->clearSelection();
    list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    return list->count();
}

void CListBox::ResetContent()
{
    if (auto* list = As<ListBoxWidget>(this)) {
        const QSignalBlocker block(list);
        list->clear();
    }
}

int CListBox::GetCount() const
{
    auto* list = As<ListBoxWidget>(this);
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    auto* list = As<ListBoxWidget>(this);
    if (!list) return LB_ERR;
    // Asks for the selection and not for the current row, as a row can be current without being
    // selected.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.first());
}

int CListBox::SetCurSel(int index)
{
    auto* list = As<ListBoxWidget>(this);
    if (!list) return LB_ERR;
    const QSignalBlocker block(list);
    // An index of -1 is the way to clear the selection, and it returns LB_ERR like any other index
    // outside the rows.
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return LB_ERR;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

int CListBox::GetText(int index, CString& text) const
{
    auto* list = As<ListBoxWidget>(this);
    if (!list || index < 0 || index >= list->count()) return LB_ERR;
    // Taken from the stored bytes, so the text comes back as it was added, without a conversion
    // from Qt's text.
    text = CString(list->item(index)->data(Qt::UserRole).toByteArray().toStdString());
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const
{
    CString text;
    // An index outside the rows gives LB_ERR, passed on from GetText.
    return GetText(index, text);
}

int CListBox::FindStringExact(int start, const char* text) const
{
    auto* list = As<ListBoxWidget>(this);
    if (!list || !text) return LB_ERR;
    const int count = list->count();
    for (int step = 1; step <= count; ++step) {
        // Begins behind start and wraps round: with three rows and a start of 1 the order is 2, 0,
        // 1, and a start of -1 begins at row 0. An empty list does not enter the loop, so there is
        // no division by zero.
        const int row = (start + step + count) % count;
        if (CString(list->item(row)->data(Qt::UserRole).toByteArray().toStdString()).CompareNoCase(text) == 0) return row;
    }
    return LB_ERR;
}

int CListBox::SetItemData(int index, DWORD data)
{
    auto* list = As<ListBoxWidget>(this);
    if (!list || index < 0 || index >= list->count()) return LB_ERR;
    // Stored one role further on, so it does not overwrite the row's bytes.
    list->item(index)->setData(Qt::UserRole + 1, static_cast<uint>(data));
    return 0;
}

DWORD CListBox::GetItemData(int index) const
{
    auto* list = As<ListBoxWidget>(this);
    if (!list || index < 0 || index >= list->count()) return static_cast<DWORD>(LB_ERR);
    // A row whose data was not set gives 0.
    return list->item(index)->data(Qt::UserRole + 1).toUInt();
}

BOOL CListBox::SetTabStops(int count, const int* stops)
{
    auto* list = As<ListBoxWidget>(this);
    if (!list) return 0;
    // A count of 0 or less makes an empty vector, which brings back the default spacing; a single
    // stop becomes a repeated spacing.
    list->SetTabStops(std::vector<int>(stops, stops + std::max(0, count)));
    return 1;
}

// Appends at the end; rows are not sorted here.
int CComboBox::AddString(const char* text) { return InsertString(-1, text); }

int CComboBox::InsertString(int index, const char* text)
{
    auto* combo = As<ComboWidget>(this);
    if (!combo || index > combo->count()) return CB_ERR;
    if (index < 0) index = combo->count();
    const QSignalBlocker block(combo);
    // Remembered before the insertion, because Qt selects a row by itself when the box was empty.
    const int selected = combo->currentIndex();
    combo->insertItem(index, platform::detail::QtText(text ? text : ""), QByteArray(text ? text : ""));
    // A list without a selection keeps none when rows are added.
    if (selected < 0) combo->setCurrentIndex(-1);
    return index;
}

int CComboBox::DeleteString(int index)
{
    auto* combo = As<ComboWidget>(this);
    if (!combo || index < 0 || index >= combo->count()) return CB_ERR;
    const QSignalBlocker block(combo);
    combo->removeItem(index);
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (auto* combo = As<ComboWidget>(this)) {
        const QSignalBlocker block(combo);
        combo->clear();
    }
}

int CComboBox::GetCount() const
{
    auto* combo = As<ComboWidget>(this);
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    auto* combo = As<ComboWidget>(this);
    // Qt's -1 for no selection is the same value as CB_ERR.
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    auto* combo = As<ComboWidget>(this);
    if (!combo) return CB_ERR;
    const QSignalBlocker block(combo);
    if (index < 0 || index >= combo->count()) {
        // As in the list box, an index outside the rows clears the selection.
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

void CComboBox::GetLBText(int index, CString& text) const
{
    auto* combo = As<ComboWidget>(this);
    // Emptied first, as an empty text is the caller's sole sign of a bad index.
    text.Empty();
    if (combo && index >= 0 && index < combo->count())
        text = CString(combo->itemData(index).toByteArray().toStdString());
}

int CComboBox::FindStringExact(int start, const char* text) const
{
    auto* combo = As<ComboWidget>(this);
    if (!combo || !text) return CB_ERR;
    const int count = combo->count();
    for (int step = 1; step <= count; ++step) {
        // The same wrapping order as in the list box, with the row at start tried last.
        const int row = (start + step + count) % count;
        if (CString(combo->itemData(row).toByteArray().toStdString()).CompareNoCase(text) == 0) return row;
    }
    return CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD data)
{
    auto* combo = As<ComboWidget>(this);
    if (!combo || index < 0 || index >= combo->count()) return CB_ERR;
    combo->setItemData(index, static_cast<uint>(data), Qt::UserRole + 1);
    return 0;
}

DWORD CComboBox::GetItemData(int index) const
{
    auto* combo = As<ComboWidget>(this);
    if (!combo || index < 0 || index >= combo->count()) return static_cast<DWORD>(CB_ERR);
    return combo->itemData(index, Qt::UserRole + 1).toUInt();
}

void CSpinButtonCtrl::SetRange(int lower, int upper)
{
    if (auto* updown = As<UpDownWidget>(this)) updown->SetRange(lower, upper);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    // Without a control both bounds are reported as 0.
    lower = upper = 0;
    if (auto* updown = As<UpDownWidget>(this)) updown->Range(lower, upper);
}

int CSpinButtonCtrl::SetPos(int position)
{
    auto* updown = As<UpDownWidget>(this);
    return updown ? updown->SetPosition(position) : 0;
}

int CSpinButtonCtrl::GetPos() const
{
    auto* updown = As<UpDownWidget>(this);
    // Reads the buddy's text, so a number typed since the last step is already included.
    return updown ? updown->Position() : 0;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    auto* updown = As<UpDownWidget>(this);
    return updown && updown->Buddy() ? detail::WndOf(updown->Buddy()) : nullptr;
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL)
{
    if (auto* slider = As<SliderWidget>(this)) {
        // A narrower range can move the value, and the window would hear of that as WM_HSCROLL.
        const QSignalBlocker block(slider);
        slider->setRange(minimum, maximum);
    }
}

int CSliderCtrl::GetRangeMin() const
{
    auto* slider = As<SliderWidget>(this);
    return slider ? slider->minimum() : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    auto* slider = As<SliderWidget>(this);
    return slider ? slider->maximum() : 0;
}

int CSliderCtrl::SetLineSize(int size)
{
    auto* slider = As<SliderWidget>(this);
    if (!slider) return 0;
    // The old size is read before it is replaced, as the caller gets it back.
    const int previous = slider->singleStep();
    slider->setSingleStep(size);
    return previous;
}

int CSliderCtrl::GetLineSize() const
{
    auto* slider = As<SliderWidget>(this);
    return slider ? slider->singleStep() : 0;
}

int CSliderCtrl::SetPageSize(int size)
{
    auto* slider = As<SliderWidget>(this);
    if (!slider) return 0;
    const int previous = slider->pageStep();
    slider->setPageStep(size);
    return previous;
}

int CSliderCtrl::GetPageSize() const
{
    auto* slider = As<SliderWidget>(this);
    return slider ? slider->pageStep() : 0;
}

void CSliderCtrl::SetPos(int position)
{
    if (auto* slider = As<SliderWidget>(this)) {
        // Without the block, a position set by the program would come back to the window as
        // WM_HSCROLL, as if the user had moved the slider.
        const QSignalBlocker block(slider);
        slider->setValue(position);
    }
}

int CSliderCtrl::GetPos() const
{
    auto* slider = As<SliderWidget>(this);
    return slider ? slider->value() : 0;
}
