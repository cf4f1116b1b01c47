/*
 * Routes the sound calls to the installed backend, or to the machine's own when none is installed.
 * The machine's simple player loads a whole wave file into a new buffer, which takes the place of
 * the one before, and reports whether it could be started.
 */
#include "platform/sound.h"

#include <vector>

#include "platform/sound_mixer.h"
#include "platform/wave_format.h"

namespace platform {

namespace {

// The machine's simple player: one buffer on a device of its own.
class MachineBackend : public SoundBackend {
public:
    SoundLibrary* LoadLibrary() override { return MachineSoundLibrary(); }

    BOOL PlaySimple(const char* path, UINT flags) override
    {
        if (m_buffer) m_buffer->Stop();
        m_buffer.reset();
        if (!path) return 1;
        // Without an output the file is not read at all.
        if (!m_device) {
            // The device is kept for later sounds; a failure to open one isn't remembered, so the
            // next call tries again.
            SoundLibrary* library = LoadLibrary();
            if (library) m_device = library->CreateDevice(SoundLatency::Effects);
            if (!m_device) return 0;
        }
        PCMWAVEFORMAT format;
        std::vector<uint8_t> samples;
        if (LoadWaveFile(path, &format, &samples) != WaveError::None) return 0;
        m_buffer = m_device->CreateBuffer(format, static_cast<DWORD>(samples.size()), 0);
        if (!m_buffer || !m_buffer->Write(samples.data(), static_cast<DWORD>(samples.size()))) return 0;
        // SND_LOOP is the only flag looked at.
        return m_buffer->Play((flags & SND_LOOP) != 0) ? 1 : 0;
    }

private:
    // Declared before m_buffer and so destroyed after it: the buffer goes while its device still
    // exists.
    std::unique_ptr<SoundDevice> m_device;
    std::unique_ptr<SoundBuffer> m_buffer;
};

SoundBackend* g_backend = nullptr;

SoundBackend& Backend()
{
    static MachineBackend machine;
    return g_backend ? *g_backend : machine;
}

}  // namespace

SoundBackend* SetSoundBackend(SoundBackend* backend)
{
    SoundBackend* previous = g_backend;
    g_backend = backend;
    return previous;
}

SoundLibrary* LoadSoundLibrary() { return Backend().LoadLibrary(); }

BOOL sndPlaySound(const char* path, UINT flags) { return Backend().PlaySimple(path, flags); }

}  // namespace platform
