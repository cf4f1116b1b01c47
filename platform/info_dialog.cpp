/*
 * Shows a modal message with one button and returns once it is dismissed. The box is placed over
 * the main frame if there is one, else over the active window, and runs its own event loop inside
 * a WaitingLoop.
 */
#include "platform/info_dialog.h"

#include <QApplication>
#include <QMainWindow>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "platform/internal/activation.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"
#include "platform/frame_wnd.h"
#include "platform/internal/resource_image.h"
#include "platform/internal/session_end.h"
#include "platform/internal/widget_internal.h"
#include "platform/win_app.h"

namespace platform {

void ShowInfoDialog(const char* caption, UINT iconId, const char* text, const char* buttonText)
{
    detail::EnsureApplication();
    // Once the session is ending no box is opened, and the caller carries on as if it had been
    // dismissed.
    if (detail::SessionEnding()) return;
    const detail::ActivationReturn activation;
    // Over the main window; on the heap, as the window it lies over takes
    // it along when it goes.
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    QWidget* owner = frame && detail::FrameWindow(frame) ? detail::FrameWindow(frame) : QApplication::activeWindow();
    QPointer<QMessageBox> box = new QMessageBox(owner);
    box->setWindowTitle(detail::QtText(caption));
    box->setText(detail::QtText(text));
    const QIcon icon = detail::IconResource(iconId);
    if (!icon.isNull()) {
        box->setIconPixmap(icon.pixmap(32, 32));
        box->setWindowIcon(icon);
    }
    box->setWindowModality(Qt::ApplicationModal);
    QPushButton* button = box->addButton(detail::QtText(buttonText), QMessageBox::AcceptRole);
    box->setDefaultButton(button);
    // Escape and the close box act as the one button.
    box->setEscapeButton(button);
    {
        const detail::WaitingLoop waiting([box] {
            // Hiding the box ends its exec(). The QPointer is checked because the owner may
            // already have deleted the box.
            if (box) box->hide();
        });
        box->exec();
    }
    // Null if the owner took the box along, and deleting null does nothing.
    delete box.data();
}

}  // namespace platform
