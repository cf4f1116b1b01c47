// The "cdaudio" device of the media control interface: a disc of audio
// tracks opened by type, with track lengths in minutes, seconds and frames
// (75 a second), played from one position to another with a notification
// (MM_MCINOTIFY) to a window when the play ends, is stopped (aborted) or is
// superseded by another play: exactly one notification per play. Our disc is
// a folder of track files (see cd_folder.h); tests install a driver of their
// own.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

class CWnd;

namespace platform {

using MCIERROR = DWORD;
using MCIDEVICEID = UINT;

enum : UINT { MM_MCINOTIFY = 0x3B9 };
// wParam of MM_MCINOTIFY; lParam is the device id.
enum : WPARAM { MCI_NOTIFY_SUCCESSFUL = 1, MCI_NOTIFY_SUPERSEDED = 2, MCI_NOTIFY_ABORTED = 4, MCI_NOTIFY_FAILURE = 8 };

enum : MCIERROR {
    MCIERR_INVALID_DEVICE_ID = 257,
    MCIERR_HARDWARE = 262,
    MCIERR_CANNOT_LOAD_DRIVER = 266,
    MCIERR_OUTOFRANGE = 282,
    MCIERR_MUST_USE_SHAREABLE = 291,
};

// Positions in the tracks-minutes-seconds-frames format and lengths in the
// minutes-seconds-frames format.
constexpr DWORD MCI_MAKE_TMSF(int track, int minutes, int seconds, int frames)
{
    return static_cast<DWORD>(track & 0xFF) | static_cast<DWORD>(minutes & 0xFF) << 8 |
           static_cast<DWORD>(seconds & 0xFF) << 16 | static_cast<DWORD>(frames & 0xFF) << 24;
}
constexpr int MCI_TMSF_TRACK(DWORD tmsf) { return static_cast<int>(tmsf & 0xFF); }
constexpr int MCI_MSF_MINUTE(DWORD msf) { return static_cast<int>(msf & 0xFF); }
constexpr int MCI_MSF_SECOND(DWORD msf) { return static_cast<int>(msf >> 8 & 0xFF); }
constexpr int MCI_MSF_FRAME(DWORD msf) { return static_cast<int>(msf >> 16 & 0xFF); }
constexpr DWORD MCI_MAKE_MSF(int minutes, int seconds, int frames)
{
    return static_cast<DWORD>(minutes & 0xFF) | static_cast<DWORD>(seconds & 0xFF) << 8 |
           static_cast<DWORD>(frames & 0xFF) << 16;
}

// What stands behind the device: the disc's tracks and their playing.
class CdAudioDriver {
public:
    virtual ~CdAudioDriver() = default;
    virtual MCIERROR Open(MCIDEVICEID* device) = 0;
    virtual MCIERROR SetTimeFormatTmsf(MCIDEVICEID device) = 0;
    virtual MCIERROR GetTrackLength(MCIDEVICEID device, int track, DWORD* msf) = 0;
    // from and to are TMSF positions; notify may be null.
    virtual MCIERROR Play(MCIDEVICEID device, DWORD from, DWORD to, CWnd* notify) = 0;
    virtual MCIERROR Stop(MCIDEVICEID device) = 0;
    virtual MCIERROR Close(MCIDEVICEID device) = 0;
};

// Installs the driver (null restores the folder disc of the current folder)
// and returns the previous one.
CdAudioDriver* SetCdAudioDriver(CdAudioDriver* driver);

// The device's commands: 0 or an MCIERR_* error.
MCIERROR mciOpenCdAudio(MCIDEVICEID* device);
MCIERROR mciSetTimeFormatTmsf(MCIDEVICEID device);
MCIERROR mciGetTrackLength(MCIDEVICEID device, int track, DWORD* msf);
MCIERROR mciPlay(MCIDEVICEID device, DWORD from, DWORD to, CWnd* notify);
MCIERROR mciStop(MCIDEVICEID device);
MCIERROR mciClose(MCIDEVICEID device);
// The text of an error (code page 950), cut to size - 1 bytes; FALSE for an
// unknown error, which gets a general text.
BOOL mciGetErrorString(MCIERROR error, char* text, UINT size);

}  // namespace platform
