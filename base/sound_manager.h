// CSoundManager: the game's one sound object, owned by the main frame. It
// plays the effects of the effect table by string id (on the wave player, or
// one at a time by priority on the simple player where the sound library
// can't be used) and the music: tracks of the "cdaudio" disc, looping, whose
// end and stop notifications the frame passes on.
#pragma once

#include <cstdint>

#include "base/wave_player.h"
#include "platform/cd_audio.h"

class CWnd;

// What the frame does around the sound manager's error boxes.
class SoundErrorHost {
public:
    virtual ~SoundErrorHost() = default;
    virtual void BeginErrorBoxes() = 0;
    virtual void EndErrorBoxes() = 0;
};

class CSoundManager : public CWavePlayer {
public:
    // frame: receives the music's notifications; host: may be null.
    CSoundManager(CWnd* frame, SoundErrorHost* host);
    ~CSoundManager() override;

    // Opens the wave player on the frame and registers the effect table;
    // 0 when the sound library can't be used.
    int LoadEffects(CWnd* frame);
    // Plays an effect; returns its length in milliseconds on the simple
    // player, 0 on the wave player.
    int PlayEffect(int stringId, int pan);
    void StopEffects();

    int PlayCdTrack(int track, int loop);
    void StopCdMusic(int keepTrack);
    // The track playing, 0 none.
    int GetCurrentTrack() const { return m_nCurrentTrack; }
    void EnableMusic(int on);
    void ResumeMusic();
    // Every notification of the music device.
    void OnMciNotify();
    void ReportMciError(platform::MCIERROR error);

    int m_bMusicOn = 1;
    int m_bEffectsOn = 1;

protected:
    bool MayStartLate(const WaveEntry& wave) const override;

private:
    void PlayFallback(const char* path, int priority, int duration, int loop);
    void CloseDevice();

    CWnd* m_pFrame;
    SoundErrorHost* m_pHost;
    int m_nDeviceId = -1;
    int m_bLoop = 1;
    int m_nOutstandingPlays = 0;
    int m_bStopRequested = 0;
    int m_nRequestedTrack = 0;
    int m_nCurrentTrack = 0;
    uint32_t m_dwTrackStart = 0;
    int m_bFallbackPlaying = 0;
    uint32_t m_busyUntil[8] = {};
};
