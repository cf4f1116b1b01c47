#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QSessionManager>

#include "platform/internal/event_loop_internal.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"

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
    UseDesktopDisabledText(*application);
    QObject::connect(application, &QGuiApplication::commitDataRequest, application, [](QSessionManager& manager) {
        if (!QueryEndSession() && manager.allowsInteraction()) manager.cancel();
    });
}

}  // namespace platform::detail
