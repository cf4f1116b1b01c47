#include "battle/battle.h"

int CBattle::Tick() { return 0; }
