// CDirectSound over the kit's SDL audio.
#include "kit/base/error_log.h"
#include "kit/directsound/direct_sound.h"

int CDirectSound::CreateSoundBuffer(const DSBUFFERDESC& desc, std::unique_ptr<CDirectSoundBuffer>& buffer) {
  buffer.reset();
  const WAVEFORMATEX* f = desc.lpwfxFormat;
  // At least one whole block is needed because the ring rounds its size down: with 4-byte blocks,
  // 4098 bytes become 4096, but 3 would become 0.
  if (!f || f->wFormatTag != WAVE_FORMAT_PCM || (f->wBitsPerSample != 8 && f->wBitsPerSample != 16) ||
      f->nChannels == 0 || f->nSamplesPerSec == 0 || desc.dwBufferBytes < f->nBlockAlign || f->nBlockAlign == 0)
    return DSERR_INVALIDCALL;
  auto ring = std::make_unique<CDirectSoundBuffer>(this, *f, desc.dwBufferBytes);
  // On failure the local ring is destroyed here and buffer stays null from the reset above.
  if (!ring->OpenOutput()) return DSERR_GENERIC;
  buffer = std::move(ring);
  return DS_OK;
}

int CDirectSound::Recover() { return audio_.Recover() ? DS_OK : DSERR_GENERIC; }

unsigned CDirectSound::OpenOutput(const WAVEFORMATEX& format, CDirectSoundBuffer* buffer, unsigned* deviceBytes) {
  AudioDeviceSpec want;
  want.rate = static_cast<int>(format.nSamplesPerSec);
  want.format = format.wBitsPerSample == 8 ? AudioSampleFormat::kU8 : AudioSampleFormat::kS16LE;
  want.channels = format.nChannels;
  want.frames = AudioPeriodFrames(want.rate);
  // Runs on the output's own thread with the raw ring pointer, so the ring must outlive the
  // device; its destructor closes it.
  want.callback = [](void* self, unsigned char* stream, int len) {
    static_cast<CDirectSoundBuffer*>(self)->OnOutput(stream, len);
  };
  want.userdata = buffer;
  const unsigned id = audio_.OpenDevice(want, deviceBytes);
  if (id == 0) CErrorLog::Out("CDirectSound: no output device (%s)", CSdlAudio::LastError());
  // 0 becomes DSERR_GENERIC in CreateSoundBuffer but DSERR_BUFFERLOST in Restore.
  return id;
}
