// The machine's sound library on Qt Multimedia: one audio output fed from a
// thread of its own by a mixer of every playing buffer (any PCM format,
// resampled to the output's rate, panned and attenuated).
#pragma once

#include "platform/sound.h"

namespace platform {

// The machine's library; null when it has no audio output.
SoundLibrary* MachineSoundLibrary();

}  // namespace platform
