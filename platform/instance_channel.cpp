// A connection carries one fixed request and nothing more: the listener
// reads at most its length, acts when every byte matches and closes the
// connection, and closes it at the first byte that doesn't. A few
// connections are open at a time (a new one closes the oldest), and one
// that hasn't brought its request soon after it was taken is closed, so
// that connections held open can't use up the program's file handles.
#include "platform/internal/instance_channel.h"

#include <QByteArray>
#include <QIODevice>
#include <QIODeviceBase>
#include <QLatin1String>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>

#include "platform/internal/event_loop_internal.h"
#include "platform/internal/widget_internal.h"
#include "platform/win_app.h"
#include "platform/wnd.h"

namespace platform::detail {

namespace {

constexpr char kForwardRequest[] = "vg95 forward\n";
constexpr qint64 kRequestLength = sizeof kForwardRequest - 1;
// How long a refused start waits for the channel to take its request.
constexpr int kSendLimitMs = 2000;
// How many connections are open at once, and how long one may take to bring
// its request.
constexpr size_t kOpenLimit = 4;
constexpr int kIdleLimitMs = 2000;

// The main window shown again as it was before it was minimised (normal or
// maximised), raised and activated; a window the program hasn't shown yet
// stays hidden.
void BringMainWindowForward()
{
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->Widget()) return;
    QWidget* window = QtWidget(main->Widget())->window();
    if (!window->isVisible()) return;
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void Close(QLocalSocket* socket)
{
    socket->abort();
    DeleteLater(socket);
}

void ReadRequest(QLocalSocket* socket)
{
    const QByteArray received = socket->peek(kRequestLength);
    const bool matches = std::memcmp(received.constData(), kForwardRequest, received.size()) == 0;
    if (matches && received.size() < kRequestLength) return;  // the rest is still coming
    Close(socket);
    if (matches) BringMainWindowForward();
}

// Takes a connection, closing the oldest open one when there are as many as
// the limit, and closes it when its time is up.
void Take(QLocalSocket* socket, std::deque<QPointer<QLocalSocket>>& open)
{
    open.erase(std::remove_if(open.begin(), open.end(),
                              [](const QPointer<QLocalSocket>& s) {
                                  return !s || s->state() == QLocalSocket::UnconnectedState;
                              }),
               open.end());
    while (open.size() >= kOpenLimit) {
        Close(open.front());
        open.pop_front();
    }
    open.push_back(socket);
    socket->setReadBufferSize(kRequestLength);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] { ReadRequest(socket); });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [socket] { DeleteLater(socket); });
    auto* idle = new QTimer(socket);
    idle->setObjectName(QLatin1String(kIdleLimitName));
    idle->setSingleShot(true);
    QObject::connect(idle, &QTimer::timeout, socket, [socket] { Close(socket); });
    idle->start(kIdleLimitMs);
}

}  // namespace

std::unique_ptr<QLocalServer> ListenForForwardRequests(const QString& path)
{
    EnsureApplication();  // its event loop hears the connections
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);  // the socket file is 0700
    QLocalServer::removeServer(path);  // what a copy that died left: no other copy listens now
    if (!server->listen(path)) return nullptr;
    QLocalServer* listener = server.get();
    auto open = std::make_shared<std::deque<QPointer<QLocalSocket>>>();
    QObject::connect(listener, &QLocalServer::newConnection, listener, [listener, open] {
        while (QLocalSocket* socket = listener->nextPendingConnection()) Take(socket, *open);
    });
    return server;
}

bool SendForwardRequest(const QString& path)
{
    EnsureApplication();
    QLocalSocket socket;
    socket.connectToServer(path, QIODevice::WriteOnly);
    if (!socket.waitForConnected(kSendLimitMs)) return false;
    const bool sent = socket.write(kForwardRequest, kRequestLength) == kRequestLength &&
                      (socket.bytesToWrite() == 0 || socket.waitForBytesWritten(kSendLimitMs));
    socket.disconnectFromServer();
    return sent;
}

}  // namespace platform::detail
