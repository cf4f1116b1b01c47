// Effects and music as the world's rules ask for them: through the screen,
// silent while there is no sound.
#pragma once

void PlayGameEffect(int stringId);
void StopGameMusic();
