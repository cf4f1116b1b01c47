/*
 * Keeps a list of registered sounds and plays them through DirectSound-style buffers.
 * InitDirectSound comes first, then OpenPlayer, then RegisterWave; PlayWave loads a buffer when
 * needed, applies the entry's stored state and starts it. The entry outlives its buffer, which is
 * why sounds can be reloaded after a suspend or a lost buffer. PollWaves must run regularly, as it
 * is what notices that a sound has ended and removes finished copies. WAVE_LOADED goes together
 * with a non-null buffer, and code here relies on the flag before using the pointer.
 */
#include "base/wave_player.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/file.h"
#include "platform/wave_format.h"
#include "platform/win_types.h"

using namespace platform;

namespace {

constexpr int kCopyIdBase = 6553500;

}  // namespace

CWavePlayer::~CWavePlayer() { ClosePlayer(); }

// Returns a device only if the window accepts it and the listener can be read; otherwise the
// device is released on return.
std::unique_ptr<SoundDevice> CWavePlayer::OpenDevice(CWnd* owner, SoundLatency latency)
{
    if (!m_pLibrary) return nullptr;
    std::unique_ptr<SoundDevice> device = m_pLibrary->CreateDevice(latency);
    if (!device || !device->SetCooperativeLevel(owner)) return nullptr;
    const DWORD caps = device->GetCaps();
    PCMWAVEFORMAT format;
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = caps & DSCAPS_PRIMARYSTEREO ? 2 : 1;
    format.nSamplesPerSec = 22050;
    format.wBitsPerSample = caps & DSCAPS_PRIMARY16BIT ? 16 : 8;
    // For 16-bit stereo this gives 2 * 16 / 8 = 4 bytes a block, and 22050 * 4 = 88200 bytes a
    // second.
    format.nBlockAlign = static_cast<uint16_t>(format.nChannels * format.wBitsPerSample / 8);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    device->SetPrimaryFormat(format);  // a device that keeps its own format still plays
    DS3DLISTENER listener;
    if (!device->GetListener(&listener)) return nullptr;
    return device;
}

int CWavePlayer::InitDirectSound(CWnd* frame)
{
    m_pLibrary = LoadSoundLibrary();
    if (!m_pLibrary) return 0;
    // The tested device stays open for the player that opens next on the same window.
    m_device = OpenDevice(frame, SoundLatency::Effects);
    if (!m_device) {
        m_pLibrary = nullptr;
        return 0;
    }
    m_pOwner = frame;
    return 1;
}

int CWavePlayer::OpenPlayer(CWnd* window, const char* folder)
{
    if (!m_pLibrary) return 0;
    // The device tested by InitDirectSound is reused for the same window; another window, or a
    // missing device, gets a new one.
    if (!m_device || window != m_pOwner) {
        m_ambientDevice.reset();
        m_device = OpenDevice(window, SoundLatency::Effects);
    }
    if (!m_device) return 0;
    m_pOwner = window;
    m_device->GetListener(&m_listener);
    m_bActive = 1;
    m_bSoundEnabled = 1;
    if (folder) {
        m_folder = folder;
    } else {
        char current[1024] = "";
        GetCurrentDirectory(sizeof current, current);
        m_folder = current;
        // PathOf joins folder and file name without a separator, so the folder must end in a
        // backslash. A folder passed by the caller is used as it is.
        if (m_folder.empty() || m_folder.back() != '\\') m_folder += '\\';
    }
    return 1;
}

// Buffers go before the devices that made them. The library pointer is dropped too, so
// InitDirectSound must run again before OpenPlayer can succeed.
void CWavePlayer::ClosePlayer()
{
    RemoveAllWaves();
    m_ambientDevice.reset();
    m_device.reset();
    m_pLibrary = nullptr;
    m_bActive = 0;
    m_bResumePending = 0;
    m_pOwner = nullptr;
    m_folder.clear();
}

// Entries live in a std::list, so the returned pointer stays valid while others are added or
// removed, until its own entry is erased. The newest entry wins if an id occurs twice.
WaveEntry* CWavePlayer::Find(int id)
{
    const auto found = std::find_if(m_waves.begin(), m_waves.end(), [id](const WaveEntry& w) { return w.id == id; });
    return found == m_waves.end() ? nullptr : &*found;
}

std::string CWavePlayer::PathOf(const WaveEntry& wave) const { return m_folder + wave.fileName; }

// Fails without an owner window, or if the file can't be opened or its head isn't a wave's.
// Reading the head now reveals a bad file at registration even when the samples are loaded later.
int CWavePlayer::RegisterWave(int id, const char* fileName, int value, int threeDimensional, int loop, int loadNow)
{
    if (!m_pOwner) return 0;
    WaveEntry wave;
    wave.id = id;
    wave.value = value;
    wave.fileName = fileName;
    wave.options = static_cast<uint16_t>((threeDimensional ? WAVE_3D : 0) | (loop ? WAVE_LOOP : 0) | (loadNow ? WAVE_STATIC : 0));
    wave.parameters3d = DS3DBUFFER{sizeof(DS3DBUFFER), {0, 0, 0}, {0, 0, 0}, 360, 360, {0, 0, 1}, 0, 1.0f, 1000000000.0f, 0};
    CFile file;
    uint8_t head[kWaveHeadSize];
    WaveHead parsed;
    if (!file.Open(PathOf(wave).c_str(), CFile::modeRead) || file.Read(head, sizeof head) != sizeof head ||
        !ReadWaveHead(head, &parsed))
        return 0;
    file.Close();
    if (loadNow && !LoadBuffer(wave)) return 0;
    m_waves.push_front(std::move(wave));
    return 1;
}

// The entry is changed only once the new buffer is filled, so a failure leaves its buffer and
// flags as they were.
bool CWavePlayer::LoadBuffer(WaveEntry& wave)
{
    if (!m_device) return false;
    SoundDevice* device = m_device.get();
    if (MayStartLate(wave)) {
        if (!m_ambientDevice) m_ambientDevice = OpenDevice(m_pOwner, SoundLatency::Ambience);
        if (m_ambientDevice) device = m_ambientDevice.get();  // else it plays with the effects
    }
    PCMWAVEFORMAT format;
    std::vector<uint8_t> samples;
    if (LoadWaveFile(PathOf(wave).c_str(), &format, &samples) != WaveError::None) return false;
    // DirectSound refuses volume, pan and frequency changes on a buffer created without these
    // flags, and ApplyState makes all three.
    const DWORD flags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY |
                        (wave.options & WAVE_3D ? DWORD{DSBCAPS_CTRL3D} : 0u) | (wave.options & WAVE_STATIC ? DWORD{DSBCAPS_STATIC} : 0u);
    std::unique_ptr<SoundBuffer> buffer = device->CreateBuffer(format, static_cast<DWORD>(samples.size()), flags);
    if (!buffer || !buffer->Write(samples.data(), static_cast<DWORD>(samples.size()))) return false;
    wave.buffer = std::move(buffer);
    wave.status |= WAVE_LOADED;
    return true;
}

// Does nothing for a registered sound's id, or when the base has been removed before its copy.
void CWavePlayer::ForgetCopy(int id, int baseId)
{
    if (id <= kLastRegisteredWaveId) return;
    if (WaveEntry* base = Find(baseId); base && base->copies > 0) --base->copies;
}

int CWavePlayer::RemoveWave(int id)
{
    const auto found = std::find_if(m_waves.begin(), m_waves.end(), [id](const WaveEntry& w) { return w.id == id; });
    if (found == m_waves.end()) return 0;
    if (found->buffer) found->buffer->Stop();
    // Read before the erase, which destroys the entry.
    const int baseId = found->baseId;
    m_waves.erase(found);
    ForgetCopy(id, baseId);
    return 1;
}

void CWavePlayer::RemoveAllWaves()
{
    for (WaveEntry& wave : m_waves)
        if (wave.buffer) wave.buffer->Stop();
    m_waves.clear();
}

// A copy is a registered entry of its own, loaded at once and without 3-D. For base 1000 the first
// copy tries ids 6653510 to 6653519 and the tenth 6653600 to 6653609; base 1001 begins at 6653610,
// so the ranges of neighbouring ids don't meet. Ten ids are tried because an older copy may still
// hold one.
int CWavePlayer::MakeCopy(WaveEntry& base)
{
    if (base.copies >= kMaxWaveCopies) return 0;
    ++base.copies;
    const int first = kCopyIdBase + 100 * base.id + 10 * base.copies;
    int id = 0;
    for (int slot = 0; slot < kMaxWaveCopies && !id; ++slot)
        if (!Find(first + slot)) id = first + slot;
    const int baseId = base.id;
    if (!id || !RegisterWave(id, base.fileName.c_str(), base.value, 0, base.options & WAVE_LOOP, 1)) {
        --base.copies;  // base is still at its place: nothing was added
        return 0;
    }
    Find(id)->baseId = baseId;
    return id;
}

// Returns 1 without playing when the player is inactive or sound is off, so silence by choice
// isn't a failure. It returns 0 for an unknown id, a failed load or start, or a copy that can't be
// made, as when ten are alive.
int CWavePlayer::PlayWave(int id, int pan)
{
    if (!m_bActive || !m_bSoundEnabled) return 1;
    WaveEntry* wave = Find(id);
    if (!wave) return 0;
    if (wave->status & WAVE_PLAYING) {
        const int copy = MakeCopy(*wave);
        if (!copy) return 0;
        wave = Find(copy);
    }
    // The pan is stored even if there is no buffer yet; ApplyState passes it on once one is
    // loaded.
    SetWavePan(wave->id, pan);
    return StartWave(*wave) ? 1 : 0;
}

// Needs a loaded buffer. A new buffer knows nothing of the entry's settings, so this must run
// between loading and Play.
void CWavePlayer::ApplyState(WaveEntry& wave)
{
    SoundBuffer& buffer = *wave.buffer;
    if (wave.options & WAVE_3D) {
        buffer.Set3DParameters(wave.parameters3d);
    } else {
        buffer.SetVolume(wave.volume);
        buffer.SetPan(wave.pan);
        buffer.SetFrequency(wave.frequency);
    }
    buffer.SetCurrentPosition(wave.position);
}

bool CWavePlayer::StartWave(WaveEntry& wave)
{
    if (wave.status & WAVE_PLAYING) return true;
    if (!(wave.status & WAVE_LOADED) && !LoadBuffer(wave)) return false;
    ApplyState(wave);
    if (!wave.buffer->Play((wave.options & WAVE_LOOP) != 0)) return false;
    wave.status |= WAVE_PLAYING;
    return true;
}

int CWavePlayer::SetWavePan(int id, int pan)
{
    WaveEntry* wave = Find(id);
    if (!wave) return 0;
    // A pan of 12000, for example, is stored as 10000.
    wave->pan = std::clamp(pan, int{DSBPAN_LEFT}, int{DSBPAN_RIGHT});
    if (wave->buffer) wave->buffer->SetPan(wave->pan);
    return 1;
}

// A static sound keeps its buffer for the next play; the others release it and are loaded from the
// file again.
void CWavePlayer::StopEntry(WaveEntry& wave)
{
    wave.status &= static_cast<uint16_t>(~WAVE_PLAYING);
    if (!wave.buffer) return;
    wave.buffer->Stop();
    if (!(wave.options & WAVE_STATIC)) {
        wave.buffer.reset();
        wave.status &= static_cast<uint16_t>(~WAVE_LOADED);
    }
}

// Also clears the position that SuspendDevice may have saved, so the next play starts at the
// beginning.
void CWavePlayer::RewindEntry(WaveEntry& wave)
{
    StopEntry(wave);
    wave.volume = 0;
    wave.pan = 0;
    wave.frequency = 0;
    wave.position = 0;
}

void CWavePlayer::StopWave(int id)
{
    if (WaveEntry* wave = Find(id)) StopEntry(*wave);
}

void CWavePlayer::StopAndRewind(int id)
{
    if (WaveEntry* wave = Find(id)) RewindEntry(*wave);
}

// Stopped copies stay in the list until PollWaves removes them, so the list isn't changed during
// this loop.
void CWavePlayer::StopAll()
{
    for (WaveEntry& wave : m_waves)
        if (wave.status & WAVE_PLAYING) RewindEntry(wave);
}

int CWavePlayer::EnableSound(int on)
{
    const int previous = m_bSoundEnabled;
    if (!on) StopAll();
    m_bSoundEnabled = on;
    return previous;
}

// WAVE_PLAYING is left set, which is how ResumeDevice knows what to restart, and the position is
// saved so that it goes on from there. The buffers are released before their devices.
int CWavePlayer::SuspendDevice()
{
    if (!m_bActive) return 0;
    for (WaveEntry& wave : m_waves) {
        if (!(wave.status & WAVE_LOADED)) continue;
        wave.buffer->Stop();
        DWORD position = 0;
        if (wave.buffer->GetCurrentPosition(&position)) wave.position = position;
        wave.buffer.reset();
        wave.status = static_cast<uint16_t>((wave.status & ~WAVE_LOADED) | WAVE_SUSPENDED);
    }
    m_ambientDevice.reset();
    m_device.reset();
    m_bActive = 0;
    return 1;
}

int CWavePlayer::ResumeDevice()
{
    if (m_bActive) return 1;
    // Set before the attempt, so that PollWaves tries again on later ticks if the device can't be
    // opened yet.
    m_bResumePending = 1;
    if (!m_pOwner) return 0;
    m_device = OpenDevice(m_pOwner, SoundLatency::Effects);
    if (!m_device) return 0;
    for (WaveEntry& wave : m_waves) {
        // Sounds that had a buffer or were playing are reloaded, and static ones in any case; the
        // rest wait for their next play.
        const bool wanted = wave.status & (WAVE_SUSPENDED | WAVE_PLAYING) || wave.options & WAVE_STATIC;
        wave.status &= static_cast<uint16_t>(~WAVE_SUSPENDED);
        if (!wanted || !LoadBuffer(wave)) continue;
        ApplyState(wave);
        if (wave.status & WAVE_PLAYING) wave.buffer->Play((wave.options & WAVE_LOOP) != 0);
    }
    m_bActive = 1;
    m_bResumePending = 0;
    return 1;
}

int CWavePlayer::PollWaves()
{
    if (m_bResumePending && !ResumeDevice()) return 0;
    for (WaveEntry& wave : m_waves) {
        if (!(wave.status & WAVE_LOADED)) continue;
        const DWORD status = wave.buffer->GetStatus();
        if (status & DSBSTATUS_BUFFERLOST) {
            // Restoring brings back a buffer's memory but not its samples, so the buffer is
            // replaced by one loaded from the file. If either step fails the sound is given up.
            const bool restored = wave.buffer->Restore();
            wave.buffer.reset();
            wave.status &= static_cast<uint16_t>(~WAVE_LOADED);
            if (!restored || !LoadBuffer(wave)) {
                RewindEntry(wave);
                continue;
            }
            ApplyState(wave);
            if (wave.status & WAVE_PLAYING) wave.buffer->Play((wave.options & WAVE_LOOP) != 0);
        } else if (!(status & DSBSTATUS_PLAYING) && wave.status & WAVE_PLAYING) {
            RewindEntry(wave);
        }
    }
    // Runs after the first pass, so a copy whose end was noticed there is removed in the same
    // poll. Its ids are saved before the erase because ForgetCopy needs them to lower the base's
    // count.
    for (auto it = m_waves.begin(); it != m_waves.end();) {
        if (it->id > kLastRegisteredWaveId && !(it->status & WAVE_PLAYING)) {
            const int id = it->id, baseId = it->baseId;
            it = m_waves.erase(it);
            ForgetCopy(id, baseId);
        } else {
            ++it;
        }
    }
    return 1;
}
