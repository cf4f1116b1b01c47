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

// Listens at path (only this user may connect), replacing a socket file a
// copy that died left there; null when it can't listen. Call it only while
// holding the claim: nothing else may listen at path then.
std::unique_ptr<QLocalServer> ListenForForwardRequests(const QString& path);

// Sends the request to the listener at path; true when it was handed over.
bool SendForwardRequest(const QString& path);

}  // namespace platform::detail
