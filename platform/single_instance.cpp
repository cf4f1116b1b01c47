// The claim is a lock file in the user's runtime folder, named after the
// title's bytes, with the channel's socket beside it. A lock left by a
// process that died is taken over whatever it holds, and so is its socket;
// both are removed when the claim is released.
#include "platform/single_instance.h"

#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QFileInfo>
#include <QLatin1Char>
#include <QLatin1String>
#include <QLocalServer>
#include <QString>
#include <QStringLiteral>
#include <memory>
#include <utility>

#include "platform/native_names.h"
#include "platform/internal/instance_channel.h"
#include "platform/lock_file.h"
#include "platform/runtime_folder.h"

namespace platform {

namespace {

// Why the claim can't be made in a runtime folder like that; Claimed when
// the folder is usable.
InstanceClaim::Result Refusal(RuntimeFolder::Result folder)
{
    switch (folder) {
    case RuntimeFolder::Usable:
        break;
    case RuntimeFolder::NoFolder:
        return InstanceClaim::NoFolder;
    case RuntimeFolder::NoPermission:
        return InstanceClaim::NoPermission;
    case RuntimeFolder::NotWritten:
        return InstanceClaim::NotWritten;
    case RuntimeFolder::NotAFolder:
        return InstanceClaim::FolderInTheWay;
    case RuntimeFolder::NotPrivate:
        return InstanceClaim::FolderNotPrivate;
    }
    return InstanceClaim::Claimed;
}

QString ClaimPath(const QString& folder, const char* title, const char* kind)
{
    const QByteArray name = QByteArray(title ? title : "").toHex();
    return folder + QStringLiteral("/vg95-") + QString::fromLatin1(name) + QLatin1Char('.') + QLatin1String(kind);
}

// The channel closes (its socket file goes) before the lock is let go.
struct HeldClaim {
    std::unique_ptr<LockFile> lock;
    std::unique_ptr<QLocalServer> channel;  // null when it couldn't listen
};

// The claim held is kept as long as its folder is the one asked for, and
// until the program releases it (never by a static's destruction, which
// would come after the event loop's end).
std::unique_ptr<HeldClaim>& Held()
{
    static auto* held = new std::unique_ptr<HeldClaim>;
    return *held;
}

}  // namespace

InstanceClaim ClaimSingleInstance(const char* title)
{
    const RuntimeFolder runtime = FindRuntimeFolder();
    InstanceClaim claim;
    claim.folder = NativeToCp950(runtime.path);
    claim.result = Refusal(runtime.result);
    if (claim.result != InstanceClaim::Claimed) return claim;
    const QString folder = QString::fromStdString(runtime.path);
    const QString path = ClaimPath(folder, title, "lock");
    std::unique_ptr<HeldClaim>& held = Held();
    if (held && held->lock->Path() == path.toStdString()) return claim;
    auto candidate = std::make_unique<LockFile>(path.toStdString());
    switch (candidate->Take()) {
    case LockFile::Held:
        break;
    case LockFile::Taken:
        claim.result = InstanceClaim::Taken;
        return claim;
    case LockFile::InTheWay:
        claim.result = InstanceClaim::InTheWay;
        claim.path = NativeToCp950(QDir::toNativeSeparators(path).toStdString());
        return claim;
    case LockFile::NoFolder:
        claim.result = InstanceClaim::NoFolder;
        return claim;
    case LockFile::NoPermission:
        claim.result = QFileInfo(folder).isDir() ? InstanceClaim::NoPermission : InstanceClaim::NoFolder;
        return claim;
    case LockFile::NotWritten:
        claim.result = QFileInfo(folder).isDir() ? InstanceClaim::NotWritten : InstanceClaim::NoFolder;
        return claim;
    }
    held.reset();  // the claim of another folder, and its channel
    held = std::make_unique<HeldClaim>(HeldClaim{std::move(candidate), nullptr});
    held->channel = detail::ListenForForwardRequests(ClaimPath(folder, title, "sock"));
    return claim;
}

void ReleaseSingleInstance() { Held().reset(); }

QLocalServer* detail::HeldChannel() { return Held() ? Held()->channel.get() : nullptr; }

bool AskClaimHolderForward(const char* title)
{
    return detail::SendForwardRequest(detail::ClaimFilePath(title, "sock"));
}

// The title's bytes in hex and the kind.
QString detail::ClaimFilePath(const char* title, const char* kind)
{
    return ClaimPath(QString::fromStdString(FindRuntimeFolder().path), title, kind);
}

}  // namespace platform
