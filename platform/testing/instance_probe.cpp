/*
 * Reaches the single-instance channel from both ends: it reads or cuts short the time limits on
 * the connections this process holds, and connects as a client to send bytes. The calls that wait
 * for an outcome run the event loop meanwhile, so a listener in this same process can answer, and
 * they give up after kLimitMs.
 */
#include "platform/testing/instance_probe.h"

#include <QApplication>
#include <QEventLoop>
#include <QLatin1String>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QTest>
#include <QtGlobal>
#include <QTimer>
#include <QWidget>

#include "platform/internal/instance_channel.h"
#include "platform/internal/widget_internal.h"
#include "platform/wnd.h"

namespace platform_testing {

namespace {
constexpr int kLimitMs = 10000;
}

std::string InstanceChannelPath(const char* title)
{
    return platform::detail::ClaimFilePath(title, "sock").toStdString();
}

std::string InstanceLockPath(const char* title)
{
    return platform::detail::ClaimFilePath(title, "lock").toStdString();
}

std::vector<int> InstanceChannelTimes()
{
    std::vector<int> times;
    QLocalServer* channel = platform::detail::HeldChannel();
    if (!channel) return times;
    for (QTimer* limit : channel->findChildren<QTimer*>(QLatin1String(platform::detail::kIdleLimitName))) {
        const auto* connection = qobject_cast<QLocalSocket*>(limit->parent());
        // A stopped timer or a connection already closing is left out. interval() is the time as
        // set, not what remains of it.
        if (limit->isActive() && connection && connection->state() == QLocalSocket::ConnectedState)
            times.push_back(limit->interval());
    }
    return times;
}

void RunOutInstanceChannelTime()
{
    QLocalServer* channel = platform::detail::HeldChannel();
    if (!channel) return;
    // Nothing closes inside this call: a timer of 0 fires when the event loop next runs. Its
    // interval then reads 0 in InstanceChannelTimes.
    for (QTimer* limit : channel->findChildren<QTimer*>(QLatin1String(platform::detail::kIdleLimitName)))
        if (limit->isActive()) limit->start(0);  // only a time that runs
}

bool SendOnInstanceChannel(const char* title, const std::string& bytes)
{
    QLocalSocket socket;
    QEventLoop loop;
    bool closed = false;
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, [&] {
        closed = true;
        loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, [&](QLocalSocket::LocalSocketError error) {
        closed = error == QLocalSocket::PeerClosedError;
        loop.quit();
    });
    // The limit starts before connecting: if that takes 4000 ms, the loop below has about 6000 ms
    // left.
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    socket.connectToServer(platform::detail::ClaimFilePath(title, "sock"));
    if (!socket.waitForConnected(kLimitMs)) return false;
    socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    loop.exec();
    return closed;
}

bool RunProgramUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, kLimitMs); }

bool WaitUntilForward(CWnd* window)
{
    if (!window || !window->Widget()) return false;
    // The window may be a child, but only a top-level widget can be the active window.
    QWidget* top = platform::detail::QtWidget(window->Widget())->window();
    return QTest::qWaitFor([top] { return QApplication::activeWindow() == top && !top->isMinimized(); }, kLimitMs);
}

}  // namespace platform_testing
