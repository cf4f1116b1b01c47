/*
 * Turns an effect's name into samples by running the first recipe whose prefix begins the name.
 * The small generators at the top each return a signal of noise, thuds, bells or glides, and most
 * recipes layer several of them through Mix, with a gain for each. One noise source, seeded from
 * the name, is passed down through a recipe, so the order of the calls is part of the sound. A
 * digit or letter later in the name often shifts the pitch or picks a layer. The result is then
 * set to length, levelled and faded.
 */
#include "tools/soundgen/effects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace soundgen {

namespace {

// Building blocks. Each writes a signal of the given length.

Signal Whoosh(double seconds, float fromHz, float toHz, float q, Noise& noise)
{
    Signal out(static_cast<size_t>(Samples(seconds)));
    BandPass filter;
    for (size_t i = 0; i < out.size(); ++i) {
        // k runs from 0 towards 1. The centre moves by equal ratios, so a sweep from 400 to 3000
        // Hz passes about 1095 Hz halfway, and both ends must be above zero. The power of 0.6
        // brings the loudest point forward to about 31% of the length.
        const float k = static_cast<float>(i) / out.size();
        const float centre = fromHz * std::pow(toHz / fromHz, k);
        const float shape = std::sin(static_cast<float>(kPi) * std::pow(k, 0.6f));
        out[i] = filter.Run(noise.White(), centre, q) * shape;
    }
    return out;
}

Signal Thump(double seconds, float hz, float click, Noise& noise)
{
    Signal out(static_cast<size_t>(Samples(seconds)));
    double phase = 0;
    LowPass low;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Phase counts cycles, not radians. The pitch starts at one and a half times hz and sinks
        // towards half of it: 110 gives 165 Hz at first and about 60 Hz after a tenth of a second.
        phase += hz * (0.5 + std::exp(-30 * t)) / kRate;
        // The body's decay is scaled by the length, so a long and a short thump are both spent by
        // their end. The click below decays in real time instead, to about 5% after 50 ms.
        const float body = static_cast<float>(Sine(phase) * std::exp(-12 * t / seconds));
        const float hit = low.Run(noise.White(), 3000) * static_cast<float>(std::exp(-60 * t)) * click;
        out[i] = body + hit;
    }
    return out;
}

// Inharmonic partials of struck metal.
Signal Clang(double seconds, float hz, float decay, Noise& noise)
{
    static const float kPartials[] = {1.0f, 2.76f, 5.40f, 8.93f, 13.3f};
    Signal out(static_cast<size_t>(Samples(seconds)));
    double phases[5] = {};
    for (double& p : phases) p = noise.Uniform(0, 1);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        float x = 0;
        for (int k = 0; k < 5; ++k) {
            phases[k] += hz * kPartials[k] / kRate;
            // Partial k starts at 1/(1+k) of the first one's strength and dies 1+k times as fast,
            // so the ring darkens as it fades. With a decay of 8 the lowest partial ends near
            // e^-8, about 0.0003, whatever the length.
            x += static_cast<float>(Sine(phases[k]) * std::exp(-decay * (1 + k) * t / seconds)) / (1 + k);
        }
        out[i] = x + (t < 0.01 ? noise.White() * 0.5f : 0.0f);
    }
    return out;
}

// A bell at each of the notes, one after another.
Signal Chime(double seconds, const std::vector<int>& notes, double gap, Noise& noise)
{
    Signal out(static_cast<size_t>(Samples(seconds)), 0.0f);
    for (size_t n = 0; n < notes.size(); ++n) {
        const double hz = NoteFrequency(notes[n]);
        const double start = n * gap;
        // Each note rings on to the end of the signal, so notes overlap, and one that would start
        // at or after the end is dropped with all that follow. At a gap of 0.07 s, a chime of 0.2
        // s plays three notes at most.
        if (start >= seconds) break;
        Signal note(static_cast<size_t>(Samples(seconds - start)));
        double phase = noise.Uniform(0, 1);
        for (size_t i = 0; i < note.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            phase += hz / kRate;
            // Frequency modulation colours the strike: the index starts at 2 radians and dies
            // away, leaving a purer tone. Dividing by 2 pi turns it into cycles, the unit of
            // phase.
            const double index = 2 * std::exp(-4 * t) / (2 * kPi);
            note[i] = static_cast<float>(Sine(phase + index * Sine(phase * 3.5)) *
                                         std::exp(-3 * t) * std::min(1.0, t * 500));
        }
        MixInto(out, note, static_cast<size_t>(Samples(start)), 1.0f / std::sqrt(1.0f + n));
    }
    out.resize(static_cast<size_t>(Samples(seconds)));
    return out;
}

// A tone gliding from one frequency to another, with vibrato.
Signal Glide(double seconds, double fromHz, double toHz, Wave wave, double vibratoHz, Noise& noise)
{
    Signal out(static_cast<size_t>(Samples(seconds)));
    double phase = noise.Uniform(0, 1);
    LowPass low;
    for (size_t i = 0; i < out.size(); ++i) {
        const double k = static_cast<double>(i) / out.size();
        // The vibrato sways the pitch by 2% either way; a vibratoHz of 0 leaves it steady.
        const double hz = fromHz * std::pow(toHz / fromHz, k) * (1 + 0.02 * Sine(vibratoHz * i / kRate));
        phase += hz / kRate;
        // The low-pass follows the note at four times its momentary frequency, which dulls the
        // upper overtones of saw and square waves equally at any pitch. The envelope peaks about a
        // tenth of the way in, as 0.1 to the power of 0.3 is about one half.
        out[i] = low.Run(Oscillator(wave, phase), static_cast<float>(hz * 4)) *
                 static_cast<float>(std::sin(kPi * std::pow(k, 0.3)));
    }
    return out;
}

// Random clicks and pops (fire, ice), density a second.
Signal Crackle(double seconds, double density, float brightness, Noise& noise)
{
    Signal out(static_cast<size_t>(Samples(seconds)), 0.0f);
    // The count is truncated: 60 a second over 0.5 s gives 30 pops, and a product below one gives
    // silence.
    const int count = static_cast<int>(seconds * density);
    for (int c = 0; c < count; ++c) {
        const size_t at = static_cast<size_t>(noise.Uniform(0, 1) * out.size());
        const float amp = noise.Uniform(0.2f, 1.0f);
        const int len = static_cast<int>(noise.Uniform(20, 200));
        LowPass low;
        // Pops are added to what is there, so close ones overlap. The bound on at + i cuts a pop
        // short at the end of the signal and also covers a start drawn right at the end.
        for (int i = 0; i < len && at + i < out.size(); ++i)
            out[at + i] += low.Run(noise.White(), brightness) * amp * (1 - static_cast<float>(i) / len);
    }
    return out;
}

// Low-passed noise whose loudness and colour swell slowly (sea, river, wind,
// fire's roar, thunder).
Signal Swell(double seconds, float cutoff, float cutoffSwing, double swellHz, float depth, Noise& noise)
{
    Signal out(static_cast<size_t>(Samples(seconds)));
    LowPass low, low2;
    const double phase = noise.Uniform(0, 1);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // s swings between 0 and 1 and drives both cutoff and gain, so the noise is brightest when
        // it is loudest. With cutoff 700, swing 2 and depth 0.7, the cutoff moves between 700 and
        // 2100 Hz and the gain between 0.3 and 1.
        const float s = static_cast<float>(0.5 + 0.5 * Sine((swellHz * t + phase)));
        const float c = cutoff * (1 + cutoffSwing * s);
        out[i] = low2.Run(low.Run(noise.White(), c), c) * (1 - depth + depth * s);
    }
    return out;
}

// Short upward chirps at random times, as birds sing.
Signal Birds(double seconds, float pitch, int calls, Noise& noise)
{
    Signal out(static_cast<size_t>(Samples(seconds)), 0.0f);
    for (int c = 0; c < calls; ++c) {
        // The floor of 0.05 keeps the range valid for very short lengths. A call of five chirps
        // lasts 4 * 0.08 + 0.06 = 0.38 s, so one that starts late runs past the end and is cut by
        // the last resize.
        const double start = noise.Uniform(0, static_cast<float>(std::max(0.05, seconds - 0.2)));
        const int notes = static_cast<int>(noise.Uniform(2, 6));
        for (int n = 0; n < notes; ++n) {
            const float from = pitch * noise.Uniform(0.8f, 1.3f);
            Signal chirp = Glide(0.06, from, from * noise.Uniform(1.2f, 1.8f), Wave::Sine, 0, noise);
            MixInto(out, chirp, static_cast<size_t>(Samples(start + n * 0.08)), noise.Uniform(0.4f, 1.0f));
        }
    }
    out.resize(static_cast<size_t>(Samples(seconds)));
    return out;
}

// count footsteps spread over the length.
Signal Steps(double seconds, int count, float hz, float grit, Noise& noise)
{
    Signal out(static_cast<size_t>(Samples(seconds)), 0.0f);
    for (int s = 0; s < count; ++s) {
        Signal step = Thump(0.12, hz * noise.Uniform(0.9f, 1.1f), grit, noise);
        // Starts are evenly spaced, the last one a full interval before the end: five steps in 1 s
        // fall at 0, 0.2, 0.4, 0.6 and 0.8 s.
        MixInto(out, step, static_cast<size_t>(Samples(seconds * s / count)), noise.Uniform(0.7f, 1.0f));
    }
    out.resize(static_cast<size_t>(Samples(seconds)));
    return out;
}

// Each layer starts at sample 0, so a shorter one simply ends earlier. A braced list is evaluated
// left to right, so the layers draw from the shared noise in the order written, and swapping two
// of them changes the sound.
Signal Mix(std::initializer_list<std::pair<Signal, float>> layers, double seconds)
{
    Signal out(static_cast<size_t>(Samples(seconds)), 0.0f);
    for (const auto& layer : layers) MixInto(out, layer.first, 0, layer.second);
    out.resize(static_cast<size_t>(Samples(seconds)));
    return out;
}

// Only the first digit counts, so 12 yields 1, and a name without digits gives the same 0 as one
// with a 0.
int Digit(const std::string& name)
{
    for (const char c : name)
        if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    return 0;
}

// A backward search from position 0 can match only at the very start, so the rest of the name is
// not scanned.
bool StartsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

// A spell: a shimmer of rising or falling bells over a coloured noise,
// its colours drawn from the spell's number.
Signal Magic(const std::string& name, double d, Noise& noise)
{
    // The prefix has already matched, so the offset lies within the string; atoi gives 0 when no
    // digits follow.
    const int number = std::atoi(name.c_str() + (StartsWith(name, "MGC") ? 3 : 5));
    const int school = number / 10;  // 0 fire and light, 1 water and ice, 2 wind, 3 earth, 4 spirit
    static const int kRoots[5] = {72, 76, 79, 60, 67};
    static const int kSteps[5][4] = {{0, 4, 7, 12}, {0, 3, 7, 10}, {0, 5, 7, 12}, {0, 7, 12, 19}, {0, 4, 8, 12}};
    std::vector<int> notes;
    const int root = kRoots[school % 5] + number % 10;
    // MAGIC23 has number 23, school 2 and root 79 + 3 = 82. Adding its 7 characters makes 30,
    // which divides by 3, so it falls; MGC23 makes 28 and rises.
    const bool falling = (number + name.size()) % 3 == 0;
    for (int i = 0; i < 8; ++i) {
        // The four steps are played twice, the second time an octave on. MAGIC23 falls through 94,
        // 89, 87, 82, 82, 77, 75, 70.
        const int step = kSteps[school % 5][i % 4] + 12 * (i / 4);
        notes.push_back(falling ? root + 12 - step : root + step);
    }
    // The eighth bell starts at 7/12 of the length at the latest, so Chime drops none of them.
    const double gap = std::min(0.09, d / 12);
    Signal bells = Chime(d, notes, gap, noise);
    Signal colour = school == 0   ? Swell(d, 900, 2, 3, 0.6f, noise)
                    : school == 1 ? Crackle(d, 60, 6000, noise)
                    : school == 2 ? Whoosh(d, 400, 3000, 2, noise)
                    : school == 3 ? Swell(d, 150, 1, 1.5, 0.5f, noise)
                                  : Glide(d, 220 + 20 * number, 880, Wave::Triangle, 6, noise);
    return Mix({{bells, 0.6f}, {colour, school == 1 ? 0.5f : 0.8f}}, d);
}

using Recipe = std::function<Signal(const std::string& name, double d, Noise& noise)>;

// Recipes by the name's beginning; the first that matches wins.
const std::vector<std::pair<std::string, Recipe>>& Recipes()
{
    // The table is built once, on the first call, and threads arriving together wait for that
    // build. Order matters where one prefix begins another: DEFECT must stand before DEF and
    // SEARCH before SE, or the shorter one would take the longer one's names.
    static const std::vector<std::pair<std::string, Recipe>> kRecipes = {
        {"ATTACK", [](const std::string& n, double d, Noise& r) {  // a swing, then the blow
             // The digit raises the pitch of all three layers. Odd digits get the heavier thump,
             // and the metal is heard only from 4 up; below that it is mixed at zero.
             const int k = Digit(n);
             const float from = 600 + 250 * k, to = 2500 + 400 * k;
             return Mix({{Whoosh(d * 0.7, from, to, 3, r), 1.0f},
                         {Thump(d, 90 + 20 * k, 1.0f, r), k % 2 ? 0.5f : 0.25f},
                         {Clang(d, 500 + 90 * k, 8, r), k >= 4 ? 0.3f : 0.0f}},
                        d);
         }},
        {"SLASH", [](const std::string&, double d, Noise& r) { return Whoosh(d, 3000, 900, 4, r); }},
        {"NOHIT", [](const std::string& n, double d, Noise& r) { return Whoosh(d, 500 + 300 * Digit(n), 1800, 2.5f, r); }},
        {"HIT", [](const std::string&, double d, Noise& r) { return Thump(d, 110, 1.2f, r); }},
        {"DAMAGE", [](const std::string&, double d, Noise& r) {
             return Mix({{Thump(d, 80, 1.5f, r), 1.0f}, {Glide(d, 300, 150, Wave::Saw, 8, r), 0.3f}}, d);
         }},
        {"CRITICAL", [](const std::string&, double d, Noise& r) {
             return Mix({{Thump(d, 70, 2.0f, r), 1.0f}, {Clang(d, 880, 6, r), 0.5f}, {Whoosh(d * 0.4, 4000, 800, 3, r), 0.6f}}, d);
         }},
        {"SHIBOU", [](const std::string& n, double d, Noise& r) {  // a fall and a last cry, higher for women
             // A bare SHIBOU has no seventh character; n[6] then reads the string's closing null,
             // which std::string allows, and the voice is 220 Hz.
             const bool woman = n.size() > 6 && n[6] == 'W';
             const float voice = woman ? 520.0f : n[6] == 'K' ? 380.0f : 220.0f;
             return Mix({{Glide(d * 0.8, voice, voice * 0.45, Wave::Saw, 6, r), 0.5f}, {Thump(d, 60, 1.0f, r), 0.6f}}, d);
         }},
        {"DEAD", [](const std::string&, double d, Noise& r) {  // a slow, falling knell
             return Mix({{Chime(d, {69, 65, 62, 57, 53, 50}, d / 6, r), 0.7f}, {Swell(d, 200, 1, 0.2, 0.5f, r), 0.3f}}, d);
         }},
        {"DOOR", [](const std::string&, double d, Noise& r) {  // a creak, then the latch
             return Mix({{Glide(d * 0.8, 180, 260, Wave::Saw, 23, r), 0.35f}, {Thump(d, 70, 0.8f, r), 0.4f}}, d);
         }},
        {"KEY", [](const std::string&, double d, Noise& r) {
             return Mix({{Clang(d * 0.5, 2400, 12, r), 0.6f}, {Clang(d, 3100, 10, r), 0.5f}}, d);
         }},
        {"LAMP", [](const std::string&, double d, Noise& r) {
             return Mix({{Clang(d, 2000, 20, r), 0.4f}, {Swell(d, 1200, 1, 4, 0.5f, r), 0.6f}}, d);
         }},
        {"STAIRS", [](const std::string&, double d, Noise& r) { return Steps(d, 5, 140, 0.8f, r); }},
        {"DAN_IDO", [](const std::string&, double d, Noise& r) { return Steps(d, 4, 100, 0.6f, r); }},
        {"MACHIIDO", [](const std::string&, double d, Noise& r) { return Steps(d, 4, 170, 1.0f, r); }},
        {"ASH", [](const std::string&, double d, Noise& r) { return Steps(d, 8, 150, 1.2f, r); }},
        {"TRAP", [](const std::string& n, double d, Noise& r) {  // a click, then what the trap does
             // A name without a digit counts as 0, while 3 and 5 to 9 share the last branch. Both
             // layers start together, the click being over after 50 ms.
             const int k = Digit(n);
             Signal after = k == 0   ? Whoosh(d, 2000, 600, 3, r)                  // darts
                            : k == 1 ? Swell(d, 300, 1, 2, 0.3f, r)                // gas
                            : k == 2 ? Thump(d, 60, 1.5f, r)                       // a falling stone
                            : k == 4 ? Crackle(d, 300, 5000, r)                    // sparks
                                     : Glide(d, 800, 200, Wave::Square, 10, r);  // a curse
             return Mix({{Clang(0.05, 1800, 20, r), 0.6f}, {after, 0.8f}}, d);
         }},
        {"FALL", [](const std::string&, double d, Noise& r) {
             return Mix({{Glide(d * 0.8, 1200, 300, Wave::Sine, 0, r), 0.5f}, {Thump(d, 50, 1.5f, r), 0.8f}}, d);
         }},
        {"WARP", [](const std::string&, double d, Noise& r) {
             return Mix({{Glide(d, 200, 1600, Wave::Triangle, 9, r), 0.5f}, {Whoosh(d, 300, 5000, 2, r), 0.6f}}, d);
         }},
        {"STEAL", [](const std::string&, double d, Noise& r) {
             return Mix({{Whoosh(d * 0.3, 2500, 5000, 4, r), 0.8f}, {Chime(d, {84, 91}, 0.08, r), 0.3f}}, d);
         }},
        {"SEARCH", [](const std::string&, double d, Noise& r) { return Crackle(d, 90, 2500, r); }},
        {"KOBIN", [](const std::string&, double d, Noise& r) {  // a little bottle: clink and pop
             return Mix({{Clang(d, 2600, 9, r), 0.5f}, {Thump(d * 0.3, 400, 0.5f, r), 0.5f}}, d);
         }},
        {"ITEM", [](const std::string& n, double d, Noise& r) {
             // The digit moves the whole chord up in semitones: 3 gives 75, 79, 82, 87.
             const int k = Digit(n);
             return Chime(d, {72 + k, 76 + k, 79 + k, 84 + k}, 0.07, r);
         }},
        {"USEITEM", [](const std::string&, double d, Noise& r) { return Chime(d, {79, 84}, 0.06, r); }},
        {"USEMAGIC", [](const std::string&, double d, Noise& r) {
             return Mix({{Glide(d, 400, 1600, Wave::Sine, 12, r), 0.5f}, {Chime(d, {88, 91, 96}, 0.05, r), 0.4f}}, d);
         }},
        {"SOBI", [](const std::string& n, double d, Noise& r) {  // putting on arms and armour
             return Mix({{Clang(d, Digit(n) == 1 ? 700.0f : 450.0f, 7, r), 0.6f}, {Crackle(d * 0.4, 80, 3000, r), 0.5f}}, d);
         }},
        {"POWUP", [](const std::string&, double d, Noise& r) { return Chime(d, {60, 64, 67, 72, 76, 79, 84}, d / 9, r); }},
        {"DEFECT", [](const std::string& n, double d, Noise& r) {  // an ailment takes hold
             // The last letter sets the pitch in steps of 60 Hz: A is 300 Hz, C is 420 Hz.
             const float hz = 300.0f + 60 * (n.back() - 'A');
             return Mix({{Glide(d, hz, hz * 0.6f, Wave::Square, 7, r), 0.3f}, {Swell(d, 500, 1, 5, 0.7f, r), 0.4f}}, d);
         }},
        {"DEF", [](const std::string& n, double d, Noise& r) {  // a guard or ward is raised
             const int k = Digit(n);
             return Mix({{Clang(d, 300.0f + 110 * k, 5, r), 0.5f}, {Glide(d, 200 + 50 * k, 500 + 80 * k, Wave::Triangle, 5, r), 0.4f}}, d);
         }},
        {"F_RENKA", [](const std::string&, double d, Noise& r) {  // a chain of fires
             return Mix({{Crackle(d, 220, 3000, r), 0.7f}, {Swell(d, 400, 2, 1.3, 0.6f, r), 0.9f}}, d);
         }},
        {"F_GOUKA", [](const std::string&, double d, Noise& r) {  // a great blaze
             return Mix({{Crackle(d, 400, 2500, r), 0.6f}, {Swell(d, 250, 3, 0.4, 0.4f, r), 1.0f}}, d);
         }},
        {"KORI", [](const std::string&, double d, Noise& r) {
             return Mix({{Crackle(d, 260, 7000, r), 0.7f}, {Chime(d, {96, 99, 103}, 0.1, r), 0.3f}}, d);
         }},
        {"MAGIC", Magic},
        {"MGC", Magic},
        {"NAMI", [](const std::string&, double d, Noise& r) { return Swell(d, 700, 2, 1.0 / d, 0.7f, r); }},
        {"UMI", [](const std::string&, double d, Noise& r) { return Swell(d, 500, 2.5f, 1.0 / d, 0.8f, r); }},
        {"KAWA", [](const std::string&, double d, Noise& r) {
             return Mix({{Swell(d, 1800, 0.5f, 7, 0.3f, r), 0.6f}, {Crackle(d, 160, 4000, r), 0.3f}}, d);
         }},
        {"KAZE", [](const std::string& n, double d, Noise& r) { return Swell(d, 350.0f + 150 * Digit(n), 3, 1.0 / d, 0.8f, r); }},
        {"KGORO", [](const std::string&, double d, Noise& r) {  // far thunder
             // A swell rate of 1 / d makes exactly one rise and fall over the sound, however long
             // it is.
             return Mix({{Swell(d, 90, 2, 1.0 / d, 0.9f, r), 1.0f}, {Crackle(d, 30, 400, r), 0.4f}}, d);
         }},
        {"TOBOE", [](const std::string&, double d, Noise& r) { return Glide(d, 420, 620, Wave::Triangle, 5, r); }},
        {"KAIJU", [](const std::string&, double d, Noise& r) {
             return Mix({{Glide(d, 90, 60, Wave::Saw, 13, r), 0.7f}, {Swell(d, 300, 1, 3, 0.4f, r), 0.5f}}, d);
         }},
        {"HIKARI", [](const std::string& n, double d, Noise& r) {
             const int up = Digit(n) == 2 ? 5 : 0;
             return Chime(d, {84 + up, 88 + up, 91 + up, 96 + up, 91 + up, 88 + up}, d / 7, r);
         }},
        {"TORI", [](const std::string& n, double d, Noise& r) { return Birds(d, 1800.0f + 300 * Digit(n), 2, r); }},
        {"BIRDS", [](const std::string& n, double d, Noise& r) { return Birds(d, 2600.0f + 200 * Digit(n), 5, r); }},
        {"BASHA", [](const std::string&, double d, Noise& r) {  // hooves and wheels, looping
             Signal hooves(static_cast<size_t>(Samples(d)), 0.0f);
             // Odd beats come 0.06 s late and higher, which gives an uneven gait: over 1 s they
             // fall at 0, 0.31, 0.5 and 0.81 s.
             for (int s = 0; s < 4; ++s) MixInto(hooves, Thump(0.08, 400 + 60 * (s % 2), 1.5f, r), static_cast<size_t>(Samples(d * s / 4 + (s % 2) * 0.06)), 0.6f);
             return Mix({{hooves, 1.0f}, {Crackle(d, 120, 1500, r), 0.3f}}, d);
         }},
        {"KANSEI", [](const std::string&, double d, Noise& r) {  // a cheering crowd
             Signal crowd(static_cast<size_t>(Samples(d)), 0.0f);
             for (int v = 0; v < 12; ++v) MixInto(crowd, Glide(d, r.Uniform(250, 600), r.Uniform(300, 900), Wave::Saw, r.Uniform(3, 8), r), 0, 0.1f);
             return Mix({{crowd, 1.0f}, {Swell(d, 1500, 1, 2, 0.4f, r), 0.6f}}, d);
         }},
        {"SE", [](const std::string& n, double d, Noise& r) {  // little signals
             // The whole number is read here, not just its first digit, and wrapped to one octave:
             // SE14 plays 74 and 81.
             const int k = std::atoi(n.c_str() + 2);
             return Chime(d, {72 + k % 12, 79 + k % 12}, 0.08, r);
         }},
    };
    return kRecipes;
}

}  // namespace

// When no prefix matches, *out is left untouched.
bool SynthesizeEffect(const std::string& name, double seconds, Signal* out)
{
    for (const auto& recipe : Recipes()) {
        if (!StartsWith(name, recipe.first.c_str())) continue;
        Noise noise(SeedOf(name));
        *out = recipe.second(name, seconds, noise);
        // The length is settled before the fade, so that the fade falls on the real end of the
        // sound.
        out->resize(static_cast<size_t>(Samples(seconds)), 0.0f);
        Normalize(*out, 0.7f);
        // The last argument is capped at a quarter of the length: an effect of 0.1 s gets 0.025
        // instead of 0.05.
        Fade(*out, 0.003, std::min(0.05, seconds / 4));
        return true;
    }
    return false;
}

}  // namespace soundgen
