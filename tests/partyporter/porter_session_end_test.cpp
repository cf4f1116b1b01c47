// The transfer tool itself, started as a player starts it, sent SIGTERM or
// SIGHUP once it holds its stock: it ends as closing it does, with status 0
// and its claim on the stock released.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "tests/support/started_program.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(PorterSessionEnd, EachSignalEndsTheToolAndReleasesTheStock)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        testing_support::TempFolder folder;
        const fs::path runtime = folder.Path() / "runtime";
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);
        const fs::path claim = folder.Path() / "VGSTOCK.DAT.lock";

        testing_support::StartedProgram tool(VG95_PORTER, folder.Path(), runtime);
        ASSERT_TRUE(tool.Started());
        ASSERT_TRUE(testing_support::WaitInFolder(folder.Path(), [&] { return fs::exists(claim); }));
        tool.Signal(signal);
        const int status = tool.WaitForEnd();
        ASSERT_TRUE(WIFEXITED(status)) << testing_support::DescribeEnd(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_FALSE(fs::exists(claim));
    }
}

}  // namespace
