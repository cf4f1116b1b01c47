// The disc behind the "cdaudio" device: the folder "cdaudio" of the current
// folder, with track n as the wave file "TRACKnn.WAV" (two digits, any case).
// A missing folder is a device not ready (MCIERR_HARDWARE); a missing or
// unreadable track is out of range (MCIERR_OUTOFRANGE); one device can be
// open at a time (MCIERR_MUST_USE_SHAREABLE). Tracks play on the sound
// library's output; without an audio output they play unheard and end after
// their length.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/cd_audio.h"
#include "platform/sound.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"

namespace platform {

class CdFolderDriver : public CdAudioDriver {
public:
    // folder: a program path; library: asked for the output at each play
    // (null plays unheard).
    CdFolderDriver(std::string folder, std::function<SoundLibrary*()> library);
    ~CdFolderDriver() override;

    MCIERROR Open(MCIDEVICEID* device) override;
    MCIERROR SetTimeFormatTmsf(MCIDEVICEID device) override;
    MCIERROR GetTrackLength(MCIDEVICEID device, int track, DWORD* msf) override;
    MCIERROR Play(MCIDEVICEID device, DWORD from, DWORD to, CWnd* notify) override;
    MCIERROR Stop(MCIDEVICEID device) override;
    MCIERROR Close(MCIDEVICEID device) override;

    static constexpr MCIDEVICEID kDeviceId = 1;

private:
    struct Track;  // a track's wave, kept from its last reading
    // The track numbered 1-99, or null when it is missing or unreadable.
    const Track* ReadTrack(int number);
    // Ends the play under way, notifying its window with code.
    void EndPlay(WPARAM code);

    std::string m_folder;
    std::function<SoundLibrary*()> m_library;
    bool m_open = false;
    std::unique_ptr<SoundDevice> m_device;
    std::unique_ptr<Track> m_track;
    std::unique_ptr<SoundBuffer> m_buffer;
    struct UnheardPlay;  // times the end of a play without an output
    std::unique_ptr<UnheardPlay> m_unheard;
    HWND m_notify = nullptr;
    bool m_playing = false;
};

}  // namespace platform
