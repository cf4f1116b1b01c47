#include "shell/minstrel.h"

int CMinstrel::OnTick() { return 0; }
