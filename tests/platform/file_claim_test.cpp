// A file's claim: its holder claiming it again still holds it (the claim is
// kept once), and one release lets it go and removes the claim's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_claim.h"
#include "tests/support/temp_folder.h"

using platform::FileClaim;

TEST(FileClaim, ClaimedAgainByItsHolderItStaysClaimedUntilReleased)
{
    testing_support::TempFolder folder;
    const FileClaim first = platform::ClaimFileForWriting("STOCK.DAT");
    ASSERT_EQ(first.result, FileClaim::Claimed);
    EXPECT_EQ(first.lockPath, (folder.Path() / "STOCK.DAT.lock").string());
    const FileClaim again = platform::ClaimFileForWriting("STOCK.DAT");
    EXPECT_EQ(again.result, FileClaim::Claimed);
    EXPECT_EQ(again.lockPath, first.lockPath);
    EXPECT_TRUE(std::filesystem::exists(first.lockPath));
    platform::ReleaseFileClaim("STOCK.DAT");
    EXPECT_FALSE(std::filesystem::exists(first.lockPath));
}
