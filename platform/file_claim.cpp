#include "platform/file_claim.h"

#include <QDir>
#include <QLockFile>
#include <QString>

#include <map>
#include <memory>
#include <string>

#include "platform/file.h"

namespace platform {

bool ClaimFileForWriting(const char* path)
{
    static std::map<std::string, std::unique_ptr<QLockFile>> claims;
    if (!path) return false;
    const std::string lock =
        QDir::current().absoluteFilePath(QString::fromStdString(ResolvePath(path) + ".lock")).toStdString();
    if (claims.count(lock)) return true;
    auto candidate = std::make_unique<QLockFile>(QString::fromStdString(lock));
    candidate->setStaleLockTime(0);
    if (!candidate->tryLock(0)) return false;
    claims.emplace(lock, std::move(candidate));
    return true;
}

}  // namespace platform
