// A lock takes only a regular file of its own at its path: whatever else is
// there is in the way, named for what it is, and left as it was, the file
// behind a link or a second name included.
#include <gtest/gtest.h>

#include "platform/lock_file.h"
#include "tests/support/lock_obstacles.h"
#include "tests/support/temp_folder.h"

using platform::LockFile;

TEST(LockFile, WhatIsNoFileOfItsOwnIsInTheWayAndLeftAsItWas)
{
    for (const auto& obstacle : testing_support::LockObstacles()) {
        SCOPED_TRACE(obstacle.name);
        testing_support::TempFolder folder;
        const std::filesystem::path path = folder.Path() / "program.lock";
        testing_support::MakeLockObstacle(obstacle, path);
        LockFile lock(path.string());
        EXPECT_EQ(lock.Take(), LockFile::InTheWay);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_EQ(lock.WhatIsInTheWay(), obstacle.kind);
        lock.Release();
        EXPECT_TRUE(testing_support::LeftAsMade(obstacle, path));
    }
}
