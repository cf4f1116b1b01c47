/*
 * Turns score text into notes on a beat grid, and those notes into one mixed signal. ParseScore
 * reads the text line by line into parts, and PitchClass, ParseNote and ParseChord decode the
 * words. RenderScore renders each note with RenderNote or RenderDrum and adds it to the mix; times
 * stay in beats until then. Both stages share the instrument table: ParseScore rejects names that
 * are not in it, and RenderScore relies on that. One seeded noise source runs through the whole
 * rendering, so the order of parts and notes decides which random numbers each gets.
 */
#include "tools/soundgen/music.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace soundgen {

namespace {

// Takes a letter in either case and the sharps or flats after it, and leaves in used the index of
// the first character not taken. Only the first b is a letter, so "bb" is 11 - 1 = 10. Returns -1,
// with used untouched, when no note letter comes first.
int PitchClass(const std::string& name, size_t* used)
{
    static const std::map<char, int> kNames = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
    if (name.empty()) return -1;
    const auto found = kNames.find(static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
    if (found == kNames.end()) return -1;
    int pc = found->second;
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) pc += name[i] == '#' ? 1 : -1;
    *used = i;
    return (pc + 12) % 12;
}

// "f#4:2" -> the note's midi number and its length in sixteenths.
bool ParseNote(const std::string& word, int* midi, double* sixteenths)
{
    const size_t colon = word.find(':');
    if (colon == std::string::npos) return false;
    *sixteenths = std::atof(word.c_str() + colon + 1);
    // atof gives 0 for text that is no number, so this also catches a missing length, for rests
    // too.
    if (*sixteenths <= 0) return false;
    const std::string name = word.substr(0, colon);
    if (name == "r") {
        *midi = -1;
        return true;
    }
    size_t used = 0;
    const int pc = PitchClass(name, &used);
    // The octave must follow as a digit. For "f#4:2" the pitch class is 6 and used is 2, so the
    // octave is 4 and the number 12 * 5 + 6 = 66.
    if (pc < 0 || used >= name.size() || !std::isdigit(static_cast<unsigned char>(name[used]))) return false;
    *midi = 12 * (std::atoi(name.c_str() + used) + 1) + pc;
    return true;
}

// "Bm7" -> the chord's notes around the given octave.
bool ParseChord(const std::string& word, int octave, std::vector<int>* notes)
{
    size_t used = 0;
    const int root = PitchClass(word, &used);
    if (root < 0) return false;
    const std::string quality = word.substr(used);
    // Semitones above the root, lowest first. The arp code in ParseScore walks them in this order
    // and needs at least two, as its cycle is 2n - 2.
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},      {"sus4", {0, 5, 7}},  {"sus2", {0, 2, 7}},
        {"5", {0, 7, 12}},       {"aug", {0, 4, 8}},      {"add9", {0, 4, 7, 14}}, {"m9", {0, 3, 7, 14}},
    };
    const auto found = kQualities.find(quality);
    if (found == kQualities.end()) return false;
    notes->clear();
    // "Bm7" at octave 3 has root 11 and gives 59, 62, 66 and 69.
    for (const int step : found->second) notes->push_back(12 * (octave + 1) + root + step);
    return true;
}

// Attack, decay and release are in seconds, sustain is a level from 0 to 1. The table below fills
// the fields by position, so their order matters.
struct Voice {
    Wave wave;
    double attack, decay, sustain, release;
    float brightness;  // low-pass cutoff as a multiple of the note's frequency
    double detune;     // a second oscillator this many cents away (0: none)
    double vibrato;    // depth in cents
};

// RenderNote also tests for the names bell, flute, pluck and koto, so renaming one of them only
// here changes its sound.
const std::map<std::string, Voice>& Instruments()
{
    static const std::map<std::string, Voice> kInstruments = {
        {"flute", {Wave::Sine, 0.06, 0.1, 0.8, 0.12, 4, 0, 12}},
        {"lead", {Wave::Square, 0.02, 0.1, 0.6, 0.1, 5, 6, 8}},
        {"brass", {Wave::Saw, 0.05, 0.15, 0.7, 0.12, 4, 5, 5}},
        {"strings", {Wave::Saw, 0.25, 0.2, 0.8, 0.4, 3, 9, 6}},
        {"pad", {Wave::Saw, 0.6, 0.5, 0.7, 0.9, 2, 12, 0}},
        {"organ", {Wave::Triangle, 0.03, 0.05, 0.9, 0.08, 8, 3, 0}},
        {"pluck", {Wave::Saw, 0.003, 0.35, 0.0, 0.15, 6, 0, 0}},
        {"koto", {Wave::Triangle, 0.002, 0.6, 0.0, 0.3, 10, 0, 0}},
        {"bell", {Wave::Sine, 0.002, 1.2, 0.0, 0.8, 20, 0, 0}},
        {"bass", {Wave::Triangle, 0.01, 0.2, 0.7, 0.08, 6, 0, 0}},
        {"drone", {Wave::Saw, 0.8, 0.5, 0.9, 1.0, 1.5, 7, 0}},
        {"choir", {Wave::Triangle, 0.4, 0.3, 0.8, 0.6, 3, 10, 10}},
    };
    return kInstruments;
}

// One note of an instrument, its release included.
Signal RenderNote(const Voice& v, const std::string& name, int midi, double seconds, Noise& noise)
{
    const double frequency = NoteFrequency(midi);
    // The note is held for seconds and the release comes on top, so the signal outlasts the note's
    // place in the score.
    const double total = seconds + v.release;
    Signal out(static_cast<size_t>(Samples(total)));
    LowPass filter;
    double phase = noise.Uniform(0, 1), phase2 = noise.Uniform(0, 1);
    // 1200 cents make an octave: 12 cents give a ratio of 1.00696, about 3 Hz apart at 440 Hz,
    // heard as a slow beating.
    const double ratio2 = std::pow(2.0, v.detune / 1200.0);
    const bool bell = name == "bell", flute = name == "flute", plucked = name == "pluck" || name == "koto";
    float pluckCutoff = 1.3f;
    double wobble = 1.0, index = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (i % 64 == 0 && v.vibrato > 0 && t > 0.15) wobble = 1 + v.vibrato / 1731.0 * Sine(5.5 * t);  // cents, near enough
        phase += frequency * wobble / kRate;
        phase2 += frequency * ratio2 * wobble / kRate;
        if (phase >= 1) phase -= 1;
        if (phase2 >= 1) phase2 -= 1;
        float x;
        if (bell) {  // two-operator frequency modulation, brighter at the strike
            // Sine counts in cycles, so the index of 2.5 radians is divided by 2 pi: about 0.4
            // cycles at the strike.
            if (i % 64 == 0) index = 2.5 * std::exp(-3 * t) / (2 * kPi);
            x = Sine(phase + index * Sine(phase * 3.5));
        } else {
            x = Oscillator(v.wave, phase);
            if (v.detune > 0) x = 0.5f * (x + Oscillator(v.wave, phase2));
        }
        if (flute) x += 0.04f * noise.White();
        float cutoff = static_cast<float>(frequency * v.brightness);
        // The factor falls from 1.3 towards 0.3, so a pluck's cutoff goes from 7.8 to 1.8 times
        // its frequency. Holding it for 64 samples spares the filter a new coefficient at each
        // one.
        if (plucked && i % 64 == 0) pluckCutoff = static_cast<float>(std::exp(-4 * t)) + 0.3f;
        if (plucked) cutoff *= pluckCutoff;
        x = filter.Run(x, cutoff);
        out[i] = x * Envelope(t, seconds, v.attack, v.decay, v.sustain, v.release);
    }
    return out;
}

// Each length lets the exponential decay fall below five percent before the cut. A kind other than
// k, s or t sounds as a hat.
Signal RenderDrum(char kind, Noise& noise)
{
    const double seconds = kind == 'k' ? 0.35 : kind == 's' ? 0.22 : kind == 't' ? 0.3 : 0.06;
    Signal out(static_cast<size_t>(Samples(seconds)));
    LowPass low;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        float x = 0;
        switch (kind) {
        case 'k':  // a sine falling from 120 to 45 Hz
            phase += (45 + 75 * std::exp(-25 * t)) / kRate;
            x = static_cast<float>(Sine(phase) * std::exp(-9 * t));
            break;
        case 't':  // a hand drum
            phase += (180 + 80 * std::exp(-30 * t)) / kRate;
            x = static_cast<float>(Sine(phase) * std::exp(-14 * t));
            break;
        case 's':
            phase += 190.0 / kRate;
            x = static_cast<float>((0.5 * Sine(phase) + 0.8 * noise.White()) * std::exp(-18 * t));
            break;
        default: {  // hat: noise less its low part
            // The same draw must feed both terms; only then does the subtraction remove the low
            // part.
            const float n = noise.White();
            x = static_cast<float>((n - low.Run(n, 5000)) * std::exp(-60 * t));
            break;
        }
        }
        out[i] = x;
    }
    return out;
}

}  // namespace

// Adds to the score it is given, so pass a fresh one; after an error it holds what was read so
// far. The beats line must come before the parts, because chords and drum bars are laid out with
// the value known at that moment.
bool ParseScore(const std::string& text, Score* score, std::string* error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    Part* part = nullptr;
    double at = 0;  // sixteenths into the current part
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word[0] == '#') continue;  // empty, or a comment
        if (word == "tempo") {
            words >> score->tempo;
        } else if (word == "beats") {
            words >> score->beatsPerBar;
        } else if (word == "bars") {
            words >> score->bars;
        } else if (word == "seconds") {
            words >> score->seconds;
        } else if (word == "part" || word == "chords" || word == "arp" || word == "drums") {
            score->parts.emplace_back();
            // Taken anew for each part, since growing the vector may move the earlier ones.
            part = &score->parts.back();
            at = 0;
            part->drums = word == "drums";
            std::string name;
            if (word == "part") words >> name;  // the part's name, for the reader
            if (!part->drums) words >> part->instrument;
            words >> part->gain;
            if (!part->drums && !Instruments().count(part->instrument)) return fail("unknown instrument " + part->instrument);
            if (word == "chords" || word == "arp") {
                int octave = 3;
                words >> octave;
                std::string chord;
                while (words >> chord) {
                    if (chord == "|") continue;
                    std::vector<int> notes;
                    if (!ParseChord(chord, octave, &notes)) return fail("unknown chord " + chord);
                    // Each chord fills one bar, whatever bar signs stand between.
                    const double bar = score->beatsPerBar;
                    const double beat = part->passBeats;
                    if (word == "chords") {
                        for (const int midi : notes) part->notes.push_back({midi, beat, bar});
                    } else {
                        const int steps = score->beatsPerBar * 2;  // eighths, up and down the chord
                        for (int s = 0; s < steps; ++s) {
                            const int n = static_cast<int>(notes.size());
                            const int cycle = 2 * n - 2;
                            // Folds the step into an up and down walk: three notes have a cycle of
                            // 4 and give 0, 1, 2, 1, 0, 1, 2, 1 over a bar of four beats.
                            const int k = s % cycle < n ? s % cycle : cycle - s % cycle;
                            part->notes.push_back({notes[static_cast<size_t>(k)], beat + s * 0.5, 0.5});
                        }
                    }
                    part->passBeats += bar;
                }
                // A chord line is complete in itself; notes on a following line are an error until
                // a new part opens.
                part = nullptr;
            }
        } else if (part && part->drums) {
            // A bar of steps: k kick, s snare, h hat, t hand drum, . nothing.
            do {
                // Inside do-while, continue jumps to the condition and so reads the next word.
                if (word == "|") continue;
                // One word is one bar, divided evenly among its characters: eight in a bar of four
                // beats are half a beat each. The character itself is stored as the note's midi
                // value.
                const double step = 4.0 / word.size() * score->beatsPerBar / 4.0;
                for (size_t i = 0; i < word.size(); ++i)
                    if (word[i] != '.') part->notes.push_back({word[i], part->passBeats + i * step, step});
                part->passBeats += score->beatsPerBar;
            } while (words >> word);
        } else if (part) {
            do {
                if (word == "|") continue;
                int midi;
                double sixteenths;
                if (!ParseNote(word, &midi, &sixteenths)) return fail("not a note: " + word);
                // A rest adds no note but still moves the time on. Because at outlives the line, a
                // part may run over several lines, and a closing rest counts towards the length of
                // the pass.
                if (midi >= 0) part->notes.push_back({midi, at / 4, sixteenths / 4});
                at += sixteenths;
                part->passBeats = at / 4;
            } while (words >> word);
        } else {
            return fail("unknown word " + word);
        }
    }
    if (score->tempo <= 0 || score->bars <= 0 || score->beatsPerBar <= 0) return fail("tempo, beats and bars must be positive");
    return true;
}

Signal RenderScore(const Score& score, uint32_t seed)
{
    const double beatSeconds = 60.0 / score.tempo;
    // A length in seconds overrides the bars: 3 s at tempo 120 are 6 beats, while 8 bars of 4 are
    // 32 beats or 16 s.
    const double pieceBeats = score.seconds > 0 ? score.seconds / beatSeconds : score.bars * score.beatsPerBar;
    const size_t length = static_cast<size_t>(Samples(pieceBeats * beatSeconds));
    Signal mix(length, 0.0f);
    Noise noise(seed);
    for (const Part& part : score.parts) {
        // An empty part would never advance pass, and the loop below would not end.
        if (part.passBeats <= 0) continue;
        for (double pass = 0; pass < pieceBeats; pass += part.passBeats) {
            for (const Note& note : part.notes) {
                const double start = pass + note.start;
                // The last pass may overrun: in 32 beats, a part of 12 starts its third pass at 24
                // and loses its notes from beat 8 on.
                if (start >= pieceBeats) continue;
                const Signal sound = part.drums ? RenderDrum(static_cast<char>(note.midi), noise)
                                                : RenderNote(Instruments().at(part.instrument), part.instrument,
                                                             note.midi, note.length * beatSeconds * 0.95, noise);
                // Notes near the end make mix grow beyond length; both branches below bring it
                // back.
                MixInto(mix, sound, static_cast<size_t>(Samples(start * beatSeconds)), part.gain);
            }
        }
    }
    if (score.seconds > 0) {
        // Cutting first makes the peak that of the part that is kept.
        mix.resize(length);
        Normalize(mix, 0.8f);
        Fade(mix, 0.005, std::min(2.0, score.seconds / 4));
    } else {
        // The modulo also folds a tail longer than the loop itself. Normalizing must wait until
        // after this, as the overlap can raise the peak, and a fade here would break the seam.
        for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];  // the tail over the start
        mix.resize(length);
        Normalize(mix, 0.8f);
    }
    return mix;
}

}  // namespace soundgen
