// The equipment a character would buy. The characters' shopping tables are
// not built yet, so no item is picked.
#include "game/char_roster.h"

int CCharRoster::PickEquipment(int nation, int cls, int sex, int kind, int level) { return -1; }
