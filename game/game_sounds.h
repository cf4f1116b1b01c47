// Effects and music as the world's rules ask for them: through the main
// frame's sound manager, silent while there is none.
#pragma once

void PlayGameEffect(int stringId);
void StopGameMusic();
