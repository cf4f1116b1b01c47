// The sound manager: the effect table, loading it, effects on the wave player
// and on the simple player with its priorities (on a clock the test sets),
// and the music on a recording disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/effect_table.h"
#include "base/sound_manager.h"
#include "platform/cd_audio.h"
#include "platform/clock.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/wave_format.h"
#include "platform/win_types.h"
#include "platform/wnd.h"
#include "tests/support/counting_wait.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/recording_sound.h"
#include "tests/support/temp_folder.h"

using namespace platform;

namespace {

// TestClock takes no arguments, so the time it reports in milliseconds lives here, where a test
// can move it in mid-run.
uint32_t g_now = 0;
uint32_t TestClock() { return g_now; }

// Puts the clock under the test's control for one scope. The constructor installs TestClock and
// sets the starting time, and the destructor puts the previous source back so that later tests
// don't run on a frozen clock. Time moves only when a test assigns g_now.
class ClockAt {
public:
    explicit ClockAt(uint32_t ms) : m_previous(SetClockSource(TestClock)) { g_now = ms; }
    ~ClockAt() { SetClockSource(m_previous); }

private:
    ClockSource m_previous;
};

// Builds a small wave file in memory: a header followed by 100 zero bytes. The format is 16-bit
// mono at 22050 Hz, so a sample takes 2 bytes, a second takes 22050 * 2 = 44100 bytes, and the
// data holds 50 samples of silence.
std::string WaveFile()
{
    const PCMWAVEFORMAT format{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16};
    uint8_t head[kWaveHeadSize];
    WriteWaveHead(format, 100, head);
    return std::string(head, head + kWaveHeadSize) + std::string(100, '\0');
}

// An effect's id is also the id of the string resource that holds its file path, so the path is
// loaded by the id alone.
std::string PathOf(int id)
{
    CString path;
    path.LoadString(static_cast<unsigned>(id));
    return static_cast<const char*>(path);
}

TEST(EffectTable, RowsPrioritiesLoopsAndFirstRowsOfRepeatedIds)
{
    int rows = 0;
    // The table has no separate length: a row with id 0 ends it, and FindEffect's null for an
    // unknown id is checked below.
    for (const EffectEntry* row = EffectTable; row->id != 0; ++row, ++rows) {
        // Two id ranges have priority 5 and the other rows 4. On the simple player the lower
        // number wins, so these rows give way to the rest.
        const bool high = (row->id >= 830 && row->id <= 838) || (row->id >= 700 && row->id <= 719);
        EXPECT_EQ(row->priority, high ? 5 : 4) << row->id;
        EXPECT_EQ(row->loop, row->id == 950 || row->id == 951 ? 1 : 0) << row->id;
        EXPECT_GT(row->duration, 0) << row->id;
        const std::string path = PathOf(row->id);
        // Searching backwards from position 0 can match only at the start, so this tests for the
        // prefix.
        EXPECT_EQ(path.rfind("res\\", 0), 0u) << row->id << " " << path;
    }
    EXPECT_EQ(rows, 152);
    EXPECT_EQ(EffectTable[0].id, 800);
    EXPECT_EQ(FindEffect(936)->duration, 330);
    EXPECT_EQ(FindEffect(963)->duration, 1000);
    EXPECT_EQ(FindEffect(700)->priority, 5);
    EXPECT_EQ(FindEffect(128), nullptr);
}

// The recording objects are members, so they exist before a test's sound manager is made and
// outlive it. The message box record is shared by the tests, so TearDown empties it; otherwise a
// box from one test would be counted in the next.
class SoundManagerTest : public testing::Test {
protected:
    void TearDown() override { testing_support::MessageBoxes().Reset(); }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : testing_support::MessageBoxes().boxes) texts.push_back(box.text);
        return texts;
    }

    testing_support::TempFolder folder;
    testing_support::CountingWait waits;
    testing_support::RecordingCdAudio disc;
    CWnd frame;
};

TEST_F(SoundManagerTest, LoadingRegistersEveryRowAndNamesEachFileThatCantBeAdded)
{
    for (const EffectEntry* row = EffectTable; row->id != 0; ++row) {
        std::string path = PathOf(row->id);
        if (row->id == 860) continue;  // res\KEY.WAV is missing
        // The table's paths use backslashes, while the temporary folder is given forward slashes.
        for (char& c : path) c = c == '\\' ? '/' : c;
        folder.WriteFile(path, WaveFile());
    }
    testing_support::RecordingSound sound(true);
    CSoundManager sounds(&frame, nullptr);
    ASSERT_EQ(sounds.InitDirectSound(&frame), 1);
    EXPECT_EQ(sounds.LoadEffects(&frame), 1);
    EXPECT_EQ(sound.library.devices, 1);  // the device tested at start-up is the one that plays
    // The missing file costs one message box, but loading still returns 1 and the other rows can
    // be played.
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    const auto& box = testing_support::MessageBoxes().boxes[0];
    EXPECT_EQ(box.text, "無法追加res\\KEY.WAV-的檔案。");
    EXPECT_EQ(box.caption, "SoundError");
    EXPECT_EQ(box.type, static_cast<unsigned>(MB_ICONWARNING));

    // On the wave player PlayEffect returns 0. The simple player returns the effect's duration
    // instead, as a later test shows.
    EXPECT_EQ(sounds.PlayEffect(800, -4000), 0);
    ASSERT_EQ(sound.library.buffers.size(), 1u);
    EXPECT_EQ(sound.library.buffers[0]->pan, -4000);
    EXPECT_EQ(sounds.PlayEffect(950, 0), 0);
    EXPECT_TRUE(sound.library.buffers[1]->looping);
    sounds.StopEffects();
    EXPECT_TRUE(sound.library.buffers.empty());
    // With effects off the call has the same result as before, so the missing buffer is what shows
    // that nothing was played.
    sounds.m_bEffectsOn = 0;
    EXPECT_EQ(sounds.PlayEffect(800, 0), 0);
    EXPECT_TRUE(sound.library.buffers.empty());
}

TEST_F(SoundManagerTest, AmbientSoundsPlayOnADeviceOfTheirOwnOpenedWithTheFirst)
{
    // Two ids of each priority: 700 and 830 have priority 5, 800 and 839 have 4. The other rows
    // get no file, so loading shows boxes that are cleared below.
    for (const int id : {800, 700, 830, 839}) {
        std::string path = PathOf(id);
        for (char& c : path) c = c == '\\' ? '/' : c;
        folder.WriteFile(path, WaveFile());
    }
    testing_support::RecordingSound sound(true);
    CSoundManager sounds(&frame, nullptr);
    ASSERT_EQ(sounds.InitDirectSound(&frame), 1);
    ASSERT_EQ(sounds.LoadEffects(&frame), 1);
    testing_support::MessageBoxes().Reset();  // the rows without a file
    sounds.PlayEffect(800, 0);
    // The priority-4 effect needs only the first device. The second is counted once an ambient
    // sound has been played.
    EXPECT_EQ(sound.library.devices, 1);
    // A town's and a dungeon's ambient sound (priority 5), one of them again
    // while it plays (a copy); 839 is of the dungeon's draw but priority 4.
    for (const int id : {700, 830, 700, 839}) sounds.PlayEffect(id, 0);
    EXPECT_EQ(sound.library.devices, 2);
    EXPECT_EQ(sound.library.latency, SoundLatency::Ambience);
    std::vector<SoundLatency> latencies;
    for (const auto* buffer : sound.library.buffers) latencies.push_back(buffer->latency);
    EXPECT_EQ(latencies, (std::vector<SoundLatency>{SoundLatency::Effects, SoundLatency::Ambience, SoundLatency::Ambience,
                                                    SoundLatency::Ambience, SoundLatency::Effects}));
    // Given up with the device while a movie plays, and back after.
    EXPECT_EQ(sounds.SuspendDevice(), 1);
    EXPECT_TRUE(sound.library.buffers.empty());
    EXPECT_EQ(sounds.ResumeDevice(), 1);
    // The count covers devices opened since the start: two before the suspension and two more on
    // resuming.
    EXPECT_EQ(sound.library.devices, 4);
    latencies.clear();
    for (const auto* buffer : sound.library.buffers) latencies.push_back(buffer->latency);
    // The five buffers return to the devices they came from: 700, 830 and the copy of 700 for
    // ambience, 800 and 839 for effects.
    EXPECT_EQ(std::count(latencies.begin(), latencies.end(), SoundLatency::Ambience), 3);
    EXPECT_EQ(std::count(latencies.begin(), latencies.end(), SoundLatency::Effects), 2);
}

TEST_F(SoundManagerTest, WithoutAnOutputEffectsGoToTheSimplePlayerByPriority)
{
    testing_support::RecordingSound sound(false);
    CSoundManager sounds(&frame, nullptr);
    EXPECT_EQ(sounds.InitDirectSound(&frame), 0);
    EXPECT_EQ(sounds.LoadEffects(&frame), 0);
    const ClockAt clock(1000);

    // With the simple player the result is the effect's duration. Started at 1000, this one lasts
    // until 1351.
    EXPECT_EQ(sounds.PlayEffect(800, 0), 351);
    // One millisecond before effect 800 ends, so the next request still meets a playing effect.
    g_now = 1350;
    EXPECT_EQ(sounds.PlayEffect(700, 0), 1000);  // priority 5 during a priority-4 effect: dropped
    EXPECT_EQ(sounds.PlayEffect(801, 0), 289);   // the same priority cuts it off
    // Effect 801 started at 1350 and lasts 289 ms, until 1639. At 2289 nothing plays any more, so
    // the priority-5 effect is let through this time.
    g_now = 1289 + 1000;
    EXPECT_EQ(sounds.PlayEffect(700, 0), 1000);
    EXPECT_EQ(sounds.PlayEffect(950, 0), 1000);  // a looping row
    EXPECT_EQ(sounds.PlayEffect(128, 0), 0);     // not in the table: its string's file at priority 4
    sounds.m_bEffectsOn = 0;
    // The duration is returned even with effects off, so the result doesn't tell whether anything
    // was heard. The list of plays below has no second entry for effect 801.
    EXPECT_EQ(sounds.PlayEffect(801, 0), 289);
    sounds.StopEffects();
    sounds.StopEffects();  // nothing plays any more
    const UINT once = SND_ASYNC | SND_NODEFAULT;
    // The list holds only what reached the player: the dropped 700 and the silent 801 are absent,
    // the looping row carries SND_LOOP, and two calls to StopEffects leave a single stop.
    EXPECT_EQ(sound.simplePlays,
              (std::vector<std::string>{"res\\ATTACK0.WAV " + std::to_string(once), "res\\ATTACK1.WAV " + std::to_string(once),
                                        "res\\tori3.WAV " + std::to_string(once),
                                        "res\\BASHA1.WAV " + std::to_string(once | SND_LOOP), "VG95 " + std::to_string(once),
                                        "stop"}));
}

TEST_F(SoundManagerTest, TheTrackThatPlaysGoesOnAndAnotherFollowsAfterAStopAndAPause)
{
    const ClockAt clock(5000);
    CSoundManager sounds(&frame, nullptr);
    EXPECT_EQ(sounds.PlayCdTrack(3, 1), 1);
    // The track's length is asked for first because the end position is built from it: track 3
    // plays from 3:0:0:0 to 3:1:2:3.
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"open", "tmsf", "length 3", "play 3:0:0:0 3:1:2:3"}));
    EXPECT_EQ(disc.notified, &frame);
    // Asking for the track that is already playing succeeds without touching the disc, so the
    // count of calls stays at 4.
    EXPECT_EQ(sounds.PlayCdTrack(3, 1), 1);
    EXPECT_EQ(disc.calls.size(), 4u);

    g_now = 5200;  // less than 500 ms after the start
    disc.calls.clear();
    // 0x105 & 0xFF is 5. The device is still open, so changing tracks takes a stop, a length query
    // and a play, but no new open or time format.
    EXPECT_EQ(sounds.PlayCdTrack(0x105, 1), 1);  // only the low byte counts
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"stop", "length 5", "play 5:0:0:0 5:1:2:3"}));
    // Only 200 ms have passed since the start at 5000, so there is a 500 ms wait besides the 800
    // ms one.
    EXPECT_EQ(waits.durations, (std::vector<unsigned>{500, 800}));

    disc.calls.clear();
    // Stopping a track sends a notification just as its end does. The manager has to let one pass
    // after each stop, or it would take the stop for the end of the new looping track and start it
    // again.
    sounds.OnMciNotify();  // the stop's notification: no replay
    EXPECT_TRUE(disc.calls.empty());
    sounds.OnMciNotify();  // track 5 ended: it plays again
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"length 5", "play 5:0:0:0 5:1:2:3"}));

    g_now = 9000;  // long after the start: no first pause
    waits.durations.clear();
    EXPECT_EQ(sounds.PlayCdTrack(7, 0), 1);
    EXPECT_EQ(waits.durations, std::vector<unsigned>{800});
    disc.calls.clear();
    sounds.OnMciNotify();  // the stop's
    sounds.OnMciNotify();  // track 7 ended, and it doesn't loop
    EXPECT_TRUE(disc.calls.empty());
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
}

TEST_F(SoundManagerTest, ADeviceErrorSwitchesMusicOffAndIsReportedOnce)
{
    const ClockAt clock(0);
    CSoundManager sounds(&frame, nullptr);
    // The three parts of this test fail at different steps: opening the device, playing, and
    // setting the time format.
    disc.openError = MCIERR_HARDWARE;
    EXPECT_EQ(sounds.PlayCdTrack(2, 1), 0);
    EXPECT_EQ(sounds.m_bMusicOn, 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{" CD-ROM還沒準備好。", "操作可能會不穩\n請重新啟動windows做正確的設定"}));
    // A request made while music is off returns 1, unlike the failed one above. It loops, so it is
    // also remembered, and EnableMusic starts track 2 further down.
    EXPECT_EQ(sounds.PlayCdTrack(2, 1), 1);  // music is off: nothing more happens
    EXPECT_EQ(disc.calls, std::vector<std::string>{"open"});
    EXPECT_EQ(testing_support::MessageBoxes().boxes.size(), 2u);

    testing_support::MessageBoxes().Reset();
    disc.calls.clear();
    disc.openError = 0;
    disc.playError = MCIERR_OUTOFRANGE;
    sounds.EnableMusic(1);  // the looping request made while music was off
    // A failure at the play step comes after the device was opened, so it is stopped and closed
    // again before music is switched off.
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"open", "tmsf", "length 2", "play 2:0:0:0 2:1:2:3", "stop", "close"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"光碟上沒有這個音軌。", "操作可能會不穩\n請重新啟動windows做正確的設定"}));
    EXPECT_EQ(sounds.m_bMusicOn, 0);

    testing_support::MessageBoxes().Reset();
    disc.calls.clear();
    // This makes no disc call: the calls checked below hold one open only, the one for track 4.
    // The failed track 2 is therefore no longer waiting to be played.
    sounds.EnableMusic(1);
    disc.formatError = MCIERR_MUST_USE_SHAREABLE;
    EXPECT_EQ(sounds.PlayCdTrack(4, 1), 0);
    // Nothing had started to play when the time format failed, so the device is closed without a
    // stop.
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"open", "tmsf", "close"}));
    EXPECT_EQ(BoxTexts()[0], "在其他應用程式使用CD-ROM磁碟。");
}

TEST_F(SoundManagerTest, WithMusicOffOnlyALoopingRequestIsRememberedForWhenItComesOn)
{
    CSoundManager sounds(&frame, nullptr);
    // A new manager has music on, so it must be switched off before a request can be held back.
    sounds.EnableMusic(0);
    // Returns 1 although the track is neither played nor remembered, so success here doesn't mean
    // that music will follow.
    EXPECT_EQ(sounds.PlayCdTrack(6, 0), 1);
    sounds.EnableMusic(1);
    EXPECT_TRUE(disc.calls.empty());

    sounds.EnableMusic(0);
    EXPECT_EQ(sounds.PlayCdTrack(6, 1), 1);
    EXPECT_TRUE(disc.calls.empty());
    sounds.EnableMusic(1);
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"open", "tmsf", "length 6", "play 6:0:0:0 6:1:2:3"}));

    disc.calls.clear();
    waits.durations.clear();
    sounds.EnableMusic(0);  // stops and closes, keeping the track
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"stop", "close"}));
    EXPECT_EQ(waits.durations, (std::vector<unsigned>{100, 100}));
    // The notification of the stop is delivered before music comes on again, so it can't be
    // mistaken for one of the restarted track.
    sounds.OnMciNotify();  // the stop's
    disc.calls.clear();
    sounds.EnableMusic(1);
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"open", "tmsf", "length 6", "play 6:0:0:0 6:1:2:3"}));

    disc.calls.clear();
    sounds.StopCdMusic(0);
    // Track 6 was looping, yet the notification after a deliberate stop must not start it again.
    sounds.OnMciNotify();
    EXPECT_EQ(disc.calls, (std::vector<std::string>{"stop", "close"}));
    EXPECT_EQ(sounds.PlayCdTrack(0, 1), 0);
    // The low byte of -1 is 255, but a negative track is refused all the same.
    EXPECT_EQ(sounds.PlayCdTrack(-1, 1), 0);
}

}  // namespace
