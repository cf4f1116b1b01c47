// Scores and their rendering. A score is readable text (see scores/README.md):
// a tempo, a length in bars, parts of notes on named instruments, chords
// held or broken, and a drum pattern; every part repeats until the piece
// ends. A track is rendered as a seamless loop (what sounds past its end
// is laid over its start); a jingle is cut to its length and faded out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

struct Note {
    int midi;        // -1: rest
    double start;    // in beats
    double length;   // in beats
};

struct Part {
    std::string instrument;
    float gain = 0.3f;
    std::vector<Note> notes;  // one pass; repeated to the piece's end
    double passBeats = 0;
    bool drums = false;
};

struct Score {
    double tempo = 100;  // beats a minute
    int beatsPerBar = 4;
    int bars = 8;
    double seconds = 0;  // a jingle's length; 0 for a loop of the bars
    std::vector<Part> parts;
};

// Parses a score; on an error returns false with a message naming the line.
bool ParseScore(const std::string& text, Score* score, std::string* error);

// Renders a score: a loop of its bars, or its seconds faded out at the end.
Signal RenderScore(const Score& score, uint32_t seed);

}  // namespace soundgen
