/*
 * Supplies the building blocks for sounds: noise, oscillators, an envelope, filters, and the steps
 * that mix, level, fade and encode a finished signal. Oscillators and the envelope are pure
 * functions of phase or time, while Noise and the filters carry state from sample to sample, so
 * each sound needs its own filter object, fed in order.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/wave_format.h"

namespace soundgen {

// Zero would stay zero for ever, which is why the constructor replaces a zero seed.
uint32_t Noise::Next()
{
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

uint32_t SeedOf(const std::string& text)
{
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

int Samples(double seconds) { return std::max(0, static_cast<int>(std::lround(seconds * kRate))); }

// Note 69 is the A at 440 Hz; 12 more doubles it.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

float Sine(double cycles)
{
    constexpr int kSize = 4096;
    static const std::vector<float> kTable = [] {
        std::vector<float> table(kSize + 1);
        for (int i = 0; i <= kSize; ++i) table[static_cast<size_t>(i)] = static_cast<float>(std::sin(2 * kPi * i / kSize));
        return table;
    }();
    // floor also brings negative phases into range: -0.25 becomes 0.75. The table's extra last
    // entry lets i + 1 be read at i = 4095.
    const double at = (cycles - std::floor(cycles)) * kSize;
    const auto i = static_cast<size_t>(at);
    const auto f = static_cast<float>(at - static_cast<double>(i));
    return kTable[i] + f * (kTable[i + 1] - kTable[i]);
}

float Oscillator(Wave wave, double phase)
{
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return Sine(p);
    case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw: return static_cast<float>(2 * p - 1);
    }
    return 0;
}

// The level keeps following t after the release begins, so a note shorter than its attack goes on
// rising under the release's fade. Zero attack, decay or release never reaches its division.
float Envelope(double t, double length, double attack, double decay, double sustain, double release)
{
    if (t < 0) return 0;
    double level;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1 - (1 - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    if (t > length) {
        const double after = t - length;
        if (after >= release) return 0;
        level *= 1 - after / release;
    }
    return static_cast<float>(level);
}

float LowPass::Run(float x, float cutoffHz)
{
    // m_cutoff starts at -1, so the first call with a real cutoff computes the coefficient.
    if (cutoffHz != m_cutoff) {
        m_cutoff = cutoffHz;
        m_a = 1 - std::exp(-2 * static_cast<float>(kPi) * std::min(cutoffHz, kRate / 2.0f) / kRate);
    }
    m_y += m_a * (x - m_y);
    return m_y;
}

float BandPass::Run(float x, float centreHz, float q)
{
    // The cap at a sixth of the rate keeps f at or below 2 * sin(pi / 6) = 1.
    const float f = 2 * std::sin(static_cast<float>(kPi) * std::min(centreHz, kRate / 6.0f) / kRate);
    const float high = x - m_low - m_band / q;
    m_band += f * high;
    m_low += f * m_band;
    return m_band;
}

void MixInto(Signal& target, const Signal& source, size_t offset, float gain)
{
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Normalize(Signal& signal, float peak)
{
    float top = 0;
    for (const float v : signal) top = std::max(top, std::fabs(v));
    // Silence stays as it is; scaling it would divide by zero.
    if (top <= 0) return;
    for (float& v : signal) v *= peak / top;
}

void Fade(Signal& signal, double inSeconds, double outSeconds)
{
    const size_t in = std::min(signal.size(), static_cast<size_t>(Samples(inSeconds)));
    const size_t out = std::min(signal.size(), static_cast<size_t>(Samples(outSeconds)));
    // The outermost sample at each end becomes exactly 0.
    for (size_t i = 0; i < in; ++i) signal[i] *= static_cast<float>(i) / in;
    for (size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / out;
}

std::vector<uint8_t> WaveFileBytes(const Signal& signal)
{
    platform::PCMWAVEFORMAT format{platform::WAVE_FORMAT_PCM, 1, kRate, kRate * 2, 2, 16};
    const auto dataSize = static_cast<uint32_t>(signal.size() * 2);
    std::vector<uint8_t> bytes(platform::kWaveHeadSize + dataSize);
    uint8_t head[platform::kWaveHeadSize];
    platform::WriteWaveHead(format, dataSize, head);
    std::copy(head, head + platform::kWaveHeadSize, bytes.begin());
    for (size_t i = 0; i < signal.size(); ++i) {
        // Clamping comes first, so loud samples flatten instead of wrapping round. 0.5 becomes
        // 16384, stored low byte first as 00 40.
        const auto s = static_cast<int16_t>(std::lround(std::clamp(signal[i], -1.0f, 1.0f) * 32767));
        bytes[platform::kWaveHeadSize + 2 * i] = static_cast<uint8_t>(s & 0xFF);
        bytes[platform::kWaveHeadSize + 2 * i + 1] = static_cast<uint8_t>((s >> 8) & 0xFF);
    }
    return bytes;
}

}  // namespace soundgen
