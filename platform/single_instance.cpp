// The claim is a lock file in the user's runtime folder (or the temporary
// folder), named after the title's bytes. A lock left by a process that
// died is taken over.
#include "platform/single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

bool ClaimSingleInstance(const char* title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    const QByteArray name = QByteArray(title ? title : "").toHex();
    static QLockFile* lock = nullptr;
    if (lock) return true;
    auto* candidate = new QLockFile(folder + QStringLiteral("/vg95-") + QString::fromLatin1(name) + QStringLiteral(".lock"));
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0)) {
        delete candidate;
        return false;
    }
    lock = candidate;
    return true;
}

}  // namespace platform
