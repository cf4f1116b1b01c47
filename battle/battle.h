// The battle object: what the game step and the frame's mode switch read.
// Not built yet. A tick does nothing.
#pragma once

#include <cstdint>

class CBattle {
public:
    // Starts a battle against the 3 x 3 enemy formation (roster indices
    // below 1000, fighter or monster types from 1000, -1 empty); it runs in
    // later ticks. 0 when no battle could start.
    int StartBattle(const int32_t formation[9], int terrain, int position, int monsterSet, int kind);
    // One battle step; its result is not used.
    int Tick();
    // The key that chooses the battle's CD track.
    int m_nMusicKey = 0;
};
