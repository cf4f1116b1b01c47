/*
 * Passes effect and music requests straight to the screen object.
 */
#include "game/game_sounds.h"

#include "game/screen.h"

void PlayGameEffect(int stringId) { Screen().PlayEffect(stringId, 0); }

void StopGameMusic() { Screen().StopCdMusic(0); }
