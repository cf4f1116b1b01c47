#include "platform/testing/session_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtGlobal>

namespace platform_testing {

void SendSessionManagersEnd()
{
    // What the window system's session management sends the application.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

void GiveQtWarning(const char* text) { qWarning("%s", text); }

}  // namespace platform_testing
