// CDirectSoundBuffer: a looping ring of PCM bytes with the cursors of a
// real sound device. The output device's callback consumes the ring from
// the play cursor; the write cursor runs one device period ahead of it
// (what the device has already taken), and the bytes from the write cursor
// up to the play cursor are free for the caller to refill.
//
// Threads: every call may come from any one thread at a time besides the
// output's own callback thread; the cursors and the play state are guarded
// by a mutex shared with the callback. Bytes between Lock and Unlock belong
// to the caller; the callback never takes the mutex for long.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "kit/directsound/wave_format.h"

class CDirectSound;

// Results of the ring's operations.
constexpr int DS_OK = 0;
constexpr int DSERR_GENERIC = -1;
constexpr int DSERR_INVALIDCALL = -2;
constexpr int DSERR_BUFFERLOST = -3;

constexpr unsigned DSBPLAY_LOOPING = 1;

class CDirectSoundBuffer {
 public:
  CDirectSoundBuffer(CDirectSound* device, const WAVEFORMATEX& format, unsigned bytes);
  ~CDirectSoundBuffer();
  CDirectSoundBuffer(const CDirectSoundBuffer&) = delete;
  CDirectSoundBuffer& operator=(const CDirectSoundBuffer&) = delete;

  // Opens the output; false when no device opens (used by CDirectSound).
  // A buffer whose output is not open keeps its cursors still unless
  // OnOutput is called by hand (the ring's own tests).
  bool OpenOutput();

  // One region from offset, at most to the ring's end (a lock never
  // wraps). DSERR_BUFFERLOST once the output has gone away.
  int Lock(unsigned offset, unsigned bytes, void** region, unsigned* regionBytes);
  int Unlock(void* region, unsigned regionBytes);

  // DSERR_BUFFERLOST when the output has gone away and the cursors stand.
  int GetCurrentPosition(unsigned* play, unsigned* write);
  int SetCurrentPosition(unsigned offset);  // both cursors move there
  int Play(unsigned reserved, unsigned priority, unsigned flags);
  int Stop();

  // Attenuation in 1/100 dB: 0 = full, -10000 = silence.
  int SetVolume(int volume);
  int GetVolume(int* volume);

  // Reopens the output of a lost buffer, keeping its bytes and cursors.
  int Restore();
  // Marks the output as gone (device removal; tests): the ring plays on
  // unheard, its cursors moving, until Restore.
  void MarkLost();

  // The output device's callback (its own thread): the next len bytes.
  void OnOutput(std::uint8_t* stream, int len);

  unsigned GetBufferBytes() const { return static_cast<unsigned>(ring_.size()); }
  const WAVEFORMATEX& GetFormat() const { return format_; }

 private:
  void CopyFromRing(std::uint8_t* stream, unsigned len);
  void ApplyVolume(std::uint8_t* stream, unsigned len) const;
  void CloseOutput();
  bool IsLostLocked();
  std::uint8_t Silence() const { return format_.wBitsPerSample == 8 ? 0x80 : 0x00; }

  CDirectSound* device_;
  WAVEFORMATEX format_;
  std::vector<std::uint8_t> ring_;
  std::mutex mutex_;
  unsigned output_ = 0;   // SDL device id, 0 = none
  unsigned playCursor_ = 0;
  unsigned writeCursor_ = 0;
  bool playing_ = false;
  bool looping_ = false;
  bool lost_ = false;
  std::atomic<int> volume_{0};
};
