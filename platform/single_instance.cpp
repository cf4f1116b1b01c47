// The claim is a lock file in the user's runtime folder (or the temporary
// folder), named after the title's bytes, with the channel's socket beside
// it. A lock left by a process that died is taken over, and so is its socket.
#include "platform/single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

#include "platform/codepage.h"
#include "platform/internal/instance_channel.h"

namespace platform {

namespace {

QString ClaimFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString ClaimPath(const QString& folder, const char* title, const char* kind)
{
    const QByteArray name = QByteArray(title ? title : "").toHex();
    return folder + QStringLiteral("/vg95-") + QString::fromLatin1(name) + QLatin1Char('.') + QLatin1String(kind);
}

struct HeldClaim {
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> channel;  // null when it couldn't listen
};

}  // namespace

InstanceClaim ClaimSingleInstance(const char* title)
{
    const QString folder = ClaimFolder();
    InstanceClaim claim;
    claim.folder = Utf8ToCp950(QDir::toNativeSeparators(folder).toStdString());
    const QString path = ClaimPath(folder, title, "lock");
    // The claim held is kept as long as its folder is the one asked for.
    static HeldClaim* held = nullptr;
    if (held && held->lock->fileName() == path) return claim;
    auto candidate = std::make_unique<QLockFile>(path);
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0)) {
        const QLockFile::LockError error = candidate->error();
        if (error == QLockFile::LockFailedError)
            claim.result = InstanceClaim::Taken;
        else if (!QFileInfo(folder).isDir())
            claim.result = InstanceClaim::NoFolder;
        else if (error == QLockFile::PermissionError)
            claim.result = InstanceClaim::NoPermission;
        else
            claim.result = InstanceClaim::NotWritten;
        return claim;
    }
    delete held;  // the claim of another folder, and its channel
    held = new HeldClaim{std::move(candidate), nullptr};
    held->channel = detail::ListenForForwardRequests(ClaimPath(folder, title, "sock"));
    return claim;
}

bool AskClaimHolderForward(const char* title)
{
    return detail::SendForwardRequest(detail::ClaimFilePath(title, "sock"));
}

// The title's bytes in hex and the kind.
QString detail::ClaimFilePath(const char* title, const char* kind) { return ClaimPath(ClaimFolder(), title, kind); }

}  // namespace platform
