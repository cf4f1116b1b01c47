#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QSessionManager>
#include <QStyle>
#include <QWidget>
#include <cstddef>
#include <initializer_list>
#include <set>
#include <vector>

#include "platform/internal/event_loop_internal.h"
#include "platform/internal/widget_internal.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"
#include "platform/window_system_end.h"
#include "platform/wnd.h"

namespace platform::detail {

namespace {
int g_argc = 1;
char g_programName[] = "vg95";
char* g_defaultArgv[] = {g_programName, nullptr};
char** g_argv = g_defaultArgv;

// Disabled text as the desktop draws it: etched, a white highlight below and
// right of the text in the grey of disabled text, readable on a dialog's face.
class EtchedTextStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_EtchDisabledText) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// The objects handed to DeleteLater that are not deleted yet.
std::set<QObject*>& Released()
{
    static std::set<QObject*> released;
    return released;
}

// Deletes what was released: first as the event loop would, then whatever
// is left (released at a loop level that the delivery passes over). Deleting
// one object may release more.
void DeleteReleased()
{
    for (int pass = 0; pass < 4 && !Released().empty(); ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (!Released().empty()) delete *Released().begin();
}

QColor ColourOf(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void UseDesktopDisabledText(QApplication& application)
{
    application.setStyle(new EtchedTextStyle);
    QPalette palette = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ColourOf(GetSysColor(COLOR_GRAYTEXT)));
    palette.setColor(QPalette::Disabled, QPalette::Light, ColourOf(GetSysColor(COLOR_BTNHIGHLIGHT)));
    QApplication::setPalette(palette);
}

}  // namespace

void EnsureApplication(int argc, char** argv)
{
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(existing)) return;
        // Glyphs drawn before the first window made an application without
        // windows (qt_gui_app.h); the glyphs are kept once drawn, so it makes
        // way for the one windows need.
        delete existing;
    }
    if (argc > 0 && argv) {
        g_argc = argc;
        g_argv = argv;
    }
    // Deleted by EndWindowSystem, before the program's main returns.
    auto* application = new QApplication(g_argc, g_argv);
    // The program ends when its main window is destroyed, not when Qt sees
    // no window left (the opening picture may be the only one for a while).
    application->setQuitOnLastWindowClosed(false);
    UseDesktopDisabledText(*application);
    // The session manager asks before the session ends: when it lets the
    // program ask the player, the main window answers, and its no cancels
    // the end. Without that leave nothing is asked here: the session's end
    // that follows ends the program without a question (session_end.h).
    QObject::connect(application, &QGuiApplication::commitDataRequest, application, [](QSessionManager& manager) {
        if (manager.allowsInteraction() && !QueryEndSession()) manager.cancel();
    });
}

void DeleteLater(QObject* object)
{
    if (Released().insert(object).second)
        QObject::connect(object, &QObject::destroyed, [](QObject* gone) { Released().erase(gone); });
    object->deleteLater();
}

size_t ReleasedObjectsLeft() { return Released().size(); }

}  // namespace platform::detail

namespace platform {

void EndWindowSystem()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    detail::DeleteReleased();
    // Windows the program left open: those of our window objects are
    // destroyed as windows (their objects then hold no widget), the rest
    // deleted, owners first, which deletes the windows they own.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window) continue;
        if (CWnd* object = detail::WndOf(window)) object->DestroyWindow();
    }
    detail::DeleteReleased();
    for (const QPointer<QWidget>& window : windows) {
        if (window && !window->parentWidget()) delete window.data();
    }
    for (const QPointer<QWidget>& window : windows) delete window.data();
    detail::DeleteReleased();
    delete application;
    // A later start (a test's) makes a new one, without the arguments of
    // the call that made this one.
    detail::g_argc = 1;
    detail::g_argv = detail::g_defaultArgv;
}

}  // namespace platform
