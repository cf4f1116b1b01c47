// The wave player on a recording output: copies, pan, switching sound off,
// finished and lost buffers, giving the device up and taking it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/wave_player.h"
#include "platform/sound.h"
#include "platform/wave_format.h"
#include "platform/wnd.h"
#include "tests/support/recording_sound.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

// Builds a wave file of silence with the given format tag and number of data bytes. The tag goes
// into the header unchanged, so a tag other than PCM gives a well-formed file that the player can
// read but can't make a buffer for.
std::string WaveFile(uint16_t tag, uint32_t bytes)
{
    const PCMWAVEFORMAT format{tag, 1, 22050, 44100, 2, 16};
    uint8_t head[kWaveHeadSize];
    WriteWaveHead(format, bytes, head);
    return std::string(head, head + kWaveHeadSize) + std::string(bytes, '\0');
}

// Each test starts with an open player and two registered sounds: 800 plays once and 950 loops.
// The player is the last member, so it is destroyed first, while the recording output and the
// folder still exist.
class WavePlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.WriteFile("res/SWORD.WAV", WaveFile(WAVE_FORMAT_PCM, 800));
        folder.WriteFile("res/wind.wav", WaveFile(WAVE_FORMAT_PCM, 400));
        folder.WriteFile("res/float.wav", WaveFile(3, 400));
        folder.WriteFile("res/text.wav", std::string(100, 'x'));
        ASSERT_TRUE(player.InitDirectSound(&frame));
        ASSERT_TRUE(player.OpenPlayer(&frame, nullptr));
        // The registered names differ in case from the files written above, so finding them must
        // not depend on case. The fifth argument is the loop flag, which is 1 for sound 950.
        ASSERT_TRUE(player.RegisterWave(800, "res\\sword.wav", 4, 0, 0, 0));
        ASSERT_TRUE(player.RegisterWave(950, "RES\\WIND.WAV", 4, 0, 1, 0));
    }

    // Returns the live list, so each call shows the buffers that exist at that moment. Indexes
    // shift when an earlier buffer is given up.
    std::vector<testing_support::RecordingBuffer*>& Buffers() { return sound.library.buffers; }

    testing_support::TempFolder folder;
    testing_support::RecordingSound sound{true};
    CWnd frame;
    CWavePlayer player;
};

TEST(WavePlayerOpening, FailsWithoutAnOutputADeviceOrAListener)
{
    CWnd frame;
    {
        testing_support::RecordingSound none(false);
        CWavePlayer player;
        EXPECT_EQ(player.InitDirectSound(&frame), 0);
        EXPECT_EQ(player.OpenPlayer(&frame, nullptr), 0);
        EXPECT_EQ(player.RegisterWave(1, "a.wav", 4, 0, 0, 0), 0);
    }
    // The output exists in both rounds, but either the device can't be made or it has no listener.
    // Each is enough to make both opening calls fail.
    for (const bool noListener : {false, true}) {
        testing_support::RecordingSound sound(true);
        sound.library.deviceFails = !noListener;
        sound.library.noListener = noListener;
        CWavePlayer player;
        EXPECT_EQ(player.InitDirectSound(&frame), 0) << noListener;
        EXPECT_EQ(player.OpenPlayer(&frame, nullptr), 0) << noListener;
    }
}

TEST_F(WavePlayerTest, RegistrationRefusesWhatIsNoWaveAndLoadsAtOnceOnlyWhatItCanPlay)
{
    EXPECT_EQ(player.RegisterWave(1, "res\\text.wav", 4, 0, 0, 0), 0);
    EXPECT_EQ(player.RegisterWave(2, "res\\missing.wav", 4, 0, 0, 0), 0);
    // The last argument asks for the buffer at once, so the unplayable format is refused here.
    // Without it the registration below succeeds and the failure shows up only when the sound is
    // played.
    EXPECT_EQ(player.RegisterWave(3, "res\\float.wav", 4, 0, 0, 1), 0);
    EXPECT_EQ(player.RegisterWave(4, "res\\float.wav", 4, 0, 0, 0), 1);
    EXPECT_EQ(player.PlayWave(4, 0), 0);  // its buffer can't be made
    EXPECT_EQ(player.RegisterWave(5, "res\\sword.wav", 4, 0, 0, 1), 1);
    // The registrations that put loading off have made no buffer, so the only one belongs to sound
    // 5.
    ASSERT_EQ(Buffers().size(), 1u);
    EXPECT_TRUE(Buffers()[0]->flags & DSBCAPS_STATIC);
    EXPECT_EQ(player.PlayWave(99, 0), 0);
}

TEST_F(WavePlayerTest, ElevenPlaysGiveTheSoundAndTenCopiesTheTwelfthWaitsForThePoll)
{
    // One play on the sound's own buffer and ten on copies make 11, the most that can play at a
    // time.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(player.PlayWave(800, 0), 1) << i;
    EXPECT_EQ(Buffers().size(), 11u);
    EXPECT_EQ(player.PlayWave(800, 0), 0);
    // Buffer 3 is one of the copies. Its end alone frees no place, because PollWaves is what
    // removes finished copies.
    Buffers()[3]->End();
    EXPECT_EQ(player.PlayWave(800, 0), 0);  // the copy is gone only after the poll
    EXPECT_EQ(player.PollWaves(), 1);
    EXPECT_EQ(Buffers().size(), 10u);
    EXPECT_EQ(player.PlayWave(800, 0), 1);
    EXPECT_EQ(Buffers().size(), 11u);
    EXPECT_EQ(player.RemoveWave(800), 1);
    EXPECT_EQ(player.RemoveWave(800), 0);
}

TEST_F(WavePlayerTest, PanIsClampedAndReachesTheBuffer)
{
    ASSERT_EQ(player.PlayWave(800, -20000), 1);
    ASSERT_EQ(Buffers().size(), 1u);
    EXPECT_EQ(Buffers()[0]->pan, -10000);
    // Pan is limited to -10000 to 10000, both when playing and when it is set later: 12345 becomes
    // 10000 on the buffer that already plays.
    EXPECT_EQ(player.SetWavePan(800, 12345), 1);
    EXPECT_EQ(Buffers()[0]->pan, 10000);
    EXPECT_EQ(player.PlayWave(800, 2500), 1);  // a copy, with the pan of its own
    ASSERT_EQ(Buffers().size(), 2u);
    EXPECT_EQ(Buffers()[1]->pan, 2500);
    EXPECT_EQ(Buffers()[0]->pan, 10000);
}

TEST_F(WavePlayerTest, AFinishedSoundGivesItsBufferUpAndALoopingOneGoesOn)
{
    ASSERT_EQ(player.PlayWave(800, 0), 1);
    ASSERT_EQ(player.PlayWave(950, 0), 1);
    ASSERT_EQ(Buffers().size(), 2u);
    EXPECT_TRUE(Buffers()[1]->looping);
    Buffers()[0]->End();
    // Both buffers are ended by hand, but the poll treats them differently: it drops the finished
    // one-shot and sets the looping one playing again, which then moves to index 0.
    Buffers()[1]->End();
    player.PollWaves();
    ASSERT_EQ(Buffers().size(), 1u);
    EXPECT_TRUE(Buffers()[0]->playing);
    player.StopAll();
    EXPECT_TRUE(Buffers().empty());
}

TEST_F(WavePlayerTest, ALostBufferIsRestoredAndPlaysOn)
{
    ASSERT_EQ(player.PlayWave(950, 0), 1);
    Buffers()[0]->lost = true;
    player.PollWaves();
    ASSERT_EQ(Buffers().size(), 1u);
    EXPECT_FALSE(Buffers()[0]->lost);
    EXPECT_TRUE(Buffers()[0]->playing);
    // A restored buffer must get its loop flag back as well, or the sound would end after one
    // round.
    EXPECT_TRUE(Buffers()[0]->looping);
}

TEST_F(WavePlayerTest, SwitchedOffEverySoundStopsAndPlayingSucceedsSilently)
{
    ASSERT_EQ(player.PlayWave(800, 0), 1);
    ASSERT_EQ(player.PlayWave(950, 0), 1);
    EXPECT_EQ(player.EnableSound(0), 1);
    EXPECT_TRUE(Buffers().empty());
    EXPECT_EQ(player.PlayWave(800, 0), 1);
    EXPECT_TRUE(Buffers().empty());
    // The result follows the setting before the call: 1 when switching off a player that was on, 0
    // when switching it on again. It is no sign of failure.
    EXPECT_EQ(player.EnableSound(1), 0);
    EXPECT_EQ(player.PlayWave(800, 0), 1);
    EXPECT_EQ(Buffers().size(), 1u);
}

TEST_F(WavePlayerTest, AfterSuspendAndResumeSoundsPlayAgainWithoutRegistering)
{
    // The unusual pan is there to be found again after the device has been reopened.
    ASSERT_EQ(player.PlayWave(950, -3000), 1);
    EXPECT_EQ(player.SuspendDevice(), 1);
    EXPECT_TRUE(Buffers().empty());
    EXPECT_EQ(player.PlayWave(800, 0), 1);  // suspended: silently
    EXPECT_TRUE(Buffers().empty());

    // A failed resume isn't final. The player keeps trying from PollWaves, which returns 0 until
    // the device can be opened.
    sound.library.deviceFails = true;
    EXPECT_EQ(player.ResumeDevice(), 0);
    EXPECT_EQ(player.PollWaves(), 0);  // retried each tick
    sound.library.deviceFails = false;
    EXPECT_EQ(player.PollWaves(), 1);
    // Sound 800, asked for during the suspension, isn't made up for later: only the sound that was
    // playing before comes back.
    ASSERT_EQ(Buffers().size(), 1u);  // the looping sound, which was playing
    EXPECT_TRUE(Buffers()[0]->playing);
    EXPECT_EQ(Buffers()[0]->pan, -3000);
    EXPECT_EQ(player.PlayWave(800, 0), 1);
    EXPECT_EQ(Buffers().size(), 2u);
}

}  // namespace
