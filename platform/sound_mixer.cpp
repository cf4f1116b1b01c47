#include "platform/sound_mixer.h"

#include <QAbstractEventDispatcher>
#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_mix.h"
#include "platform/wave_format.h"
#include "platform/win_types.h"

namespace platform {

namespace {

constexpr int kMixRate = 22050;
constexpr int kEffectsBufferMs = 100;
// Music and ambient sounds may start a moment late: their outputs ask for a
// latency of four seconds in all, of which the sound server keeps about two
// in the stream's queue (and the rest in its own buffer), topped up once
// half of it has played; the server then asks them for samples seldom.
constexpr int kLongBufferMs = 4000;
// After a block that ends with a sound's end, the next comes this soon, so
// that a sound started on that end (the music's next play) follows it.
constexpr int kAfterEndMs = 100;
// The pace of the sink's own tick once slowed (see Output::SlowSinkTicks):
// an hour, as good as never.
constexpr int kSinkTickMs = 3600 * 1000;

class Output;

struct MixerCore {
    std::mutex lock;
    std::vector<std::shared_ptr<SoundVoice>> voices;  // the buffers alive
    Output* output = nullptr;                         // null once the output is gone
    bool idle = true;                                 // the output waits for a buffer to play
};

// Wakes the output when a buffer starts playing; called under the core's lock.
void Wake(MixerCore& core);
// Tells the output that a playing buffer was stopped; under the core's lock.
void Interrupt(MixerCore& core);

// Tells the interface thread that a voice reached its end, unless it was
// played or stopped again meanwhile.
void PostEnd(const std::shared_ptr<SoundVoice>& voice)
{
    const unsigned generation = ++voice->generation;
    std::weak_ptr<SoundVoice> weak = voice;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, generation] {
            const std::shared_ptr<SoundVoice> v = weak.lock();
            if (v && v->generation == generation && v->onEnd) v->onEnd();
        },
        Qt::QueuedConnection);
}

class QtSoundBuffer : public SoundBuffer {
public:
    QtSoundBuffer(std::shared_ptr<MixerCore> core, const PCMWAVEFORMAT& format, DWORD bytes) : m_core(std::move(core))
    {
        m_voice = std::make_shared<SoundVoice>();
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
        if (m_voice->playing) Interrupt(*m_core);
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
        std::lock_guard<std::mutex> guard(m_core->lock);
        m_voice->playing = true;
        m_voice->loop = loop;
        ++m_voice->generation;
        Wake(*m_core);
        return true;
    }

    bool Stop() override
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        if (m_voice->playing) Interrupt(*m_core);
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
    std::shared_ptr<SoundVoice> m_voice;
};

// The audio output, living in a thread of its own. The effects' output
// tops its buffer up every quarter of the buffer's time, so that an effect
// is heard at once; after a second of silence it gives its stream up until
// a buffer plays (a stream kept open, even paused, holds the sound server to
// its short latency, which has the server ask every stream for samples every
// few milliseconds). A long output (music, ambient sounds) fills its queue
// about once a second while something plays and writes nothing while
// nothing does: its stream runs dry and the server stops asking, and the
// next sound is written at once into the empty stream. A buffer stopped
// while it plays there drops what the stream still holds, so that a stop is
// heard at once; what other buffers of that output had queued goes with it
// (a stop there is the one music track's, or all ambient sounds' at once).
class Output : public QObject {
public:
    bool Start(const QAudioDevice& device, std::shared_ptr<MixerCore> core, bool longBuffer)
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
        m_long = longBuffer;
        m_core = std::move(core);
        const MixFormat mixFormat{format.sampleRate(), format.channelCount(), format.sampleFormat() == QAudioFormat::Float};
        m_mix = std::make_unique<SoundMix>(mixFormat, SoundMix::Options{!m_long, m_long}, PostEnd);
        // The sink's backend object is made a child of m_sinkObjects, so
        // that its timers can be found.
        m_sinkObjects = std::make_unique<QObject>();
        m_sink = std::make_unique<QAudioSink>(device, format, m_sinkObjects.get());
        m_format = format;
        m_timer = std::make_unique<QTimer>();
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { Feed(); });
        if (!OpenStream()) return false;
        if (!m_long) {
            // The effects' output starts awake, as after a sound.
            {
                std::lock_guard<std::mutex> guard(m_core->lock);
                m_core->idle = false;
            }
            Feed();
        }
        return true;
    }

    void Finish()
    {
        m_timer.reset();
        if (m_sink) m_sink->stop();
        m_stream = nullptr;
        m_sink.reset();
        m_sinkObjects.reset();
        m_mix.reset();
    }

    // A buffer started playing while the output was idle.
    void Resume()
    {
        if (!m_sink || !m_timer || m_timer->isActive()) return;
        if (!m_stream && !OpenStream()) {
            std::lock_guard<std::mutex> guard(m_core->lock);
            m_core->idle = true;  // the next buffer played tries again
            return;
        }
        Feed();
    }

    // A playing buffer was stopped.
    void Drop()
    {
        if (!m_long || !m_stream) return;
        m_sink->stop();
        m_stream = nullptr;
        if (!OpenStream()) {
            m_timer->stop();
            std::lock_guard<std::mutex> guard(m_core->lock);
            m_core->idle = true;
            return;
        }
        Feed();
    }

private:
    bool OpenStream()
    {
        // The sink keeps the size the server granted; each stream asks anew.
        m_sink->setBufferSize(m_format.bytesForDuration((m_long ? kLongBufferMs : kEffectsBufferMs) * 1000));
        m_stream = m_sink->start();
        if (!m_stream || m_sink->error() != QAudio::NoError) {
            m_stream = nullptr;
            return false;
        }
        // A long output is topped up when half of what the server granted
        // has played; the effects' every quarter of what they asked for.
        const qint64 granted = m_format.durationForBytes(static_cast<qint32>(m_sink->bufferSize())) / 1000;
        m_feedMs = static_cast<int>(m_long ? std::max<qint64>(kAfterEndMs, granted / 2) : kEffectsBufferMs / 4);
        SlowSinkTicks();
        return true;
    }

    // A sink written to, as ours is, has nothing to do at its own tick, but
    // Qt's PulseAudio sink ticks every 20 ms while its stream is open,
    // whatever its buffer: most of the processor time music took went to
    // waking this thread for it, and even once a second it was a third of
    // what a quiet output cost. Its timers are registered again at a pace of
    // never under the same ids, so the sink still stops them as usual; the
    // output's own timer does the feeding.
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
        if (!m_stream) return;
        const int frameBytes = m_mix->Format().BytesPerFrame();
        const qint64 frames = m_sink->bytesFree() / frameBytes;
        SoundMix::Block block;
        bool rest = false;
        {
            std::lock_guard<std::mutex> guard(m_core->lock);
            m_block.resize(static_cast<size_t>(std::max<qint64>(frames, 0) * frameBytes));
            if (frames > 0) block = m_mix->Mix(m_core->voices, m_block.data(), frames);
            const bool playing = std::any_of(m_core->voices.begin(), m_core->voices.end(), [](const auto& v) { return v->playing; });
            // Decided under the lock, so that a buffer played meanwhile wakes the output.
            rest = !playing && (m_long ? frames > 0 : m_mix->SilentFrames() > m_mix->Format().rate);
            if (rest) m_core->idle = true;
        }
        if (block.frames > 0) m_stream->write(m_block.data(), block.frames * frameBytes);
        if (rest) {
            m_timer->stop();
            if (!m_long) {
                m_sink->stop();
                m_stream = nullptr;
            }
        } else {
            // A long output looks again soon after a sound's end.
            const int next = m_long && block.ended ? kAfterEndMs : m_feedMs;
            if (!m_timer->isActive() || m_timer->interval() != next) m_timer->start(next);
        }
    }

    bool m_long = false;
    QAudioFormat m_format;
    int m_feedMs = kEffectsBufferMs / 4;
    std::shared_ptr<MixerCore> m_core;
    std::unique_ptr<SoundMix> m_mix;
    std::unique_ptr<QObject> m_sinkObjects;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_stream = nullptr;
    std::unique_ptr<QTimer> m_timer;
    std::vector<char> m_block;
};

void Wake(MixerCore& core)
{
    if (!core.idle || !core.output) return;
    core.idle = false;
    QMetaObject::invokeMethod(core.output, [output = core.output] { output->Resume(); }, Qt::QueuedConnection);
}

void Interrupt(MixerCore& core)
{
    if (core.output) QMetaObject::invokeMethod(core.output, [output = core.output] { output->Drop(); }, Qt::QueuedConnection);
}

// One audio output and its thread, shared by every device of its latency.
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
        {
            std::lock_guard<std::mutex> guard(m_core->lock);
            m_core->output = nullptr;
        }
        QMetaObject::invokeMethod(&m_output, [this] { m_output.Finish(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    bool Start(const QAudioDevice& device, bool longBuffer)
    {
        bool started = false;
        QMetaObject::invokeMethod(&m_output, [&] { started = m_output.Start(device, m_core, longBuffer); },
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
        std::weak_ptr<SharedOutput>& shared = m_outputs[static_cast<size_t>(latency)];
        std::shared_ptr<SharedOutput> output = shared.lock();
        if (!output) {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull()) return nullptr;
            output = std::make_shared<SharedOutput>();
            if (!output->Start(device, latency != SoundLatency::Effects)) return nullptr;
            shared = output;
        }
        return std::make_unique<QtSoundDevice>(output);
    }

private:
    std::weak_ptr<SharedOutput> m_outputs[3];  // by latency
};

}  // namespace

SoundLibrary* MachineSoundLibrary()
{
    if (!QCoreApplication::instance() || QMediaDevices::defaultAudioOutput().isNull()) return nullptr;
    static QtSoundLibrary library;
    return &library;
}

}  // namespace platform
