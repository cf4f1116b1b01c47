// The music disc as a folder of track files: its errors, track lengths, and
// exactly one notification for every play (its end, a stop, or a play that
// supersedes it), driven by a recording output.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/cd_audio.h"
#include "platform/cd_folder.h"
#include "platform/wait.h"
#include "platform/wave_format.h"
#include "platform/win_types.h"
#include "tests/platform/recording_window.h"
#include "tests/support/recording_sound.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using platform_tests::LoggedMessage;

namespace {

// A mono 16-bit track of the given length in samples at 22 050 a second.
std::string Track(uint32_t samples)
{
    // The derived fields have to agree with each other: 22050 samples of 2 bytes make 44100 bytes
    // a second in blocks of 2 bytes.
    const PCMWAVEFORMAT format{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16};
    uint8_t head[kWaveHeadSize];
    WriteWaveHead(format, samples * 2, head);
    // The sample data is silence. The tests look at lengths and buffer sizes, so the content does
    // not matter.
    return std::string(head, head + kWaveHeadSize) + std::string(samples * 2, '\0');
}

// The disc is declared last and so destroyed first, while the output its callback hands out and
// the window its plays name still exist. Its relative name has to resolve inside the temporary
// folder.
class CdFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // One name is in lower case and the other in upper case, and both are asked for by number,
        // so the lookup has to ignore case.
        folder.WriteFile("cdaudio/track02.wav", Track(22050 * 61 + 11025));  // 1 min 1.5 s
        folder.WriteFile("cdaudio/TRACK05.WAV", Track(22050));
    }

    // Pumps the queue first, since a notification reaches the log as a message. Codes come back in
    // order of arrival; the log is not emptied, so a later call returns the earlier codes again
    // unless the test clears it.
    std::vector<WPARAM> Notifications()
    {
        PumpPendingMessages();
        std::vector<WPARAM> codes;
        for (const LoggedMessage& m : window.log) {
            if (m.message != MM_MCINOTIFY) continue;
            EXPECT_EQ(m.lParam, static_cast<LPARAM>(CdFolderDriver::kDeviceId));
            codes.push_back(m.wParam);
        }
        return codes;
    }

    testing_support::TempFolder folder;
    testing_support::RecordingSoundLibrary output;
    platform_tests::RecordingWindow window;
    CdFolderDriver disc{"cdaudio", [this] { return &output; }};
    MCIDEVICEID id = 0;
};

TEST_F(CdFolderTest, OpensOnlyWhenTheFolderExistsAndOnlyOnce)
{
    CdFolderDriver missing("nodisc", [this] { return &output; });
    EXPECT_EQ(missing.Open(&id), MCIERR_HARDWARE);
    // A failed open leaves the device closed, so even the right id is refused.
    EXPECT_EQ(missing.SetTimeFormatTmsf(CdFolderDriver::kDeviceId), MCIERR_INVALID_DEVICE_ID);
    ASSERT_EQ(disc.Open(&id), 0u);
    EXPECT_EQ(disc.Open(&id), MCIERR_MUST_USE_SHAREABLE);
    EXPECT_EQ(disc.SetTimeFormatTmsf(id), 0u);
    EXPECT_EQ(disc.Close(id), 0u);
    EXPECT_EQ(disc.Open(&id), 0u);
}

TEST_F(CdFolderTest, TrackLengthsInMinutesSecondsAndFramesAndMissingTracksAreOutOfRange)
{
    ASSERT_EQ(disc.Open(&id), 0u);
    DWORD msf = 0;
    ASSERT_EQ(disc.GetTrackLength(id, 2, &msf), 0u);
    EXPECT_EQ(MCI_MSF_MINUTE(msf), 1);
    EXPECT_EQ(MCI_MSF_SECOND(msf), 1);
    // The last half second is 37.5 frames at 75 a second, cut down to 37.
    EXPECT_EQ(MCI_MSF_FRAME(msf), 37);
    EXPECT_EQ(disc.GetTrackLength(id, 3, &msf), MCIERR_OUTOFRANGE);
    // A play that is refused must not notify either, although it was given a window.
    EXPECT_EQ(disc.Play(id, MCI_MAKE_TMSF(3, 0, 0, 0), MCI_MAKE_TMSF(3, 1, 0, 0), &window), MCIERR_OUTOFRANGE);
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(CdFolderTest, APlayThatEndsStopsOrIsSupersededNotifiesOnce)
{
    ASSERT_EQ(disc.Open(&id), 0u);
    ASSERT_EQ(disc.Play(id, MCI_MAKE_TMSF(5, 0, 0, 0), MCI_MAKE_TMSF(5, 0, 1, 0), &window), 0u);
    ASSERT_EQ(output.buffers.size(), 1u);
    EXPECT_TRUE(output.buffers[0]->playing);
    EXPECT_FALSE(output.buffers[0]->looping);
    EXPECT_EQ(output.buffers[0]->size, 22050u * 2);
    // Stands for the sound running out by itself, which has to bring the success code and release
    // the buffer.
    output.buffers[0]->End();
    EXPECT_EQ(Notifications(), std::vector<WPARAM>{MCI_NOTIFY_SUCCESSFUL});
    EXPECT_TRUE(output.buffers.empty());

    // Drops the code of the first play, or the comparison at the end would see it again.
    window.log.clear();
    // The end, 1:01:37, is the track's reported length. The next play comes while this one is
    // still running and supersedes it.
    ASSERT_EQ(disc.Play(id, MCI_MAKE_TMSF(2, 0, 0, 0), MCI_MAKE_TMSF(2, 1, 1, 37), &window), 0u);
    ASSERT_EQ(disc.Play(id, MCI_MAKE_TMSF(5, 0, 0, 0), MCI_MAKE_TMSF(5, 0, 1, 0), &window), 0u);
    EXPECT_EQ(disc.Stop(id), 0u);
    EXPECT_EQ(disc.Stop(id), 0u);  // nothing plays: no notification
    ASSERT_EQ(disc.Play(id, MCI_MAKE_TMSF(5, 0, 0, 0), MCI_MAKE_TMSF(5, 0, 1, 0), &window), 0u);
    EXPECT_EQ(disc.Close(id), 0u);
    // In order: the play of track 2 superseded, the first play of track 5 ended by Stop, the
    // second ended by Close.
    EXPECT_EQ(Notifications(), (std::vector<WPARAM>{MCI_NOTIFY_SUPERSEDED, MCI_NOTIFY_ABORTED, MCI_NOTIFY_ABORTED}));
    EXPECT_TRUE(output.buffers.empty());
}

TEST_F(CdFolderTest, PlaysFromAndToTheGivenPlacesOfTheTrack)
{
    ASSERT_EQ(disc.Open(&id), 0u);
    // Without a window the play still succeeds. From 0:30 to 1:00 is 30 seconds, of 22050 samples
    // of 2 bytes each.
    ASSERT_EQ(disc.Play(id, MCI_MAKE_TMSF(2, 0, 30, 0), MCI_MAKE_TMSF(2, 1, 0, 0), nullptr), 0u);
    ASSERT_EQ(output.buffers.size(), 1u);
    EXPECT_EQ(output.buffers[0]->size, 22050u * 30 * 2);
    // An end that lies before the start is refused.
    EXPECT_EQ(disc.Play(id, MCI_MAKE_TMSF(2, 1, 0, 0), MCI_MAKE_TMSF(2, 0, 30, 0), nullptr), MCIERR_OUTOFRANGE);
}

}  // namespace

TEST_F(CdFolderTest, APlayReadsTheTrackWhoseLengthWasJustAskedOnlyOnce)
{
    ASSERT_EQ(disc.Open(&id), 0u);
    DWORD msf = 0;
    ASSERT_EQ(disc.GetTrackLength(id, 5, &msf), 0u);
    // With the file gone, the play can succeed only from the samples kept by the length query.
    std::filesystem::remove(folder.Path() / "cdaudio" / "TRACK05.WAV");
    // The end is the start of track 6, which has no file: an end there is accepted without that
    // track existing.
    EXPECT_EQ(disc.Play(id, MCI_MAKE_TMSF(5, 0, 0, 0), MCI_MAKE_TMSF(6, 0, 0, 0), &window), 0u);
    EXPECT_EQ(disc.Stop(id), 0u);
    // The samples went to the output: the next play reads the folder again.
    EXPECT_EQ(disc.Play(id, MCI_MAKE_TMSF(5, 0, 0, 0), MCI_MAKE_TMSF(6, 0, 0, 0), &window), MCIERR_OUTOFRANGE);
}

TEST_F(CdFolderTest, WithoutAnOutputATrackPlayedAgainIsNotReadAgain)
{
    // A null output does not make a play fail: it still counts as playing, so it can be superseded
    // or stopped, and its samples stay with the driver.
    CdFolderDriver unheard("cdaudio", [] { return nullptr; });
    ASSERT_EQ(unheard.Open(&id), 0u);
    ASSERT_EQ(unheard.Play(id, MCI_MAKE_TMSF(5, 0, 0, 0), MCI_MAKE_TMSF(6, 0, 0, 0), &window), 0u);
    std::filesystem::remove(folder.Path() / "cdaudio" / "TRACK05.WAV");
    EXPECT_EQ(unheard.Play(id, MCI_MAKE_TMSF(5, 0, 0, 0), MCI_MAKE_TMSF(6, 0, 0, 0), &window), 0u);
    EXPECT_EQ(unheard.Stop(id), 0u);
    EXPECT_EQ(Notifications(), (std::vector<WPARAM>{MCI_NOTIFY_SUPERSEDED, MCI_NOTIFY_ABORTED}));
    // Another track is read as usual.
    EXPECT_EQ(unheard.Play(id, MCI_MAKE_TMSF(2, 0, 0, 0), MCI_MAKE_TMSF(2, 0, 1, 0), &window), 0u);
    // Reading track 2 replaced the kept samples of track 5, whose file is gone by now.
    EXPECT_EQ(unheard.Play(id, MCI_MAKE_TMSF(5, 0, 0, 0), MCI_MAKE_TMSF(6, 0, 0, 0), &window), MCIERR_OUTOFRANGE);
}
