#include "game/game_sounds.h"

#include "base/sound_manager.h"
#include "game/game.h"
#include "shell/main_frame.h"

namespace {

CSoundManager* Sounds()
{
    CGame* game = GetGame();
    return game && game->m_pFrame ? game->m_pFrame->m_pSoundManager : nullptr;
}

}  // namespace

void PlayGameEffect(int stringId)
{
    if (CSoundManager* sounds = Sounds())
        sounds->PlayEffect(stringId, 0);
}

void StopGameMusic()
{
    if (CSoundManager* sounds = Sounds())
        sounds->StopCdMusic(0);
}
