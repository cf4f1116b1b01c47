/*
 * Claims a file for writing by taking a lock file beside it, and keeps the held locks in one table
 * for the whole process. Claiming and releasing build the table's key the same way, so a release
 * finds what the claim stored. Only a lock that was taken enters the table.
 */
#include "platform/file_claim.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "platform/file.h"
#include "platform/lock_file.h"
#include "platform/native_names.h"

namespace platform {

namespace {

std::map<std::string, std::unique_ptr<LockFile>>& Claims()
{
    static std::map<std::string, std::unique_ptr<LockFile>> claims;
    return claims;
}

// The native path of the file's claim, absolute.
std::string LockPath(const char* path)
{
    std::error_code error;
    const std::filesystem::path lock = std::filesystem::absolute(ResolvePath(path) + ".lock", error);
    // Normalizing gives "/a/../b.lock" and "/b.lock" one key; it doesn't follow links.
    return error ? ResolvePath(path) + ".lock" : lock.lexically_normal().string();
}

}  // namespace

FileClaim ClaimFileForWriting(const char* path)
{
    FileClaim claim;
    if (!path) {
        claim.result = FileClaim::Failed;
        return claim;
    }
    const std::string lock = LockPath(path);
    claim.lockPath = NativeToCp950(lock);
    // Claiming again succeeds without touching the lock, and claims aren't counted: one release
    // ends them all.
    if (Claims().count(lock)) return claim;
    auto candidate = std::make_unique<LockFile>(lock);
    switch (candidate->Take()) {
    case LockFile::Held:
        Claims().emplace(lock, std::move(candidate));
        break;
    case LockFile::Taken:
        claim.result = FileClaim::Taken;
        break;
    case LockFile::InTheWay:
        claim.result = FileClaim::InTheWay;
        claim.obstacle = candidate->WhatIsInTheWay();
        break;
    case LockFile::NoFolder:
    case LockFile::NoPermission:
    case LockFile::NotWritten:
        claim.result = FileClaim::Failed;
        break;
    }
    return claim;
}

void ReleaseFileClaim(const char* path)
{
    if (path) Claims().erase(LockPath(path));
}

}  // namespace platform
