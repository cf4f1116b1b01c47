// A copy of a party as handed to callers.
#pragma once

#include <cstdint>

struct PartyRecord {
    int32_t Members[6];     // leader first; -1 where there is no member
    int32_t MemberCount;
    int32_t LockOpener;     // the roster's (the player's) settings follow
    int32_t KeysFirst;
    int32_t UseKeys;
    int32_t Formation[9];
};

static_assert(sizeof(PartyRecord) == 19 * 4);
