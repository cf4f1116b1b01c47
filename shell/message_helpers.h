// The message helpers the world calls are declared with the screen.
#pragma once

#include "game/screen.h"
