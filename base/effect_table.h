// The effect table: every sound effect by the string id whose string is its
// file, with the fallback player's priority (a smaller number wins), the
// effect's length in milliseconds and whether it loops.
#pragma once

struct EffectEntry {
    int id;
    int priority;
    int duration;  // milliseconds
    int loop;
};

// In order of registration, ended by a row with id 0.
extern const EffectEntry EffectTable[];

// The first row of the id, or null.
const EffectEntry* FindEffect(int id);
