#include "platform/internal/qt_gui_app.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace platform {

void EnsureGuiApplication()
{
    if (QCoreApplication::instance()) return;
    // Without a display the glyphs are still drawn, off screen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "vg95";
    static char* argv[] = {name, nullptr};
    // Deleted by EndWindowSystem (window_system_end.h), like the application
    // of a program with windows.
    new QGuiApplication(argc, argv);
}

}  // namespace platform
