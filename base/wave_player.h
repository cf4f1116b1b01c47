// CWavePlayer: the short sound effects. Registered RIFF/WAVE files, each with
// a sound buffer of its own, loaded at registration or when first played (and
// given up when it ends); a sound played while it plays gets a copy (up to
// ten at once); a pan per sound; finished copies and lost buffers are dealt
// with by the per-tick poll. The device can be given up (while a movie plays)
// and taken back. Sounds that may start a moment late play on a second
// device of the ambient sounds' latency, opened when the first one loads.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "platform/sound.h"

class CWnd;

// WaveEntry options.
enum : uint16_t { WAVE_3D = 0x1, WAVE_LOOP = 0x2, WAVE_STATIC = 0x4 };
// WaveEntry status.
enum : uint16_t { WAVE_PLAYING = 0x1, WAVE_SUSPENDED = 0x2, WAVE_LOADED = 0x1000 };

// A sound's id above this is a copy's.
constexpr int kLastRegisteredWaveId = 65534;
constexpr int kMaxWaveCopies = 10;

struct WaveEntry {
    int id = 0;
    int value = 0;   // given at registration; carried over to copies
    int copies = 0;  // copies alive (0-10)
    uint16_t options = 0;
    std::string fileName;  // relative to the sound folder
    uint16_t status = 0;
    std::unique_ptr<platform::SoundBuffer> buffer;
    // Play state.
    int32_t volume = 0;  // 0: full
    int32_t pan = 0;     // -10000..10000
    int32_t reserved = 0;
    uint32_t frequency = 0;  // 0: the file's own
    uint32_t position = 0;
    platform::DS3DBUFFER parameters3d{};
    int baseId = 0;  // a copy's base sound; 0 for a registered sound
};

class CWavePlayer {
public:
    CWavePlayer() = default;
    virtual ~CWavePlayer();
    CWavePlayer(const CWavePlayer&) = delete;
    CWavePlayer& operator=(const CWavePlayer&) = delete;

    // Finds the sound library and tests its device on the frame's window;
    // 0 (and no library) when there is none or it fails.
    int InitDirectSound(CWnd* frame);
    // Opens the device for the window; folder null: the current folder.
    int OpenPlayer(CWnd* window, const char* folder);
    void ClosePlayer();

    int RegisterWave(int id, const char* fileName, int value, int threeDimensional, int loop, int loadNow);
    int RemoveWave(int id);
    void RemoveAllWaves();
    int PlayWave(int id, int pan);
    int SetWavePan(int id, int pan);
    void StopWave(int id);
    void StopAndRewind(int id);
    void StopAll();
    // Returns the previous setting; off stops every sound first.
    int EnableSound(int on);
    int SuspendDevice();
    int ResumeDevice();
    // The sound library is in use (else the simple player plays the effects).
    bool HasSoundLibrary() const { return m_pLibrary != nullptr; }
    // The per-tick work: a pending resume, lost buffers, finished sounds and copies.
    int PollWaves();

protected:
    // Whether the sound may start a moment late (an ambient sound); no sound
    // of the player itself may.
    virtual bool MayStartLate(const WaveEntry&) const { return false; }

    // The library: non-null while the sound library can be used.
    platform::SoundLibrary* m_pLibrary = nullptr;

private:
    WaveEntry* Find(int id);
    std::unique_ptr<platform::SoundDevice> OpenDevice(CWnd* owner, platform::SoundLatency latency);
    std::string PathOf(const WaveEntry& wave) const;
    bool LoadBuffer(WaveEntry& wave);
    bool StartWave(WaveEntry& wave);
    void ApplyState(WaveEntry& wave);
    void StopEntry(WaveEntry& wave);
    void RewindEntry(WaveEntry& wave);
    int MakeCopy(WaveEntry& base);
    void ForgetCopy(int id, int baseId);

    CWnd* m_pOwner = nullptr;
    int m_bActive = 0;
    int m_bResumePending = 0;
    int m_bSoundEnabled = 0;
    std::string m_folder;
    std::unique_ptr<platform::SoundDevice> m_device;
    std::unique_ptr<platform::SoundDevice> m_ambientDevice;  // opened with the first sound that may start late
    platform::DS3DLISTENER m_listener{};
    std::list<WaveEntry> m_waves;  // newest first
};
