/*
 * Plays CD audio from the wave files of one folder and answers in MCI error codes. Open has to
 * succeed first, since the other calls check the open flag and the device id. Play gets its
 * samples through ReadTrack, turns the two positions into sample frames and gives that slice to a
 * sound buffer, or to a timer of the same length when no buffer can be filled. The end of either
 * arrives in EndPlay, which Stop, Close and a following Play also go through, so a play posts at
 * most one notification.
 */
#include "platform/cd_folder.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/file.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/sound.h"
#include "platform/wave_format.h"
#include "platform/wnd.h"

namespace platform {

namespace {

constexpr int kFramesPerSecond = 75;

// The sample frame at minutes, seconds and frames (1/75 s) into a track.
DWORD SampleAt(const PCMWAVEFORMAT& format, DWORD trackFrames, int minutes, int seconds, int frames)
{
    // Counted in 1/75 s: 1 min 2 s 15 frames is 62 * 75 + 15 = 4665, which at 44100 Hz is sample
    // 4665 * 44100 / 75 = 2743020. The 64-bit type keeps the product from overflowing, and a
    // position past the end becomes the track's end.
    const uint64_t ms75 = (static_cast<uint64_t>(minutes) * 60 + seconds) * kFramesPerSecond + frames;
    return static_cast<DWORD>(std::min<uint64_t>(ms75 * format.nSamplesPerSec / kFramesPerSecond, trackFrames));
}

}  // namespace

struct CdFolderDriver::Track {
    int number = 0;
    PCMWAVEFORMAT format;
    std::vector<uint8_t> samples;
    DWORD Frames() const { return static_cast<DWORD>(samples.size() / format.nBlockAlign); }
};

// The timer is deleted later: its own timeout may end the play.
struct CdFolderDriver::UnheardPlay {
    QTimer* timer = new QTimer;
    ~UnheardPlay()
    {
        // Stopped at once, because the timer outlives this object until its deferred deletion and
        // must not fire into the driver meanwhile.
        timer->stop();
        detail::DeleteLater(timer);
    }
};

CdFolderDriver::CdFolderDriver(std::string folder, std::function<SoundLibrary*()> library)
    : m_folder(std::move(folder)), m_library(std::move(library))
{
}

CdFolderDriver::~CdFolderDriver()
{
    if (m_open) Close(kDeviceId);
}

const CdFolderDriver::Track* CdFolderDriver::ReadTrack(int number)
{
    if (number < 1 || number > 99) return nullptr;
    // The length asked before a play and the play itself read the same track once.
    if (m_track && m_track->number == number) return m_track.get();
    // Dropped before loading, so a failed read leaves nothing kept, and a pointer from an earlier
    // call is dead from here on.
    m_track.reset();
    char name[16];
    std::snprintf(name, sizeof name, "\\TRACK%02d.WAV", number);
    auto track = std::make_unique<Track>();
    track->number = number;
    if (LoadWaveFile((m_folder + name).c_str(), &track->format, &track->samples) != WaveError::None) return nullptr;
    m_track = std::move(track);
    return m_track.get();
}

MCIERROR CdFolderDriver::Open(MCIDEVICEID* device)
{
    if (m_open) return MCIERR_MUST_USE_SHAREABLE;
    std::vector<FolderEntry> entries;
    // The listing serves as the test that the folder can be read; its entries are not looked at.
    if (!ListFolder(m_folder.c_str(), entries)) return MCIERR_HARDWARE;
    m_open = true;
    *device = kDeviceId;
    return 0;
}

MCIERROR CdFolderDriver::SetTimeFormatTmsf(MCIDEVICEID device)
{
    // There is nothing to switch, as Play takes its positions as TMSF in any case.
    return m_open && device == kDeviceId ? MCIERROR{0} : MCIERROR{MCIERR_INVALID_DEVICE_ID};
}

MCIERROR CdFolderDriver::GetTrackLength(MCIDEVICEID device, int track, DWORD* msf)
{
    if (!m_open || device != kDeviceId) return MCIERR_INVALID_DEVICE_ID;
    const Track* read = ReadTrack(track);
    if (!read) return MCIERR_OUTOFRANGE;
    // Rounded down to whole 1/75 s: 441000 samples at 44100 Hz give 750 frames, that is 10 s and 0
    // frames. Minutes are capped at 255 because MSF holds them in one byte.
    const uint64_t frames = static_cast<uint64_t>(read->Frames()) * kFramesPerSecond / read->format.nSamplesPerSec;
    const uint64_t seconds = frames / kFramesPerSecond;
    *msf = MCI_MAKE_MSF(static_cast<int>(std::min<uint64_t>(seconds / 60, 255)), static_cast<int>(seconds % 60),
                        static_cast<int>(frames % kFramesPerSecond));
    return 0;
}

MCIERROR CdFolderDriver::Play(MCIDEVICEID device, DWORD from, DWORD to, CWnd* notify)
{
    if (!m_open || device != kDeviceId) return MCIERR_INVALID_DEVICE_ID;
    const int track = MCI_TMSF_TRACK(from);
    const Track* found = ReadTrack(track);
    if (!found) return MCIERR_OUTOFRANGE;
    const Track& read = *found;
    // Positions are tracks, minutes, seconds and frames: from's bytes 1-3
    // and to's bytes 1-3 when to lies in the same track.
    const DWORD first = SampleAt(read.format, read.Frames(), from >> 8 & 0xFF, from >> 16 & 0xFF, from >> 24 & 0xFF);
    // A play stays within the track of from. When to names another track, this one plays to its
    // end and the following ones are not started.
    const DWORD last = MCI_TMSF_TRACK(to) == track
                           ? SampleAt(read.format, read.Frames(), to >> 8 & 0xFF, to >> 16 & 0xFF, to >> 24 & 0xFF)
                           : read.Frames();
    // Refused before EndPlay, so a bad range leaves the play under way untouched.
    if (last <= first) return MCIERR_OUTOFRANGE;

    // Must come before m_notify is replaced, so that the earlier play's own window hears it was
    // superseded.
    EndPlay(MCI_NOTIFY_SUPERSEDED);
    m_notify = notify ? notify->GetSafeHwnd() : nullptr;
    m_playing = true;
    const auto onEnd = [this] { EndPlay(MCI_NOTIFY_SUCCESSFUL); };
    // The output is kept until Close; while there is none, each play asks the library again.
    if (!m_device) {
        if (SoundLibrary* library = m_library()) m_device = library->CreateDevice(SoundLatency::Music);
    }
    if (m_device) {
        const uint16_t block = read.format.nBlockAlign;
        m_buffer = m_device->CreateBuffer(read.format, (last - first) * block, 0);
        if (m_buffer && m_buffer->Write(read.samples.data() + static_cast<size_t>(first) * block, (last - first) * block)) {
            m_buffer->SetEndNotification(onEnd);
            m_buffer->Play(false);
            // read refers into m_track, so nothing may use it after this reset.
            m_track.reset();  // the buffer holds the samples now
            return 0;
        }
        m_buffer.reset();
    }
    m_unheard = std::make_unique<UnheardPlay>();
    m_unheard->timer->setSingleShot(true);
    QObject::connect(m_unheard->timer, &QTimer::timeout, onEnd);
    // 88200 sample frames at 44100 Hz last 2000 ms.
    m_unheard->timer->start(static_cast<int>(static_cast<uint64_t>(last - first) * 1000 / read.format.nSamplesPerSec));
    // Unheard, the track stays read: music played over and over is not read again.
    return 0;
}

void CdFolderDriver::EndPlay(WPARAM code)
{
    if (!m_playing) return;
    // Cleared first, so a second end of the same play finds nothing to do.
    m_playing = false;
    if (m_buffer) m_buffer->Stop();
    m_buffer.reset();
    m_unheard.reset();
    // Posted rather than sent, so the window's handler does not run inside this call.
    if (m_notify) PostMessage(m_notify, MM_MCINOTIFY, code, kDeviceId);
    m_notify = nullptr;
}

MCIERROR CdFolderDriver::Stop(MCIDEVICEID device)
{
    if (!m_open || device != kDeviceId) return MCIERR_INVALID_DEVICE_ID;
    // On an idle device this does nothing and Stop still succeeds.
    EndPlay(MCI_NOTIFY_ABORTED);
    return 0;
}

MCIERROR CdFolderDriver::Close(MCIDEVICEID device)
{
    if (!m_open || device != kDeviceId) return MCIERR_INVALID_DEVICE_ID;
    EndPlay(MCI_NOTIFY_ABORTED);
    // EndPlay has released the buffer by now, so the device goes after what was made from it.
    m_device.reset();
    m_track.reset();
    m_open = false;
    return 0;
}

}  // namespace platform
