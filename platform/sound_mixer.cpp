#include "platform/sound_mixer.h"

#include <QAbstractEventDispatcher>
#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace platform {

namespace {

constexpr int kMixRate = 22050;
constexpr int kEffectsBufferMs = 100;
constexpr int kMusicBufferMs = 400;
// The pace of the sink's own tick once slowed (see Output::SlowSinkTicks).
constexpr int kSinkTickMs = 1000;

float Attenuation(int32_t hundredthsOfDb)
{
    return hundredthsOfDb >= 0 ? 1.0f : static_cast<float>(std::pow(10.0, std::max(hundredthsOfDb, -10000) / 2000.0));
}

// One buffer's samples and play state. The mixer reads it on the audio
// thread; every field but onEnd is guarded by the mixer's lock.
struct Voice {
    PCMWAVEFORMAT format{};
    std::vector<uint8_t> samples;
    DWORD frames = 0;
    double position = 0;  // in frames
    DWORD frequency = 0;
    int32_t volume = 0, pan = 0;
    float left = 1, right = 1;
    bool playing = false, loop = false;
    std::atomic<unsigned> generation{0};  // counts plays, stops and ends, so a late end is known
    std::function<void()> onEnd;          // interface thread only

    void UpdateGains()
    {
        const float gain = Attenuation(volume);
        left = gain * Attenuation(pan > 0 ? -pan : 0);
        right = gain * Attenuation(pan < 0 ? pan : 0);
    }

    float Sample(DWORD frame, int channel) const
    {
        const int c = format.nChannels == 2 ? channel : 0;
        const size_t at = static_cast<size_t>(frame) * format.nBlockAlign;
        if (format.wBitsPerSample == 8) return (samples[at + c] - 128) / 128.0f;
        const uint8_t* p = &samples[at + 2 * c];
        return static_cast<int16_t>(p[0] | p[1] << 8) / 32768.0f;
    }
};

class Output;

struct MixerCore {
    std::mutex lock;
    std::vector<std::shared_ptr<Voice>> voices;  // the buffers alive
    Output* output = nullptr;
    std::atomic<bool> suspended{false};  // the output rests while nothing plays
};

// Wakes the output when a buffer starts playing.
void Wake(MixerCore& core);

// Tells the interface thread that a voice reached its end, unless it was
// played or stopped again meanwhile.
void PostEnd(const std::shared_ptr<Voice>& voice)
{
    const unsigned generation = ++voice->generation;
    std::weak_ptr<Voice> weak = voice;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, generation] {
            const std::shared_ptr<Voice> v = weak.lock();
            if (v && v->generation == generation && v->onEnd) v->onEnd();
        },
        Qt::QueuedConnection);
}

// The mix of every playing voice, in the output's format.
class Mixer {
public:
    Mixer(std::shared_ptr<MixerCore> core, const QAudioFormat& format) : m_core(std::move(core)), m_format(format) {}

    // Fills data with whole frames; returns the bytes written.
    qint64 Mix(char* data, qint64 maxSize)
    {
        const bool isFloat = m_format.sampleFormat() == QAudioFormat::Float;
        const int sampleBytes = isFloat ? 4 : 2;
        const int channels = m_format.channelCount();
        const qint64 frames = maxSize / (sampleBytes * channels);
        m_mix.assign(static_cast<size_t>(frames) * 2, 0.0f);
        bool playing = false;
        {
            std::lock_guard<std::mutex> guard(m_core->lock);
            for (const auto& voice : m_core->voices) {
                if (!voice->playing) continue;
                MixVoice(voice, frames);
                playing = true;
            }
        }
        m_silentFrames = playing ? 0 : m_silentFrames + frames;
        for (qint64 i = 0; i < frames; ++i) {
            const float l = m_mix[2 * i], r = m_mix[2 * i + 1];
            for (int c = 0; c < channels; ++c) {
                const float v = std::clamp(channels == 1 ? (l + r) / 2 : c == 0 ? l : c == 1 ? r : 0.0f, -1.0f, 1.0f);
                char* out = data + (i * channels + c) * sampleBytes;
                if (isFloat) {
                    std::memcpy(out, &v, 4);
                } else {
                    const auto sample = static_cast<int16_t>(std::lround(v * 32767));
                    std::memcpy(out, &sample, 2);
                }
            }
        }
        return frames * sampleBytes * channels;
    }

    // Nothing has played for a second.
    bool Quiet() const { return m_silentFrames > m_format.sampleRate(); }

private:
    void MixVoice(const std::shared_ptr<Voice>& voice, qint64 frames)
    {
        Voice& v = *voice;
        const double step = static_cast<double>(v.frequency ? v.frequency : v.format.nSamplesPerSec) / m_format.sampleRate();
        for (qint64 i = 0; i < frames; ++i) {
            if (v.position >= v.frames) {
                if (!v.loop) {
                    v.playing = false;
                    v.position = 0;
                    PostEnd(voice);
                    return;
                }
                v.position -= v.frames;
            }
            const auto frame = static_cast<DWORD>(v.position);
            m_mix[2 * i] += v.Sample(frame, 0) * v.left;
            m_mix[2 * i + 1] += v.Sample(frame, 1) * v.right;
            v.position += step;
        }
    }

    std::shared_ptr<MixerCore> m_core;
    QAudioFormat m_format;
    std::vector<float> m_mix;
    qint64 m_silentFrames = 0;
};

class QtSoundBuffer : public SoundBuffer {
public:
    QtSoundBuffer(std::shared_ptr<MixerCore> core, const PCMWAVEFORMAT& format, DWORD bytes) : m_core(std::move(core))
    {
        m_voice = std::make_shared<Voice>();
        m_voice->format = format;
        m_voice->samples.assign(bytes, format.wBitsPerSample == 8 ? 128 : 0);
        m_voice->frames = bytes / format.nBlockAlign;
        std::lock_guard<std::mutex> guard(m_core->lock);
        m_core->voices.push_back(m_voice);
    }

    ~QtSoundBuffer() override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        auto& voices = m_core->voices;
        voices.erase(std::find(voices.begin(), voices.end(), m_voice));
        ++m_voice->generation;
    }

    bool Write(const void* samples, DWORD bytes) override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        if (bytes > m_voice->samples.size()) return false;
        std::memcpy(m_voice->samples.data(), samples, bytes);
        return true;
    }

    bool SetVolume(int32_t volume) override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        m_voice->volume = std::clamp(volume, int32_t{DSBVOLUME_MIN}, int32_t{DSBVOLUME_MAX});
        m_voice->UpdateGains();
        return true;
    }

    bool SetPan(int32_t pan) override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        m_voice->pan = std::clamp(pan, int32_t{DSBPAN_LEFT}, int32_t{DSBPAN_RIGHT});
        m_voice->UpdateGains();
        return true;
    }

    bool SetFrequency(DWORD samplesPerSec) override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        m_voice->frequency = samplesPerSec;
        return true;
    }

    // The output is two speakers: a three-dimensional sound is heard centred.
    bool Set3DParameters(const DS3DBUFFER&) override { return true; }

    bool SetCurrentPosition(DWORD bytes) override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        m_voice->position = std::min<double>(bytes / m_voice->format.nBlockAlign, m_voice->frames);
        return true;
    }

    bool GetCurrentPosition(DWORD* bytes) override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        *bytes = static_cast<DWORD>(m_voice->position) * m_voice->format.nBlockAlign;
        return true;
    }

    bool Play(bool loop) override
    {
        {
            std::lock_guard<std::mutex> guard(m_core->lock);
            m_voice->playing = true;
            m_voice->loop = loop;
            ++m_voice->generation;
        }
        Wake(*m_core);
        return true;
    }

    bool Stop() override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        m_voice->playing = false;
        ++m_voice->generation;
        return true;
    }

    DWORD GetStatus() override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        return (m_voice->playing ? DWORD{DSBSTATUS_PLAYING} : 0u) | (m_voice->playing && m_voice->loop ? DWORD{DSBSTATUS_LOOPING} : 0u);
    }

    // Our buffers live in the program's memory and are never lost.
    bool Restore() override { return true; }

    void SetEndNotification(std::function<void()> onEnd) override { m_voice->onEnd = std::move(onEnd); }

private:
    std::shared_ptr<MixerCore> m_core;
    std::shared_ptr<Voice> m_voice;
};

// The audio output, living in the audio thread: every quarter of its buffer's
// time it tops the buffer up with the mix; after a second of silence it gives
// its stream up until a buffer plays. (A stream kept open, even paused, holds
// the sound server to the short latency of the effects' output, which has it
// ask every output for samples every 20 ms.)
class Output : public QObject {
public:
    bool Start(const QAudioDevice& device, std::shared_ptr<MixerCore> core, int bufferMs)
    {
        QAudioFormat format;
        format.setSampleRate(kMixRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) {
            const QAudioFormat preferred = device.preferredFormat();
            format.setSampleRate(preferred.sampleRate());
            format.setChannelCount(std::max(1, preferred.channelCount()));
            if (preferred.sampleFormat() == QAudioFormat::Float) format.setSampleFormat(QAudioFormat::Float);
        }
        m_core = core;
        m_mixer = std::make_unique<Mixer>(std::move(core), format);
        // The sink's backend object is made a child of m_sinkObjects, so
        // that its timers can be found.
        m_sinkObjects = std::make_unique<QObject>();
        m_sink = std::make_unique<QAudioSink>(device, format, m_sinkObjects.get());
        m_sink->setBufferSize(format.bytesForDuration(bufferMs * 1000));
        m_stream = m_sink->start();
        if (!m_stream || m_sink->error() != QAudio::NoError) return false;
        SlowSinkTicks();
        m_timer = std::make_unique<QTimer>();
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { Feed(); });
        m_timer->start(std::max(10, bufferMs / 4));
        Feed();
        return true;
    }

    void Finish()
    {
        m_timer.reset();
        if (m_sink) m_sink->stop();
        m_sink.reset();
        m_sinkObjects.reset();
        m_mixer.reset();
    }

    void Resume()
    {
        if (!m_sink || !m_timer || m_timer->isActive()) return;
        m_stream = m_sink->start();
        if (!m_stream || m_sink->error() != QAudio::NoError) {
            m_stream = nullptr;
            m_core->suspended = true;  // the next buffer played tries again
            return;
        }
        SlowSinkTicks();
        Feed();
        m_timer->start();
    }

private:
    // A sink written to, as ours is, has nothing to do at its own tick, but
    // Qt's PulseAudio sink ticks every 20 ms while it plays, whatever its
    // buffer: most of the processor time music took went to waking this
    // thread for it. Its timers are registered again at a slow pace under
    // the same ids, so the sink still stops them as usual; the output's own
    // timer does the feeding.
    void SlowSinkTicks()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
        if (!dispatcher) return;
        for (QObject* object : m_sinkObjects->children()) {
            for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object)) {
                if (timer.interval >= kSinkTickMs || !dispatcher->unregisterTimer(timer.timerId)) continue;
                dispatcher->registerTimer(timer.timerId, kSinkTickMs, Qt::VeryCoarseTimer, object);
            }
        }
    }

    void Feed()
    {
        const qint64 free = m_sink->bytesFree();
        if (free > 0) {
            m_block.resize(static_cast<size_t>(free));
            const qint64 bytes = m_mixer->Mix(m_block.data(), free);
            m_stream->write(m_block.data(), bytes);
        }
        if (m_mixer->Quiet() && !m_core->suspended.exchange(true)) {
            m_timer->stop();
            m_sink->stop();
            m_stream = nullptr;
        }
    }

    std::shared_ptr<MixerCore> m_core;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<QObject> m_sinkObjects;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    std::unique_ptr<QTimer> m_timer;
    std::vector<char> m_block;
};

void Wake(MixerCore& core)
{
    if (core.suspended.exchange(false)) QMetaObject::invokeMethod(core.output, [&core] { core.output->Resume(); }, Qt::QueuedConnection);
}

// The one audio output of the program and its thread, shared by every device.
class SharedOutput {
public:
    SharedOutput()
    {
        m_core->output = &m_output;
        m_output.moveToThread(&m_thread);
        m_thread.setObjectName("sound output");
        m_thread.start();
    }

    ~SharedOutput()
    {
        QMetaObject::invokeMethod(&m_output, [this] { m_output.Finish(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    bool Start(const QAudioDevice& device, int bufferMs)
    {
        bool started = false;
        QMetaObject::invokeMethod(&m_output, [&] { started = m_output.Start(device, m_core, bufferMs); },
                                  Qt::BlockingQueuedConnection);
        return started;
    }

    const std::shared_ptr<MixerCore>& Core() const { return m_core; }

private:
    std::shared_ptr<MixerCore> m_core = std::make_shared<MixerCore>();
    QThread m_thread;
    Output m_output;
};

class QtSoundDevice : public SoundDevice {
public:
    explicit QtSoundDevice(std::shared_ptr<SharedOutput> output) : m_output(std::move(output)) {}

    bool SetCooperativeLevel(CWnd*) override { return true; }
    DWORD GetCaps() override { return DSCAPS_PRIMARYMONO | DSCAPS_PRIMARYSTEREO | DSCAPS_PRIMARY8BIT | DSCAPS_PRIMARY16BIT; }
    // The mixer resamples every buffer to what the output plays.
    bool SetPrimaryFormat(const PCMWAVEFORMAT& format) override { return IsPlayableFormat(format); }

    bool GetListener(DS3DLISTENER* listener) override
    {
        *listener = DS3DLISTENER{sizeof(DS3DLISTENER), {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}, 1.0f, 1.0f, 1.0f};
        return true;
    }

    std::unique_ptr<SoundBuffer> CreateBuffer(const PCMWAVEFORMAT& format, DWORD bytes, DWORD) override
    {
        if (!IsPlayableFormat(format) || bytes < format.nBlockAlign) return nullptr;
        return std::make_unique<QtSoundBuffer>(m_output->Core(), format, bytes);
    }

private:
    std::shared_ptr<SharedOutput> m_output;
};

class QtSoundLibrary : public SoundLibrary {
public:
    // Devices of one latency opened while another lives share its output.
    std::unique_ptr<SoundDevice> CreateDevice(SoundLatency latency) override
    {
        const bool music = latency == SoundLatency::Music;
        std::weak_ptr<SharedOutput>& shared = music ? m_music : m_effects;
        std::shared_ptr<SharedOutput> output = shared.lock();
        if (!output) {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull()) return nullptr;
            output = std::make_shared<SharedOutput>();
            if (!output->Start(device, music ? kMusicBufferMs : kEffectsBufferMs)) return nullptr;
            shared = output;
        }
        return std::make_unique<QtSoundDevice>(output);
    }

private:
    std::weak_ptr<SharedOutput> m_effects, m_music;
};

}  // namespace

SoundLibrary* MachineSoundLibrary()
{
    if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    static QtSoundLibrary library;
    return &library;
}

}  // namespace platform
