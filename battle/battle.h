// The battle object: what the game step and the frame's mode switch read.
// Not built yet. A tick does nothing.
#pragma once

class CBattle {
public:
    // One battle step; its result is not used.
    int Tick();
    // The key that chooses the battle's CD track.
    int m_nMusicKey = 0;
};
