// Shared by platform's control sources: the focus mark (a dotted rectangle
// inside the control with the keyboard focus, around the focused row of a
// list box) and the default frame (the dark frame around the push button
// that Enter presses), drawn by the controls themselves rather than by Qt's
// style, and remembered as they were last drawn. Not for the game's folders.
#pragma once

class QCheckBox;
class QPainter;
class QPushButton;
class QRadioButton;
class QRect;
class QString;
class QWidget;

namespace platform::detail {

// Push buttons, check boxes and radio buttons that draw their marks.
QPushButton* NewPushButton(const QString& text, QWidget* parent);
QCheckBox* NewCheckBox(const QString& text, QWidget* parent);
QRadioButton* NewRadioButton(const QString& text, QWidget* parent);

// Which button shows the default frame changes with the focus: every push
// button of the window is drawn again.
void RedrawPushButtons(QWidget* window);

// A paint of the widget begins: the marks of its last paint are forgotten.
void BeginMarks(QWidget* widget);
// Draws the dotted focus mark inside the rectangle and remembers it for the
// widget; row: the list box's row it surrounds (-1 for other controls).
void DrawFocusMark(QPainter& painter, QWidget* widget, const QRect& rect, int row = -1);

// As the widget was last drawn: whether it showed the focus mark, the row it
// surrounded (-1 none), and whether it showed the default frame.
bool ShowedFocusMark(const QWidget* widget);
int FocusMarkRow(const QWidget* widget);
bool ShowedDefaultFrame(const QWidget* widget);

}  // namespace platform::detail
