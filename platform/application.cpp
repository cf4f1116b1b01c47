#include <QApplication>
#include <QSessionManager>

#include "platform/internal/event_loop_internal.h"
#include "platform/win_app.h"

namespace platform::detail {

namespace {
int g_argc = 1;
char g_programName[] = "vg95";
char* g_defaultArgv[] = {g_programName, nullptr};
char** g_argv = g_defaultArgv;
}  // namespace

void EnsureApplication(int argc, char** argv)
{
    if (QCoreApplication::instance()) return;
    if (argc > 0 && argv) {
        g_argc = argc;
        g_argv = argv;
    }
    // Kept for the life of the process: objects of ours live in it until the
    // very end, so it is never torn down before them.
    auto* application = new QApplication(g_argc, g_argv);
    // The program ends when its main window is destroyed, not when Qt sees
    // no window left (the opening picture may be the only one for a while).
    application->setQuitOnLastWindowClosed(false);
    QObject::connect(application, &QGuiApplication::commitDataRequest, application, [](QSessionManager& manager) {
        if (!QueryEndSession() && manager.allowsInteraction()) manager.cancel();
    });
}

}  // namespace platform::detail
