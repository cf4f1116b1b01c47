#include "platform/window_message_box.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/internal/activation.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"
#include "platform/internal/session_end.h"
#include "platform/internal/widget_internal.h"
#include "platform/internal/window_frame.h"
#include "platform/gdi_constants.h"
#include "platform/message_box.h"
#include "platform/system_metrics.h"

namespace platform {

namespace {

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct Button {
    int answer;
    const char16_t* text;  // as the Chinese edition of the system labels it
};

const Button kOk = {IDOK, u"確定"};
const Button kCancel = {IDCANCEL, u"取消"};
const Button kYes = {IDYES, u"是(&Y)"};
const Button kNo = {IDNO, u"否(&N)"};

std::vector<Button> ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {kOk, kCancel};
    case MB_YESNOCANCEL: return {kYes, kNo, kCancel};
    case MB_YESNO: return {kYes, kNo};
    default: return {kOk};
    }
}

// The width a box needs for its title bar to show the whole caption (the
// desktop shortens a caption without room to "..."). The caption is
// reckoned as the program reckons its own texts, in cells of the system
// font: each byte of code page 950 text is half a cell wide (a double-byte
// character a whole one). Beside it the title bar holds the window menu's
// icon and the minimise, maximise and close boxes, each a square of the
// caption's height; then the dialog frame's border either side, and half a
// cell of margin either side of the text.
int CaptionRoom(const char* caption)
{
    const int halfCell = HalfWidthAdvance(kSystemFontHeight);
    const int text = static_cast<int>(std::strlen(caption)) * halfCell;
    const int boxes = 4 * GetSystemMetrics(SM_CYCAPTION);
    const int borders = 2 * GetSystemMetrics(SM_CXDLGFRAME);
    return text + boxes + borders + 2 * halfCell;
}

// The frame the window manager will draw around the box: not known before
// the box is on the screen, so taken to be as its owner's, or the main
// window's (one window manager frames them alike); none when neither is
// framed yet.
QMargins ExpectedFrame(const QWidget* owner)
{
    QMargins frame = detail::WindowFrameMargins(owner ? owner->windowHandle() : nullptr);
    if (frame.isNull()) {
        const QWidget* main = detail::MainWindowWidget();
        frame = detail::WindowFrameMargins(main ? main->windowHandle() : nullptr);
    }
    return frame;
}

// Places the box (its size given) over the middle of its owner, or of the
// work area without one shown, with its frame, title bar first, within the
// work area: wherever the owner lies, the player sees the title and can
// move the box. The place is the client area's, so that the window system
// takes it as it is.
void PlaceOverOwner(QWidget* box)
{
    QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (owner && !owner->isVisible()) owner = nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = ExpectedFrame(owner);
    const QPoint middle = owner ? owner->geometry().center() : area.center();
    int x = middle.x() - box->width() / 2;
    int y = middle.y() - box->height() / 2;
    x = std::max(std::min(x, area.right() + 1 - frame.right() - box->width()), area.left() + frame.left());
    y = std::max(std::min(y, area.bottom() + 1 - frame.bottom() - box->height()), area.top() + frame.top());
    box->setGeometry(x, y, box->width(), box->height());
}

// A box at least as wide as its caption needs; never narrower than its text
// and buttons need. It is placed over its owner once it has its size.
class CaptionedBox : public QMessageBox {
public:
    CaptionedBox(QWidget* parent, const char* caption) : QMessageBox(parent), m_least(CaptionRoom(caption))
    {
        setWindowTitle(detail::QtText(caption));
    }

protected:
    // Qt sizes the box to its text and buttons when it is shown and again on
    // every new layout. The caption's room is part of what the buttons' row
    // needs, so that every sizing gives the same size: a box resized once on
    // the screen would be configured again at the place the window system
    // last reported, which may be one from before the box was placed. The
    // box is placed when it is shown, before the window system has it.
    bool event(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool show = type == QEvent::Show && !event->spontaneous();
        if (show) HoldCaptionRoom();
        const bool handled = QMessageBox::event(event);
        if (show) PlaceOverOwner(this);
        return handled;
    }

private:
    void HoldCaptionRoom()
    {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (!buttons || !layout()) return;
        const QMargins margins = layout()->contentsMargins();
        buttons->setMinimumWidth(m_least - margins.left() - margins.right());
    }

    int m_least;
};

class WindowMessageBox : public MessageBoxBackend {
public:
    int Show(const char* text, const char* caption, unsigned type) override
    {
        detail::EnsureApplication();
        const std::vector<Button> buttons = ButtonsOf(type);
        // The most cautious answer when no one can be asked any more.
        if (detail::SessionEnding()) return buttons.back().answer;
        const detail::ActivationReturn activation;
        // On the heap and watched: the window it sits over may be destroyed
        // while the box is open, and takes the box with it. The window is
        // the program's choice: the window system's active one may be a
        // window just hidden, which it has not taken the activation from yet.
        QPointer<QMessageBox> box =
            new CaptionedBox(detail::WindowToShowOver(), caption ? caption : DefaultMessageBoxCaption());
        box->setText(detail::QtText(text));
        box->setIcon(IconOf(type));
        // Qt has no system-modal box: the box blocks the whole program and
        // stays above its windows.
        box->setWindowModality(Qt::ApplicationModal);
        if (type & MB_SYSTEMMODAL) box->setWindowFlag(Qt::WindowStaysOnTopHint);
        std::vector<QPushButton*> shown;
        // One role for all keeps the buttons in the system's order, left to
        // right, whatever order the desktop gives the roles.
        for (const Button& button : buttons) {
            shown.push_back(box->addButton(QString::fromStdU16String(button.text), QMessageBox::ActionRole));
        }
        box->setDefaultButton(shown.front());
        // Escape and the close box answer Cancel, or OK when it is the only
        // button; a yes-or-no box has to be answered.
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].answer == IDCANCEL || buttons.size() == 1) box->setEscapeButton(shown[i]);
        }
        {
            const detail::WaitingLoop waiting([box] {
                if (box) box->hide();
            });
            box->exec();
        }
        // Without an answer (the box went with its window, or the session
        // ended) the most cautious one.
        int answer = buttons.back().answer;
        if (box) {
            for (size_t i = 0; i < buttons.size(); ++i) {
                if (box->clickedButton() == shown[i]) answer = buttons[i].answer;
            }
            delete box;
        }
        return answer;
    }
};

}  // namespace

MessageBoxBackend& WindowMessageBoxes()
{
    static WindowMessageBox backend;
    return backend;
}

}  // namespace platform
