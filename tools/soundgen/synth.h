// The sound generator's synthesiser: mono float signals at 22 050 samples a
// second, oscillators, envelopes, filters, a seeded noise source, and the
// 16-bit wave file they end in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

// A small deterministic generator (xorshift), the same on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next();
    float White() { return static_cast<float>(Next() >> 8) / 8388608.0f - 1.0f; }  // -1..1
    float Uniform(float low, float high) { return low + (high - low) * (static_cast<float>(Next() >> 8) / 16777216.0f); }

private:
    uint32_t m_state;
};

uint32_t SeedOf(const std::string& text);

int Samples(double seconds);
double NoteFrequency(int midi);

// sin(2 pi cycles), from a table.
float Sine(double cycles);

enum class Wave { Sine, Triangle, Square, Saw };
float Oscillator(Wave wave, double phase);  // phase in cycles

// Attack-decay-sustain-release envelope at time t of a note lasting length.
float Envelope(double t, double length, double attack, double decay, double sustain, double release);

// One-pole low-pass and a state-variable band-pass, run over a signal in place.
class LowPass {
public:
    float Run(float x, float cutoffHz);

private:
    float m_y = 0, m_cutoff = -1, m_a = 0;
};

class BandPass {
public:
    float Run(float x, float centreHz, float q);

private:
    float m_low = 0, m_band = 0;
};

// Adds source into target from sample offset on (growing target as needed).
void MixInto(Signal& target, const Signal& source, size_t offset, float gain);
// Scales the signal so that its peak is peak.
void Normalize(Signal& signal, float peak);
// Short fades at both ends, so the sound starts and ends without a click.
void Fade(Signal& signal, double inSeconds, double outSeconds);

// The canonical 16-bit mono PCM wave file of the signal.
std::vector<uint8_t> WaveFileBytes(const Signal& signal);

}  // namespace soundgen
