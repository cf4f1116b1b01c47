// The table of the loot card game while it is played: who sits where, the
// cards dealt and still to deal, and the prize. Handed out as one record of
// 54 ints in this order, the winner's word left 0.
#pragma once

#include <cstdint>

struct BlackJackState {
    int32_t Players[6];      // roster indices of the seats
    int32_t PlayerCount;
    int32_t HandTotals[6];
    int32_t TableFaces[12];  // 0 face down
    int32_t DeckCards[12];   // the undealt card values 1-18
    int32_t Round;
    int32_t DealtCount;
    int32_t PrizeItem;
    int32_t Winner;          // roster index; not handed out
    int32_t FirstCards[6];   // by seat
    int32_t SecondCards[6];
    int32_t CurrentSeat;
};

static_assert(sizeof(BlackJackState) == 216, "the card game's record is 54 ints");
