// The channel between copies of the program: the copy that holds the
// single-instance claim listens on a local socket beside its lock file, and
// a refused start sends it the one request it answers, to bring its main
// window forward. Not for the game's folders.
#pragma once

#include <QString>
#include <memory>

class QLocalServer;

namespace platform::detail {

// A file of the title's claim in its folder: kind "lock" or "sock".
QString ClaimFilePath(const char* title, const char* kind);

// The name of the timer that closes a connection whose request is late; each
// open connection has one, a child of the connection (and it a child of the
// listener).
constexpr char kIdleLimitName[] = "vg95 request limit";

// Listens at path (only this user may connect), replacing a socket file a
// copy that died left there; null when it can't listen. Call it only while
// holding the claim: nothing else may listen at path then. A few connections
// are open at a time, each for a short time.
std::unique_ptr<QLocalServer> ListenForForwardRequests(const QString& path);

// The listener of the claim this process holds; null when it holds none or
// couldn't listen.
QLocalServer* HeldChannel();

// Sends the request to the listener at path; true when it was handed over.
bool SendForwardRequest(const QString& path);

}  // namespace platform::detail
