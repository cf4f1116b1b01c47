// Sound output: the sound library a machine with an audio output offers, its
// device, and the device's sound buffers. A buffer holds PCM samples and plays
// them once or looping with its own volume, pan, frequency and position; the
// device mixes every playing buffer into the one output. The simple player
// (sndPlaySound) plays one file at a time. A machine without an audio output
// has no sound library. Tests install a backend of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/wave_format.h"
#include "platform/win_types.h"

class CWnd;

namespace platform {

// Status bits of a buffer.
enum : DWORD { DSBSTATUS_PLAYING = 0x1, DSBSTATUS_BUFFERLOST = 0x2, DSBSTATUS_LOOPING = 0x4 };
// What a buffer is made with.
enum : DWORD {
    DSBCAPS_STATIC = 0x2,
    DSBCAPS_CTRL3D = 0x10,
    DSBCAPS_CTRLFREQUENCY = 0x20,
    DSBCAPS_CTRLPAN = 0x40,
    DSBCAPS_CTRLVOLUME = 0x80,
};
// What the device's primary output can do.
enum : DWORD { DSCAPS_PRIMARYMONO = 0x1, DSCAPS_PRIMARYSTEREO = 0x2, DSCAPS_PRIMARY8BIT = 0x4, DSCAPS_PRIMARY16BIT = 0x8 };

enum : int32_t { DSBVOLUME_MIN = -10000, DSBVOLUME_MAX = 0, DSBPAN_LEFT = -10000, DSBPAN_RIGHT = 10000 };

struct D3DVECTOR {
    float x, y, z;
};

// The listener of three-dimensional sound.
struct DS3DLISTENER {
    DWORD dwSize;
    D3DVECTOR vPosition, vVelocity, vOrientFront, vOrientTop;
    float flDistanceFactor, flRolloffFactor, flDopplerFactor;
};
static_assert(sizeof(DS3DLISTENER) == 64, "listener parameters");

// A three-dimensional sound's place and cone.
struct DS3DBUFFER {
    DWORD dwSize;
    D3DVECTOR vPosition, vVelocity;
    DWORD dwInsideConeAngle, dwOutsideConeAngle;
    D3DVECTOR vConeOrientation;
    int32_t lConeOutsideVolume;
    float flMinDistance, flMaxDistance;
    DWORD dwMode;
};
static_assert(sizeof(DS3DBUFFER) == 64, "buffer parameters");

class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;
    // Copies samples into the buffer from its start; false when they don't fit.
    virtual bool Write(const void* samples, DWORD bytes) = 0;
    virtual bool SetVolume(int32_t volume) = 0;  // hundredths of a decibel, 0 full
    virtual bool SetPan(int32_t pan) = 0;        // -10000 left only .. 10000 right only
    virtual bool SetFrequency(DWORD samplesPerSec) = 0;  // 0: the buffer's own
    virtual bool Set3DParameters(const DS3DBUFFER& parameters) = 0;
    virtual bool SetCurrentPosition(DWORD bytes) = 0;
    virtual bool GetCurrentPosition(DWORD* bytes) = 0;
    virtual bool Play(bool loop) = 0;
    virtual bool Stop() = 0;
    virtual DWORD GetStatus() = 0;  // DSBSTATUS_* bits
    // Gets the memory of a lost buffer back; its samples must be written again.
    virtual bool Restore() = 0;
    // Called on the interface's thread when a play that doesn't loop has
    // reached the buffer's end (not when it is stopped).
    virtual void SetEndNotification(std::function<void()> onEnd) = 0;
};

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual bool SetCooperativeLevel(CWnd* owner) = 0;
    virtual DWORD GetCaps() = 0;  // DSCAPS_* bits
    virtual bool SetPrimaryFormat(const PCMWAVEFORMAT& format) = 0;
    // The listener of three-dimensional sound; false when the device has none.
    virtual bool GetListener(DS3DLISTENER* listener) = 0;
    // A buffer of the given size and format (DSBCAPS_* flags); null when the
    // format can't be played or the size is 0.
    virtual std::unique_ptr<SoundBuffer> CreateBuffer(const PCMWAVEFORMAT& format, DWORD bytes, DWORD flags) = 0;
};

// How soon a sound started is heard: effects at once (their output wakes
// often and rests while nothing plays); ambient sounds and music a moment
// later (each has an output that wakes seldom, and not at all while nothing
// plays on it).
enum class SoundLatency { Effects, Ambience, Music };

class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;
    // Opens the default output; null when it can't be opened.
    virtual std::unique_ptr<SoundDevice> CreateDevice(SoundLatency latency) = 0;
};

// sndPlaySound's flags.
enum : UINT { SND_SYNC = 0x0, SND_ASYNC = 0x1, SND_NODEFAULT = 0x2, SND_LOOP = 0x8 };

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual SoundLibrary* LoadLibrary() = 0;
    virtual BOOL PlaySimple(const char* path, UINT flags) = 0;
};

// Installs the backend (null restores the machine's) and returns the previous one.
SoundBackend* SetSoundBackend(SoundBackend* backend);

// The sound library; null when the machine has no audio output. Every call
// gives the same library, which lives until the program ends.
SoundLibrary* LoadSoundLibrary();
// Plays a wave file on the simple player (path relative to the current
// folder, case-insensitive), ending the sound it plays; a null path only
// stops. FALSE when the file can't be played or there is no audio output.
BOOL sndPlaySound(const char* path, UINT flags);

}  // namespace platform
