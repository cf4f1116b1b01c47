// Sound doubles: a sound backend whose library (when the machine "has" an
// output) makes buffers that play nothing, keep their state for the test and
// end or get lost when the test says; the simple player's calls are logged.
// And a music disc whose commands are logged and whose answers a test sets.
// Both install themselves for their lifetime.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/cd_audio.h"
#include "platform/sound.h"
#include "platform/wave_format.h"
#include "platform/win_types.h"

namespace testing_support {

class RecordingBuffer : public platform::SoundBuffer {
public:
    RecordingBuffer(std::vector<RecordingBuffer*>& live, const platform::PCMWAVEFORMAT& format, platform::DWORD bytes, platform::DWORD flags);
    ~RecordingBuffer() override;

    bool Write(const void*, platform::DWORD bytes) override { return bytes <= size; }
    bool SetVolume(int32_t v) override { volume = v; return true; }
    bool SetPan(int32_t p) override { pan = p; return true; }
    bool SetFrequency(platform::DWORD f) override { frequency = f; return true; }
    bool Set3DParameters(const platform::DS3DBUFFER&) override { return true; }
    bool SetCurrentPosition(platform::DWORD p) override { position = p; return true; }
    bool GetCurrentPosition(platform::DWORD* p) override { *p = position; return true; }
    bool Play(bool loop) override;
    bool Stop() override { playing = false; return true; }
    platform::DWORD GetStatus() override;
    bool Restore() override { lost = false; return true; }
    void SetEndNotification(std::function<void()> onEnd) override { m_onEnd = std::move(onEnd); }

    // The play reaches the buffer's end (looping plays go on).
    void End();

    platform::PCMWAVEFORMAT format;
    platform::DWORD size, flags;
    platform::SoundLatency latency = platform::SoundLatency::Effects;  // of its device
    int32_t volume = 0, pan = 0;
    platform::DWORD frequency = 0, position = 0;
    bool playing = false, looping = false, lost = false;
    int plays = 0;

private:
    std::vector<RecordingBuffer*>& m_live;
    std::function<void()> m_onEnd;
};

class RecordingSoundLibrary : public platform::SoundLibrary {
public:
    std::unique_ptr<platform::SoundDevice> CreateDevice(platform::SoundLatency latency) override;

    bool deviceFails = false;  // the output can't be opened
    bool noListener = false;   // the device has no three-dimensional listener
    int devices = 0;           // devices opened so far
    platform::SoundLatency latency = platform::SoundLatency::Effects;  // of the last one
    std::vector<RecordingBuffer*> buffers;  // alive, oldest first
};

class RecordingSound : public platform::SoundBackend {
public:
    // withOutput false: a machine without an audio output.
    explicit RecordingSound(bool withOutput);
    ~RecordingSound() override;

    platform::SoundLibrary* LoadLibrary() override { return m_withOutput ? &library : nullptr; }
    platform::BOOL PlaySimple(const char* path, platform::UINT flags) override;

    RecordingSoundLibrary library;
    std::vector<std::string> simplePlays;  // "path flags" or "stop"

private:
    bool m_withOutput;
    platform::SoundBackend* m_previous;
};

// A disc that logs its commands ("open", "tmsf", "length 3", "play 3 0:0:0
// 3:1:2:3", "stop", "close") and answers with the errors a test sets.
class RecordingCdAudio : public platform::CdAudioDriver {
public:
    RecordingCdAudio();
    ~RecordingCdAudio() override;

    platform::MCIERROR Open(platform::MCIDEVICEID* device) override;
    platform::MCIERROR SetTimeFormatTmsf(platform::MCIDEVICEID) override;
    platform::MCIERROR GetTrackLength(platform::MCIDEVICEID, int track, platform::DWORD* msf) override;
    platform::MCIERROR Play(platform::MCIDEVICEID, platform::DWORD from, platform::DWORD to, CWnd* notify) override;
    platform::MCIERROR Stop(platform::MCIDEVICEID) override;
    platform::MCIERROR Close(platform::MCIDEVICEID) override;

    std::vector<std::string> calls;
    platform::MCIERROR openError = 0, formatError = 0, lengthError = 0, playError = 0;
    platform::DWORD length = platform::MCI_MAKE_MSF(1, 2, 3);
    CWnd* notified = nullptr;  // the window of the last play

private:
    platform::CdAudioDriver* m_previous;
};

}  // namespace testing_support
