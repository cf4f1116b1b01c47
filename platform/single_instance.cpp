// The claim is a lock file in the user's runtime folder (or the temporary
// folder), named after the title's bytes. A lock left by a process that
// died is taken over.
#include "platform/single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/codepage.h"

namespace platform {

InstanceClaim ClaimSingleInstance(const char* title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    InstanceClaim claim;
    claim.folder = Utf8ToCp950(QDir::toNativeSeparators(folder).toStdString());
    const QByteArray name = QByteArray(title ? title : "").toHex();
    const QString path = folder + QStringLiteral("/vg95-") + QString::fromLatin1(name) + QStringLiteral(".lock");
    // The claim held is kept as long as its folder is the one asked for.
    static QLockFile* lock = nullptr;
    if (lock && lock->fileName() == path) return claim;
    auto* candidate = new QLockFile(path);
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0)) {
        const QLockFile::LockError error = candidate->error();
        delete candidate;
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
    delete lock;
    lock = candidate;
    return claim;
}

}  // namespace platform
