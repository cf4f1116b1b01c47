// CSoundManager: the game's one sound object, owned by the main frame: CD
// music by track, effects by string id, and the music and effect switches.
// Not built yet. Nothing is heard, a track is never playing and an effect
// lasts 0 ms.
#pragma once

class CWnd;

class CSoundManager {
public:
    explicit CSoundManager(CWnd* frame);
    ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // Opens the effect player on the frame and registers the effect table;
    // 0 when there is no sound device (there is none yet).
    int LoadEffects(CWnd* frame);
    // Plays an effect; the milliseconds it lasts (0: not known).
    int PlayEffect(int stringId, int pan);
    void StopEffects();
    // Plays CD track t; 0 when it can't be played (there is no CD device yet).
    int PlayCdTrack(int track, int loop);
    void StopCdMusic(int keepTrack);
    void EnableMusic(int on);
    // Polls the effect buffers; called every heartbeat tick.
    void PollBuffers();

    int m_bMusicOn = 1;
    int m_bEffectsOn = 1;
};
