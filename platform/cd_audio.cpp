/*
 * Sends each cdaudio command to one current driver, either an installed one or a folder disc made
 * on demand, and passes the driver's result back unchanged; error texts are looked up here without
 * the driver.
 */
#include "platform/cd_audio.h"

#include <algorithm>
#include <cstring>

#include "platform/cd_folder.h"
#include "platform/sound.h"

namespace platform {

namespace {

// Borrowed, not owned: nothing here deletes it, so an installed driver must outlive its last
// command or be replaced first.
CdAudioDriver* g_driver = nullptr;

CdAudioDriver& Driver()
{
    if (g_driver) return *g_driver;
    // Built by the first command that finds no installed driver, then kept, state included, across
    // later driver switches.
    static CdFolderDriver disc("cdaudio", [] { return LoadSoundLibrary(); });
    return disc;
}

}  // namespace

CdAudioDriver* SetCdAudioDriver(CdAudioDriver* driver)
{
    CdAudioDriver* previous = g_driver;
    // Nothing is closed here, so ids opened earlier go to the new driver.
    g_driver = driver;
    return previous;
}

MCIERROR mciOpenCdAudio(MCIDEVICEID* device) { return Driver().Open(device); }
MCIERROR mciSetTimeFormatTmsf(MCIDEVICEID device) { return Driver().SetTimeFormatTmsf(device); }
MCIERROR mciGetTrackLength(MCIDEVICEID device, int track, DWORD* msf) { return Driver().GetTrackLength(device, track, msf); }
MCIERROR mciPlay(MCIDEVICEID device, DWORD from, DWORD to, CWnd* notify) { return Driver().Play(device, from, to, notify); }
MCIERROR mciStop(MCIDEVICEID device) { return Driver().Stop(device); }
MCIERROR mciClose(MCIDEVICEID device) { return Driver().Close(device); }

BOOL mciGetErrorString(MCIERROR error, char* text, UINT size)
{
    const char* message;
    BOOL known = 1;
    switch (error) {
    case MCIERR_INVALID_DEVICE_ID: message = "裝置代號無效，請先開啟裝置。"; break;
    case MCIERR_HARDWARE: message = "裝置還沒準備好：找不到光碟的資料夾。"; break;
    case MCIERR_CANNOT_LOAD_DRIVER: message = "無法載入裝置的驅動程式。"; break;
    case MCIERR_OUTOFRANGE: message = "光碟上沒有這個音軌。"; break;
    case MCIERR_MUST_USE_SHAREABLE: message = "裝置已經由其他程式使用中。"; break;
    // Also reached by 0, the success value.
    default:
        message = "裝置發生不明的錯誤。";
        known = 0;
        break;
    }
    // With size 0, size - 1 would wrap around; size 5 copies at most 4 bytes and ends at text[4].
    if (size > 0) {
        const size_t length = std::min<size_t>(std::strlen(message), size - 1);
        std::memcpy(text, message, length);
        text[length] = '\0';
    }
    return known;
}

}  // namespace platform
