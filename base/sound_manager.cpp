/*
 * Plays effects and CD music for the game and keeps both consistent when a device fails. Effects
 * go to the inherited wave player while m_pLibrary is set, otherwise to PlayFallback. Music runs
 * as a cycle: PlayCdTrack notes the requested track, opens the disc device when needed and counts
 * the play; OnMciNotify counts it off again and, unless a stop was asked for, replays the
 * requested track if it loops. m_bStopRequested is what tells a stopped track from one that ran
 * out.
 */
#include "base/sound_manager.h"

#include <algorithm>
#include <cstdio>

#include "base/effect_table.h"
#include "base/wait_timer.h"
#include "platform/clock.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/wait.h"
#include "platform/win_types.h"

using namespace platform;

namespace {

constexpr uint32_t kTrackChangeMinimumMs = 500;
constexpr uint32_t kTrackGapMs = 800;
constexpr uint32_t kStopPauseMs = 100;
// The effect table's priority of the ambient sounds of towns and dungeons,
// the only ones any effect may cut off.
constexpr int kAmbientPriority = 5;

// The wait happens in the destructor, as the named object goes out of scope when the function
// returns.
void Wait(uint32_t ms, bool cursor) { const CWaitTimer wait(ms, cursor, 0); }

}  // namespace

CSoundManager::CSoundManager(CWnd* frame, SoundErrorHost* host) : m_pFrame(frame), m_pHost(host) {}

CSoundManager::~CSoundManager()
{
    StopCdMusic(0);
    StopEffects();
}

// InitDirectSound has to have found the library before this is called. If the player can't open,
// clearing m_pLibrary makes PlayEffect switch to the simple player.
int CSoundManager::LoadEffects(CWnd* frame)
{
    if (!m_pLibrary) return 0;
    if (!OpenPlayer(frame, nullptr)) {
        m_pLibrary = nullptr;
        return 0;
    }
    for (const EffectEntry* row = EffectTable; row->id != 0; ++row) {
        CString path;
        if (!path.LoadString(static_cast<unsigned>(row->id))) return 0;
        // The priority is stored as the wave's value, which MayStartLate tests later. Samples
        // aren't loaded yet, but the file's head is checked, so a missing file shows up here and
        // the loop goes on.
        if (!RegisterWave(row->id, path, row->priority, 0, row->loop, 0)) {
            CString text;
            text.Format("無法追加%s-的檔案。", static_cast<const char*>(path));
            MessageBox(text, "SoundError", MB_ICONWARNING);
        }
    }
    return 1;
}

// The ambient sounds start at random anyway: a moment late is as good.
bool CSoundManager::MayStartLate(const WaveEntry& wave) const { return wave.value == kAmbientPriority; }

int CSoundManager::PlayEffect(int stringId, int pan)
{
    if (m_pLibrary) {
        if (m_bEffectsOn) PlayWave(stringId, pan);
        return 0;
    }
    const EffectEntry* row = FindEffect(stringId);
    // An id outside the table plays once at priority 4 with length 0, so it holds back no later
    // effect.
    const EffectEntry unknown{stringId, 4, 0, 0};
    if (!row) row = &unknown;
    CString path;
    if (m_bEffectsOn && path.LoadString(static_cast<unsigned>(stringId)))
        PlayFallback(path, row->priority, row->duration, row->loop);
    return row->duration;
}

// A lower number is more important: an effect is dropped while one of a smaller number is still
// within its duration. If priority 2 starts at 10000 for 1500 ms, m_busyUntil[2] is 11500;
// priority 4 is refused at 11000 but plays at 11500. Equal priorities cut each other off.
void CSoundManager::PlayFallback(const char* path, int priority, int duration, int loop)
{
    const uint32_t now = timeGetTime();
    const int p = std::clamp(priority, 0, 7);
    if (m_bFallbackPlaying) {
        for (int q = 0; q < p; ++q)
            if (static_cast<int32_t>(m_busyUntil[q] - now) > 0) return;
    }
    sndPlaySound(path, SND_ASYNC | SND_NODEFAULT | (loop ? UINT{SND_LOOP} : 0u));
    m_bFallbackPlaying = 1;
    m_busyUntil[p] = now + static_cast<uint32_t>(std::max(duration, 0));
}

void CSoundManager::StopEffects()
{
    if (m_pLibrary) {
        StopAll();
    } else if (m_bFallbackPlaying) {
        sndPlaySound(nullptr, SND_SYNC);
        // With the flag clear, the next effect skips the busy check and can start at once.
        m_bFallbackPlaying = 0;
    }
}

void CSoundManager::CloseDevice()
{
    if (m_nDeviceId == -1) return;
    mciStop(static_cast<MCIDEVICEID>(m_nDeviceId));
    mciClose(static_cast<MCIDEVICEID>(m_nDeviceId));
    m_nDeviceId = -1;
}

// Returns 1 also when music is off or the track is already playing, 0 for track 0 or -1 and after
// a device error.
int CSoundManager::PlayCdTrack(int track, int loop)
{
    if (track == 0 || track == -1) return 0;
    m_bLoop = loop;
    m_nRequestedTrack = track;
    if (m_nDeviceId == -1 && m_bMusicOn) {
        MCIDEVICEID device = 0;
        MCIERROR error = mciOpenCdAudio(&device);
        if (!error) {
            error = mciSetTimeFormatTmsf(device);
            if (error) mciClose(device);
        }
        if (error) {
            m_nDeviceId = -1;
            ReportMciError(error);
            return 0;
        }
        m_nDeviceId = static_cast<int>(device);
    }
    if (!m_bMusicOn || m_nDeviceId == -1) {
        // With music off, a looping track stays requested so that EnableMusic can start it later;
        // a track played once is forgotten.
        if (!m_bMusicOn && !loop) m_nRequestedTrack = 0;
        return 1;
    }
    const int t = track & 0xFF;
    if (t == m_nCurrentTrack) return 1;
    const auto device = static_cast<MCIDEVICEID>(m_nDeviceId);
    if (m_nOutstandingPlays > 0) {
        // This waits the full 500 ms, not the remainder: a track stopped 200 ms after its start
        // has run for about 700.
        if (timeGetTime() - m_dwTrackStart < kTrackChangeMinimumMs) Wait(kTrackChangeMinimumMs, false);
        ShowWaitCursor(true);
        mciStop(device);
        // Set before the wait, which pumps messages, so that the stop's notification isn't taken
        // for the end of a loop.
        m_bStopRequested = 1;
        Wait(kTrackGapMs, true);
        ShowWaitCursor(false);
    }
    ShowWaitCursor(true);
    DWORD length = 0;
    MCIERROR error = mciGetTrackLength(device, t, &length);
    if (!error)
        error = mciPlay(device, MCI_MAKE_TMSF(t, 0, 0, 0),
                        MCI_MAKE_TMSF(t, MCI_MSF_MINUTE(length), MCI_MSF_SECOND(length), MCI_MSF_FRAME(length)), m_pFrame);
    ShowWaitCursor(false);
    if (error) {
        CloseDevice();
        m_nCurrentTrack = t;
        ReportMciError(error);
        return 0;
    }
    m_dwTrackStart = timeGetTime();
    m_nCurrentTrack = t;
    ++m_nOutstandingPlays;
    return 1;
}

void CSoundManager::OnMciNotify()
{
    // The current track must be 0 before ResumeMusic runs, or PlayCdTrack would take the track for
    // still playing and return.
    if (m_nOutstandingPlays > 0 && --m_nOutstandingPlays == 0) m_nCurrentTrack = 0;
    if (m_bStopRequested) {
        m_bStopRequested = 0;
        if (m_nOutstandingPlays == 0 && m_bMusicOn && !m_bLoop) m_nRequestedTrack = 0;
    } else if (m_bLoop) {
        ResumeMusic();
    }
}

// With keepTrack the requested track and the count of plays survive, so the music can be resumed
// and the notification still to come is counted off. Without it both are cleared, and a late
// notification finds nothing to count.
void CSoundManager::StopCdMusic(int keepTrack)
{
    if (m_nOutstandingPlays > 0) m_bStopRequested = 1;
    if (m_nDeviceId != -1) {
        const auto device = static_cast<MCIDEVICEID>(m_nDeviceId);
        if (m_bMusicOn) {
            Wait(kStopPauseMs, false);
            mciStop(device);
            m_nCurrentTrack = 0;
        }
        Wait(kStopPauseMs, false);
        mciClose(device);
    }
    m_nDeviceId = -1;
    if (!keepTrack) {
        m_nOutstandingPlays = 0;
        m_nRequestedTrack = 0;
    }
    m_nCurrentTrack = 0;
}

void CSoundManager::EnableMusic(int on)
{
    if (on == m_bMusicOn) return;
    if (on) {
        m_bMusicOn = 1;
        if (m_bLoop) {
            m_nCurrentTrack = 0;
            ResumeMusic();
        }
    } else {
        // The stop comes first because StopCdMusic sends the device its stop command only while
        // m_bMusicOn is set.
        StopCdMusic(1);
        m_bMusicOn = 0;
    }
}

void CSoundManager::ResumeMusic()
{
    if (m_nRequestedTrack) PlayCdTrack(m_nRequestedTrack, m_bLoop);
}

void CSoundManager::ReportMciError(MCIERROR error)
{
    char text[256];
    switch (error) {
    case MCIERR_HARDWARE: std::snprintf(text, sizeof text, "%s", " CD-ROM還沒準備好。"); break;
    case MCIERR_CANNOT_LOAD_DRIVER: std::snprintf(text, sizeof text, "%s", "可能是沒有設定播放CD-ROM的磁碟。"); break;
    case MCIERR_MUST_USE_SHAREABLE: std::snprintf(text, sizeof text, "%s", "在其他應用程式使用CD-ROM磁碟。"); break;
    default: mciGetErrorString(error, text, sizeof text); break;
    }
    if (m_pHost) m_pHost->BeginErrorBoxes();
    // All music state is reset before the boxes open, since a message box pumps messages and a
    // notification may arrive meanwhile. Music then stays off until EnableMusic(1).
    CloseDevice();
    m_bMusicOn = 0;
    m_bLoop = 0;
    m_bStopRequested = 1;
    m_nRequestedTrack = 0;
    m_nCurrentTrack = 0;
    m_nOutstandingPlays = 0;
    MessageBox(text, nullptr, MB_ICONWARNING);
    MessageBox("操作可能會不穩\n請重新啟動windows做正確的設定", nullptr, MB_ICONWARNING);
    if (m_pHost) m_pHost->EndErrorBoxes();
}
