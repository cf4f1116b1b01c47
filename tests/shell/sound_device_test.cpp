// The frame gives the sound device up around a movie and takes it back then
// and whenever it is activated again.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/sound_manager.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"
#include "shell/avi_win.h"
#include "shell/frame_mode.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/run_data.h"

using namespace platform;

namespace {

// StartWithLoopingEffect asserts exactly one playing loop after starting this effect, so it has to
// be one that the manager plays looped.
constexpr int kLoopingEffect = 950;

class FrameWithOutputTest : public FrameTest {
protected:
    FrameWithOutputTest() : FrameTest(true) {}

    // The opening is over and a looping effect plays.
    void StartWithLoopingEffect()
    {
        // The opening can leave boxes and waits behind, so both records are cleared after it.
        // Effects are stopped before the loop starts, so that exactly one loop can be counted, and
        // the device count is read last, as the base for the tests' comparisons.
        LinkGameData();
        Start();
        Tick();
        Pump();
        testing_support::MessageBoxes().Reset();
        waits.durations.clear();
        frame->m_pSoundManager->StopEffects();
        frame->m_pSoundManager->PlayEffect(kLoopingEffect, 0);
        ASSERT_EQ(PlayingLoops(), 1);
        devicesBefore = sound.library.devices;
    }

    int PlayingLoops() const
    {
        int n = 0;
        // The condition adds 1 only for a buffer that is both playing and looping; a stopped loop
        // or a one-shot effect adds 0.
        for (const auto* buffer : sound.library.buffers) n += buffer->playing && buffer->looping;
        return n;
    }

    // Counts the devices opened up to the end of StartWithLoopingEffect; one more means the device
    // was opened again exactly once.
    int devicesBefore = 0;
};

TEST_F(FrameWithOutputTest, AMissingPrologueIsSaidToBeMissingWithTheDeviceGivenUpAndTakenBack)
{
    StartWithLoopingEffect();
    frame->SendMessage(WM_COMMAND, ID_PROLOGUE);
    const auto& boxes = testing_support::MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ＣＤ－ＲＯＭ還沒準備好。");
    EXPECT_EQ(boxes[0].caption, "");
    EXPECT_EQ(boxes[0].type, static_cast<unsigned>(MB_ICONWARNING));
    // The missing file is reported without a single wait, while a movie that is found makes three.
    EXPECT_TRUE(waits.durations.empty());
    EXPECT_EQ(sound.library.devices, devicesBefore + 1);
    // The test never starts the effect again, so a playing loop here was restored along with the
    // device.
    EXPECT_EQ(PlayingLoops(), 1);
}

TEST_F(FrameWithOutputTest, AFoundMovieWaitsAroundItsWindowWithNoSoundBufferAlive)
{
    StartWithLoopingEffect();
    folder.WriteFile("avi/opening.avi", "movie");
    std::vector<size_t> buffersDuringWaits;
    // Samples the live buffers at each wait, because after the command returns the device is
    // already back and the gap could no longer be seen.
    waits.onWait = [&] { buffersDuringWaits.push_back(sound.library.buffers.size()); };
    frame->SendMessage(WM_COMMAND, ID_PROLOGUE);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    EXPECT_EQ(waits.durations, (std::vector<unsigned>{500, 500, 500}));
    // The movie window takes the device back when its movie is over, before the last wait.
    EXPECT_EQ(buffersDuringWaits, (std::vector<size_t>{0, 0, 1}));
    EXPECT_EQ(PlayingLoops(), 1);
}

TEST_F(FrameWithOutputTest, AMovieThatCantPlayFailsQuietlyWithTheDeviceGivenUpAndTakenBack)
{
    StartWithLoopingEffect();
    folder.WriteFile("avi/broken.avi", "movie");
    // Our own prologue fails too: the offscreen display has no movie device.
    const std::string ours = testing_support::RunFile("avi/OPENING.avi").string();
    for (const std::string& path : {std::string("avi/missing.avi"), std::string("avi/broken.avi"), ours}) {
        SCOPED_TRACE(path);
        // Read anew for each path, since each turn opens one more device.
        const int before = sound.library.devices;
        {
            // The inner scope destroys the movie before the device and the loop are checked.
            CAviWin movie(2, 1, 0);
            // True is expected even for the missing file, so this result doesn't tell a failure.
            EXPECT_TRUE(movie.PlayMovie(path.c_str()));
            EXPECT_EQ(movie.GetState(), 0);
        }
        EXPECT_EQ(sound.library.devices, before + 1);
        EXPECT_EQ(PlayingLoops(), 1);
    }
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
}

TEST_F(FrameWithOutputTest, ADeviceFoundAgainIsRememberedSoThatItsLossIsToldAgain)
{
    // The profile starts with the loss already noted, while this fixture does have a device.
    Start("[Switch]\r\nNoSoundDevice=1\r\n");
    Tick();
    for (const auto& box : testing_support::MessageBoxes().boxes)
        EXPECT_EQ(box.text.find("音效裝置"), std::string::npos) << box.text;
    // The default of 1 makes a missing key fail too: the 0 must really have been written.
    EXPECT_EQ(app->GetProfileInt("Switch", "NoSoundDevice", 1), 0u);
}

TEST_F(FrameWithOutputTest, ActivationTakesBackTheDeviceGivenUpAndNothingElse)
{
    StartWithLoopingEffect();
    frame->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    EXPECT_EQ(sound.library.devices, devicesBefore);  // still open: nothing to take back

    ASSERT_EQ(frame->m_pSoundManager->SuspendDevice(), 1);
    EXPECT_TRUE(sound.library.buffers.empty());
    // Losing activation must not open the device; only the WA_ACTIVE below does.
    frame->SendMessage(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_EQ(sound.library.devices, devicesBefore);
    // An effect asked for while the device is given up makes no buffer and doesn't open the
    // device.
    frame->m_pSoundManager->PlayEffect(800, 0);
    EXPECT_TRUE(sound.library.buffers.empty());

    frame->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    EXPECT_EQ(sound.library.devices, devicesBefore + 1);
    EXPECT_EQ(PlayingLoops(), 1);
}

TEST_F(FrameTest, WithoutAnOutputAMovieAndActivationLeaveTheSimplePlayerAlone)
{
    Start();
    frame->SendMessage(WM_ACTIVATE, WA_ACTIVE);
    frame->SendMessage(WM_COMMAND, ID_PROLOGUE);
    // The boxes weren't reset after Start, so only the last one is looked at.
    EXPECT_EQ(testing_support::MessageBoxes().boxes.back().text, "ＣＤ－ＲＯＭ還沒準備好。");
    EXPECT_EQ(sound.library.devices, 0);
    frame->m_pSoundManager->PlayEffect(800, 0);
    EXPECT_EQ(sound.simplePlays.size(), 1u);
}

}  // namespace
