// The channel of the single-instance claim: a refused start's request brings
// the claim holder's main window forward, nothing else on the channel does,
// connections held open can't pile up, a socket file left by a copy that
// died doesn't keep the channel shut, and the claim released leaves nothing
// behind.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/frame_wnd.h"
#include "platform/single_instance.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/instance_probe.h"
#include "platform/wait.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

constexpr char kTitle[] = "VG95";

// A main frame, minimised, with another window of the program active, and
// the claim of its own runtime folder held.
class ClaimHolderTest : public platform_tests::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        runtime = folder.Path() / "runtime";
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        other.LoadFrame(1);
        other.ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        ReleaseSingleInstance();
        other.DestroyWindow();
        FrameFixture::TearDown();
    }

    // Claims the title, minimises the main frame and activates the other.
    void ClaimAndPutAside()
    {
        ASSERT_EQ(ClaimSingleInstance(kTitle).result, InstanceClaim::Claimed);
        frame.ShowWindow(SW_MINIMIZE);
        platform_testing::ActivateWindow(&other);
        PumpPendingMessages();
        ASSERT_TRUE(IsMinimized());
        ASSERT_TRUE(platform_testing::IsActiveWindow(&other));
    }

    bool IsMinimized() const
    {
        WINDOWPLACEMENT placement;
        frame.GetWindowPlacement(&placement);
        return placement.showCmd == SW_SHOWMINIMIZED;
    }

    testing_support::TempFolder folder;
    fs::path runtime;
    CMDIFrameWnd other;
};

TEST_F(ClaimHolderTest, ARefusedStartsRequestBringsTheMainFrameForward)
{
    ClaimAndPutAside();
    ASSERT_TRUE(AskClaimHolderForward(kTitle));
    EXPECT_TRUE(platform_testing::WaitUntilForward(&frame));
    EXPECT_FALSE(IsMinimized());
}

TEST_F(ClaimHolderTest, TheChannelTakesItsRequestFromThisUserOnly)
{
    ClaimAndPutAside();
    struct stat info {};
    ASSERT_EQ(stat(platform_testing::InstanceChannelPath(kTitle).c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(ClaimHolderTest, AnythingElseOnTheChannelIsClosedAndLeavesTheFrameAsItWas)
{
    ClaimAndPutAside();
    const std::string request = "vg95 forward\n";
    const std::string garbage[] = {
        "x",
        "vg95 forward!",
        "VG95 FORWARD\n",
        "vg95 forward\r\n",
        std::string(1, '\0') + request,
        std::string(100000, 'v'),
    };
    for (const std::string& bytes : garbage) {
        EXPECT_TRUE(platform_testing::SendOnInstanceChannel(kTitle, bytes)) << bytes.substr(0, 20);
        PumpPendingMessages();
        EXPECT_TRUE(IsMinimized()) << bytes.substr(0, 20);
        EXPECT_TRUE(platform_testing::IsActiveWindow(&other)) << bytes.substr(0, 20);
    }
    // The request itself, sent the same way, is answered.
    EXPECT_TRUE(platform_testing::SendOnInstanceChannel(kTitle, request));
    EXPECT_TRUE(platform_testing::WaitUntilForward(&frame));
}

// Connections to the channel that each send the start of the request and
// hold on.
struct HeldConnections {
    std::vector<int> sockets;
    HeldConnections(const std::string& path, int count)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        for (int i = 0; i < count; ++i) {
            const int held = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (connect(held, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                write(held, "vg95 for", 8) != 8) {
                close(held);
                continue;
            }
            sockets.push_back(held);
        }
    }
    ~HeldConnections()
    {
        for (int held : sockets) close(held);
    }
    // How many the listener hasn't closed (closed, a connection reads its
    // end, or a reset when its bytes were never read).
    int Open() const
    {
        int open = 0;
        for (int held : sockets) {
            char byte;
            if (recv(held, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) ++open;
        }
        return open;
    }
};

TEST_F(ClaimHolderTest, ConnectionsHeldOpenStayFewAndAreClosedWhenTheirTimeRunsOut)
{
    ClaimAndPutAside();
    // Fewer than the listener's queue takes, so that every connect succeeds
    // before the program runs.
    const HeldConnections held(platform_testing::InstanceChannelPath(kTitle), 40);
    ASSERT_EQ(held.sockets.size(), 40u);
    // The request after them is answered; by then the listener has taken
    // every connection before it.
    ASSERT_TRUE(AskClaimHolderForward(kTitle));
    EXPECT_TRUE(platform_testing::WaitUntilForward(&frame));
    // Four at once: the request, answered and closed, was the last of them,
    // and the last three held are still waited for, two seconds each.
    EXPECT_EQ(held.Open(), 3);
    EXPECT_EQ(platform_testing::InstanceChannelTimes(), std::vector<int>(3, 2000));

    platform_testing::RunOutInstanceChannelTime();
    EXPECT_TRUE(platform_testing::RunProgramUntil([&held] { return held.Open() == 0; }));
}

TEST_F(ClaimHolderTest, ReleasedTheClaimLeavesNeitherLockNorSocket)
{
    ClaimAndPutAside();
    ASSERT_TRUE(fs::exists(platform_testing::InstanceLockPath(kTitle)));
    ASSERT_TRUE(fs::exists(platform_testing::InstanceChannelPath(kTitle)));
    ReleaseSingleInstance();
    EXPECT_TRUE(fs::is_empty(runtime));
    EXPECT_FALSE(AskClaimHolderForward(kTitle));
    // Claimed again, it listens again.
    ClaimAndPutAside();
    ASSERT_TRUE(AskClaimHolderForward(kTitle));
    EXPECT_TRUE(platform_testing::WaitUntilForward(&frame));
}

TEST_F(ClaimHolderTest, ASocketLeftByACopyThatDiedIsReplaced)
{
    // A copy killed while it held the claim left its socket: nothing listens.
    const std::string path = platform_testing::InstanceChannelPath(kTitle);
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(stale);
    ASSERT_TRUE(fs::exists(path));

    ClaimAndPutAside();
    ASSERT_TRUE(AskClaimHolderForward(kTitle));
    EXPECT_TRUE(platform_testing::WaitUntilForward(&frame));
}

TEST_F(ClaimHolderTest, WithNoCopyHoldingTheClaimTheRequestGoesNowhere)
{
    EXPECT_FALSE(AskClaimHolderForward(kTitle));
}

}  // namespace
