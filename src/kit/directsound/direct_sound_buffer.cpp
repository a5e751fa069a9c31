// CDirectSoundBuffer: the ring and its cursors; the output is an audio
// device of the kit's SDL audio whose callback consumes the ring.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "kit/directsound/direct_sound.h"

CDirectSoundBuffer::CDirectSoundBuffer(CDirectSound* device, const WAVEFORMATEX& format, unsigned bytes)
    : device_(device), format_(format), ring_(bytes - bytes % format.nBlockAlign, Silence()) {}

CDirectSoundBuffer::~CDirectSoundBuffer() { CloseOutput(); }

bool CDirectSoundBuffer::OpenOutput() {
  if (!device_) return false;
  unsigned id = device_->OpenOutput(format_, this, nullptr);
  if (id == 0) return false;
  {
    std::lock_guard lock(mutex_);
    output_ = id;
  }
  CSdlAudio::PauseDevice(id, false);
  return true;
}

void CDirectSoundBuffer::CloseOutput() {
  unsigned id = 0;
  {
    std::lock_guard lock(mutex_);
    std::swap(id, output_);
  }
  // Closing waits for the callback, which takes the mutex: never hold it here.
  CSdlAudio::CloseDevice(id);
}

bool CDirectSoundBuffer::IsLostLocked() {
  if (!lost_ && CSdlAudio::IsDeviceStopped(output_)) lost_ = true;
  return lost_;
}

int CDirectSoundBuffer::Lock(unsigned offset, unsigned bytes, void** region, unsigned* regionBytes) {
  std::lock_guard lock(mutex_);
  if (IsLostLocked()) return DSERR_BUFFERLOST;
  if (!region || !regionBytes || offset >= ring_.size()) return DSERR_INVALIDCALL;
  *region = ring_.data() + offset;
  *regionBytes = std::min<unsigned>(bytes, static_cast<unsigned>(ring_.size()) - offset);
  return DS_OK;
}

int CDirectSoundBuffer::Unlock(void* region, unsigned regionBytes) {
  std::lock_guard lock(mutex_);  // publishes the written bytes to the callback
  auto* p = static_cast<std::uint8_t*>(region);
  if (p < ring_.data() || p + regionBytes > ring_.data() + ring_.size()) return DSERR_INVALIDCALL;
  return DS_OK;
}

int CDirectSoundBuffer::GetCurrentPosition(unsigned* play, unsigned* write) {
  std::lock_guard lock(mutex_);
  if (play) *play = playCursor_;
  if (write) *write = writeCursor_;
  // A vanished output no longer moves the cursors: say so.
  return output_ != 0 && !lost_ && IsLostLocked() ? DSERR_BUFFERLOST : DS_OK;
}

int CDirectSoundBuffer::SetCurrentPosition(unsigned offset) {
  std::lock_guard lock(mutex_);
  if (offset >= ring_.size()) return DSERR_INVALIDCALL;
  offset -= offset % format_.nBlockAlign;
  playCursor_ = writeCursor_ = offset;
  return DS_OK;
}

int CDirectSoundBuffer::Play(unsigned, unsigned, unsigned flags) {
  std::lock_guard lock(mutex_);
  if (IsLostLocked()) return DSERR_BUFFERLOST;
  playing_ = true;
  looping_ = (flags & DSBPLAY_LOOPING) != 0;
  return DS_OK;
}

int CDirectSoundBuffer::Stop() {
  std::lock_guard lock(mutex_);
  playing_ = false;
  return DS_OK;
}

int CDirectSoundBuffer::SetVolume(int volume) {
  if (volume > 0 || volume < -10000) return DSERR_INVALIDCALL;
  volume_ = volume;
  return DS_OK;
}

int CDirectSoundBuffer::GetVolume(int* volume) {
  if (!volume) return DSERR_INVALIDCALL;
  *volume = volume_;
  return DS_OK;
}

void CDirectSoundBuffer::MarkLost() {
  std::lock_guard lock(mutex_);
  lost_ = true;
}

int CDirectSoundBuffer::Restore() {
  CloseOutput();
  {
    std::lock_guard lock(mutex_);
    lost_ = false;
  }
  if (!device_) return DS_OK;
  return OpenOutput() ? DS_OK : DSERR_BUFFERLOST;
}

void CDirectSoundBuffer::OnOutput(std::uint8_t* stream, int len) {
  unsigned bytes = static_cast<unsigned>(len);
  std::lock_guard lock(mutex_);
  if (!playing_) {
    std::memset(stream, Silence(), bytes);
    return;
  }
  // A lost buffer plays on unheard, so its cursors still move.
  CopyFromRing(stream, bytes);
  if (lost_) std::memset(stream, Silence(), bytes);
  else ApplyVolume(stream, bytes);
}

// Takes len bytes from the write cursor on; the play cursor marks the
// start of the period now sounding, the write cursor its end.
void CDirectSoundBuffer::CopyFromRing(std::uint8_t* stream, unsigned len) {
  const unsigned size = static_cast<unsigned>(ring_.size());
  unsigned from = writeCursor_;
  unsigned done = 0;
  while (done < len) {
    unsigned run = std::min(len - done, size - from);
    std::memcpy(stream + done, ring_.data() + from, run);
    done += run;
    from = (from + run) % size;
    if (from == 0 && !looping_) break;
  }
  if (done < len) {
    std::memset(stream + done, Silence(), len - done);
    playing_ = false;  // a one-shot buffer stops at its end
  }
  playCursor_ = writeCursor_;
  writeCursor_ = from;
}

void CDirectSoundBuffer::ApplyVolume(std::uint8_t* stream, unsigned len) const {
  int volume = volume_;
  if (volume == 0) return;
  double gain = volume <= -10000 ? 0.0 : std::pow(10.0, volume / 2000.0);
  if (format_.wBitsPerSample == 8) {
    for (unsigned i = 0; i < len; ++i) stream[i] = static_cast<std::uint8_t>(std::lround((stream[i] - 128) * gain) + 128);
    return;
  }
  for (unsigned i = 0; i + 1 < len; i += 2) {
    auto sample = static_cast<std::int16_t>(stream[i] | stream[i + 1] << 8);
    auto scaled = static_cast<std::int16_t>(std::lround(sample * gain));
    stream[i] = static_cast<std::uint8_t>(scaled & 0xFF);
    stream[i + 1] = static_cast<std::uint8_t>((scaled >> 8) & 0xFF);
  }
}
