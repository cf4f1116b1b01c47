/*
 * Plays no sound and reads no disc, but keeps enough state for the code under test to run its
 * normal paths. The installed backend hands out its library, the library opens devices, and their
 * buffers enter themselves in the library's list, where a test finds them and drives them with End
 * or the `lost` flag. The library must therefore outlive its buffers. The disc driver works apart
 * from this and only logs commands and returns preset errors.
 */
#include "tests/support/recording_sound.h"

#include <algorithm>
#include <memory>

using namespace platform;

namespace testing_support {

namespace {

class RecordingDevice : public SoundDevice {
public:
    RecordingDevice(RecordingSoundLibrary& library, SoundLatency latency) : m_library(library), m_latency(latency) {}
    bool SetCooperativeLevel(CWnd*) override { return true; }
    DWORD GetCaps() override { return DSCAPS_PRIMARYSTEREO | DSCAPS_PRIMARY16BIT; }
    bool SetPrimaryFormat(const PCMWAVEFORMAT&) override { return true; }
    bool GetListener(DS3DLISTENER* listener) override
    {
        *listener = DS3DLISTENER{};
        return !m_library.noListener;
    }
    std::unique_ptr<SoundBuffer> CreateBuffer(const PCMWAVEFORMAT& format, DWORD bytes, DWORD flags) override
    {
        // A null buffer is the refusal for an unplayable format or a length of zero; nothing is
        // added to the live list then.
        if (!IsPlayableFormat(format) || bytes == 0) return nullptr;
        auto buffer = std::make_unique<RecordingBuffer>(m_library.buffers, format, bytes, flags);
        buffer->latency = m_latency;
        return buffer;
    }

private:
    RecordingSoundLibrary& m_library;
    SoundLatency m_latency;
};

}  // namespace

RecordingBuffer::RecordingBuffer(std::vector<RecordingBuffer*>& live, const PCMWAVEFORMAT& format, DWORD bytes, DWORD flags)
    : format(format), size(bytes), flags(flags), m_live(live)
{
    m_live.push_back(this);
}

// The constructor entered this pointer, so the search finds it; without the removal the list would
// keep a dangling pointer.
RecordingBuffer::~RecordingBuffer() { m_live.erase(std::find(m_live.begin(), m_live.end(), this)); }

bool RecordingBuffer::Play(bool loop)
{
    playing = true;
    looping = loop;
    ++plays;
    return true;
}

DWORD RecordingBuffer::GetStatus()
{
    // Stop leaves `looping` set, so the looping bit is given only while playing. A lost buffer
    // reports that bit whether it plays or not.
    return (playing ? DWORD{DSBSTATUS_PLAYING} : 0u) | (playing && looping ? DWORD{DSBSTATUS_LOOPING} : 0u) |
           (lost ? DWORD{DSBSTATUS_BUFFERLOST} : 0u);
}

void RecordingBuffer::End()
{
    // A stopped or looping buffer has no end to reach, so the notification stays silent.
    if (!playing || looping) return;
    playing = false;
    position = 0;
    // Called last, so the callback sees a stopped buffer at position 0 and can start it again
    // without that being undone.
    if (m_onEnd) m_onEnd();
}

std::unique_ptr<SoundDevice> RecordingSoundLibrary::CreateDevice(SoundLatency wanted)
{
    // A failed opening is not counted in `devices` and leaves the last latency as it was.
    if (deviceFails) return nullptr;
    ++devices;
    latency = wanted;
    return std::make_unique<RecordingDevice>(*this, wanted);
}

// The backend replaced here is put back by the destructor, so nested objects must end in reverse
// order.
RecordingSound::RecordingSound(bool withOutput) : m_withOutput(withOutput) { m_previous = SetSoundBackend(this); }

RecordingSound::~RecordingSound() { SetSoundBackend(m_previous); }

// Logged even without an output; only the result differs. A null path is logged as "stop", without
// its flags.
BOOL RecordingSound::PlaySimple(const char* path, UINT flags)
{
    simplePlays.push_back(path ? std::string(path) + " " + std::to_string(flags) : std::string("stop"));
    return m_withOutput ? 1 : 0;
}

RecordingCdAudio::RecordingCdAudio() { m_previous = SetCdAudioDriver(this); }

RecordingCdAudio::~RecordingCdAudio() { SetCdAudioDriver(m_previous); }

MCIERROR RecordingCdAudio::Open(MCIDEVICEID* device)
{
    calls.push_back("open");
    // The id is written only on success. The other commands ignore the id they are given.
    if (!openError) *device = 7;
    return openError;
}

MCIERROR RecordingCdAudio::SetTimeFormatTmsf(MCIDEVICEID)
{
    calls.push_back("tmsf");
    return formatError;
}

// The length is filled in even when lengthError is set, so a test can give both.
MCIERROR RecordingCdAudio::GetTrackLength(MCIDEVICEID, int track, DWORD* msf)
{
    calls.push_back("length " + std::to_string(track));
    *msf = length;
    return lengthError;
}

MCIERROR RecordingCdAudio::Play(MCIDEVICEID, DWORD from, DWORD to, CWnd* notify)
{
    // Unpacks track, minute, second and frame from the lowest byte up: 0x03020103 becomes
    // "3:1:2:3".
    auto tmsf = [](DWORD p) {
        return std::to_string(p & 0xFF) + ":" + std::to_string(p >> 8 & 0xFF) + ":" + std::to_string(p >> 16 & 0xFF) + ":" +
               std::to_string(p >> 24 & 0xFF);
    };
    calls.push_back("play " + tmsf(from) + " " + tmsf(to));
    notified = notify;
    return playError;
}

MCIERROR RecordingCdAudio::Stop(MCIDEVICEID)
{
    calls.push_back("stop");
    return 0;
}

MCIERROR RecordingCdAudio::Close(MCIDEVICEID)
{
    calls.push_back("close");
    return 0;
}

}  // namespace testing_support
