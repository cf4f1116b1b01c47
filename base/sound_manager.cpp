#include "base/sound_manager.h"

CSoundManager::CSoundManager(CWnd*) {}

CSoundManager::~CSoundManager()
{
    StopCdMusic(0);
    StopEffects();
}

int CSoundManager::LoadEffects(CWnd*) { return 0; }

int CSoundManager::PlayEffect(int, int) { return 0; }

void CSoundManager::StopEffects() {}

int CSoundManager::PlayCdTrack(int, int) { return 0; }

void CSoundManager::StopCdMusic(int) {}

void CSoundManager::EnableMusic(int on)
{
    if (on == m_bMusicOn) return;
    if (!on) StopCdMusic(1);
    m_bMusicOn = on;
}

void CSoundManager::PollBuffers() {}
