// The focus mark and the default frame, as the controls draw them.
#include "platform/internal/focus_marks.h"

#include <QCheckBox>
#include <QColor>
#include <QFocusEvent>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>

namespace platform::detail {

namespace {

// Dynamic properties on the widget hold what its last paint drew, so the query functions below
// work on any widget that paints through BeginMarks and DrawFocusMark.
const char kFocusMark[] = "vg95focusmark";
const char kFocusRow[] = "vg95focusrow";
const char kDefaultFrame[] = "vg95defaultframe";

// The push button Enter presses in the window: the focused one, else the
// window's default one.
bool TakesEnter(const QPushButton* button)
{
    // A window remembers its focus widget while inactive, so the frame can stay on a button whose
    // hasFocus() is false.
    const QWidget* focus = button->window()->focusWidget();
    // A focused push button outranks the default one; focus on another kind of widget leaves Enter
    // to the default.
    if (qobject_cast<const QPushButton*>(focus)) return focus == button;
    return button->isDefault();
}

// Qt's style draws the face; the marks are ours, whatever the style draws for
// focus and default.
class PushButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Clears the previous paint's record first, since the code below only ever sets it when a
        // mark is drawn.
        BeginMarks(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The flags go from the copy given to the style, or it could add its own marks to ours.
        option.state &= ~QStyle::State_HasFocus;
        option.features &= ~(QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton);
        const bool framed = TakesEnter(this);
        // Leaves the outermost ring of pixels for the black frame: an 80 by 24 button gets a 78 by
        // 22 face.
        if (framed) option.rect = rect().adjusted(1, 1, -1, -1);
        QPainter painter(this);
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        if (framed) {
            painter.setPen(QColor(0, 0, 0));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel outline covers one pixel more than the rectangle's size, so 79 by 23
            // fills 80 by 24.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            setProperty(kDefaultFrame, true);
        }
        if (hasFocus()) DrawFocusMark(painter, this, rect().adjusted(4, 4, -5, -5));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QPushButton::focusInEvent(event);
        // The frame may pass between this button and another, so all are redrawn; update() only
        // queues the paint.
        RedrawPushButtons(window());
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QPushButton::focusOutEvent(event);
        RedrawPushButtons(window());
    }
};

// A check box or radio button: the mark around its text.
template <typename Base, QStyle::ControlElement Element, QStyle::SubElement FocusRect>
class CheckWidget : public Base {
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent*) override
    {
        BeginMarks(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        QPainter painter(this);
        this->style()->drawControl(Element, &option, &painter, this);
        if (!this->hasFocus()) return;
        QRect around = this->style()->subElementRect(FocusRect, &option, this).intersected(this->rect());
        // Where the style gives no focus rectangle inside the widget, the mark goes round the
        // whole widget.
        if (around.isEmpty()) around = this->rect().adjusted(0, 0, -1, -1);
        DrawFocusMark(painter, this, around);
    }
};

using CheckBoxWidget = CheckWidget<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxFocusRect>;
using RadioButtonWidget = CheckWidget<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonFocusRect>;

}  // namespace

void RedrawPushButtons(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) button->update();
}

QPushButton* NewPushButton(const QString& text, QWidget* parent) { return new PushButtonWidget(text, parent); }

QCheckBox* NewCheckBox(const QString& text, QWidget* parent) { return new CheckBoxWidget(text, parent); }

QRadioButton* NewRadioButton(const QString& text, QWidget* parent) { return new RadioButtonWidget(text, parent); }

void BeginMarks(QWidget* widget)
{
    widget->setProperty(kFocusMark, false);
    widget->setProperty(kFocusRow, -1);
    widget->setProperty(kDefaultFrame, false);
}

void DrawFocusMark(QPainter& painter, QWidget* widget, const QRect& rect, int row)
{
    // Every other pixel of the rectangle's edges inverted, so that the mark
    // shows on any face and on a highlighted row.
    QPolygon dots;
    for (int x = rect.left(); x <= rect.right(); x += 2) {
        dots << QPoint(x, rect.top());
        // A dot drawn twice would be inverted back, so a rectangle one pixel high gets its row
        // once.
        if (rect.bottom() != rect.top()) dots << QPoint(x, rect.bottom());
    }
    // The horizontal edges already own the corners. With top 4 and bottom 10 this adds rows 6 and
    // 8, repeating no dot.
    for (int y = rect.top() + 2; y < rect.bottom(); y += 2) {
        dots << QPoint(rect.left(), y);
        if (rect.right() != rect.left()) dots << QPoint(rect.right(), y);
    }
    painter.save();
    // XOR with white inverts the colour underneath; the save and restore keep this mode out of the
    // caller's later drawing.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(QColor(255, 255, 255), 0));
    painter.drawPoints(dots);
    painter.restore();
    widget->setProperty(kFocusMark, true);
    widget->setProperty(kFocusRow, row);
}

bool ShowedFocusMark(const QWidget* widget) { return widget->property(kFocusMark).toBool(); }

int FocusMarkRow(const QWidget* widget)
{
    const QVariant row = widget->property(kFocusRow);
    // A widget that never went through BeginMarks has no such property and answers -1, as one does
    // after BeginMarks alone.
    return row.isValid() ? row.toInt() : -1;
}

bool ShowedDefaultFrame(const QWidget* widget) { return widget->property(kDefaultFrame).toBool(); }

}  // namespace platform::detail
