// The records the game object keeps of the player's life and of the world:
// the dated chronicle of the current player, the world's legends and the
// play counters of the statistics page.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

constexpr int kChronicleEntries = 200;
// Every text of both records fits in this many bytes (its saved field ends
// with a zero byte).
constexpr int kChronicleTextBytes = 63;

// The play counters, in the saved game's order.
enum PlayCounter : int {
    CounterMissionsAccepted,
    CounterMissionsAchieved,
    CounterProposalsMade,
    CounterProposalsSucceeded,
    CounterProposalsReceived,
    CounterProposalsAccepted,
    CounterMarriages,
    CounterBattles,
    CounterEscapes,
    CounterDefeats,
    CounterVictories,
    CounterCompanionsJoined,
    CounterCharactersDefeated,
    CounterMonstersDefeated,
    CounterMutualLoves,
    kPlayCounterCount,
};

// The player's chronicle: Count is the index of the last entry (-1 empty).
struct GameHistory {
    int Count = -1;
    int Kind[kChronicleEntries] = {};
    int Year[kChronicleEntries] = {};
    int Month[kChronicleEntries] = {};
    int Day[kChronicleEntries] = {};
    int Age[kChronicleEntries] = {};
    CString Text1[kChronicleEntries];  // a person's, nation's, town's or dungeon's name
    CString Text2[kChronicleEntries];  // a town's, a child's or a defeated monster's name
};

// The world's legends: Count is the index of the last entry (-1 none).
struct GameLegends {
    int Count = -1;
    int Kind[kChronicleEntries] = {};
    int Nation[kChronicleEntries] = {};
    int Reserved1[kChronicleEntries] = {};
    int Reserved2[kChronicleEntries] = {};
    int Monster[kChronicleEntries] = {};
    CString Text1[kChronicleEntries];  // the hero's name
    CString Text2[kChronicleEntries];
};
