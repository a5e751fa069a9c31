#include "media/avi/movie_avi_audio.h"

#include <chrono>

#include "kit/avi/avi_file.h"
#include "kit/base/error_log.h"
#include "media/avi/movie_avi.h"

namespace {
// The device is shared by every sound track alive; the last one closes it.
CDirectSound* sharedDevice = nullptr;
int liveTracks = 0;

constexpr auto kIdlePoll = std::chrono::milliseconds(500);
constexpr unsigned kRingSeconds = 4;
}  // namespace

CMovieAVIAUDIO::CMovieAVIAUDIO(CMovieAVI* owner) : owner_(owner) {
  if (liveTracks++ == 0) sharedDevice = new CDirectSound;
  device_ = sharedDevice;
}

CMovieAVIAUDIO::~CMovieAVIAUDIO() {
  CloseAudio();
  StopThread();
  if (--liveTracks == 0) {
    delete sharedDevice;
    sharedDevice = nullptr;
  }
}

int CMovieAVIAUDIO::OpenAudioStream(const CAviFile& file) {
  stream_ = file.GetStream(streamtypeAUDIO, 0);
  if (!stream_ || stream_->ReadFormat(srcFormat_, nullptr) != 0) {
    stream_.reset();
    CErrorLog::Out("CMovieAVIAUDIO::OpenAudioStrema not found AudioStrema");
    return -1;
  }
  return 0;
}

int CMovieAVIAUDIO::InitAudio() {
  if (!stream_) return -1;
  converter_ = stream_->NewAudioConverter();
  dstFormat_ = WAVEFORMATEX{};
  dstFormat_.wFormatTag = WAVE_FORMAT_PCM;
  if (converter_->Suggest(srcFormat_, dstFormat_) != 0) {
    CErrorLog::Out("CMovieAVIAUDIO::InitAudio acmFormatSuggest. No such ACM? %x", srcFormat_.wFormatTag);
    converter_.reset();
    return -1;
  }
  if (converter_->Open(srcFormat_, dstFormat_) != 0) {
    CErrorLog::Out("CMovieAVIAUDIO::InitAudio acmStreamOpen. No such ACM? %x", srcFormat_.wFormatTag);
    converter_.reset();
    return -1;
  }
  if (converter_->StreamSize(srcFormat_.nBlockAlign, StreamSizeFrom::Source, &minDst_) != 0) {
    CErrorLog::Out("Minimun BUffer Unknowm.");
    minDst_ = 0;
  }
  ringSize_ = ChooseRingSize();
  DSBUFFERDESC desc;
  desc.dwFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2;
  desc.dwBufferBytes = ringSize_;
  desc.lpwfxFormat = &dstFormat_;
  if (device_->CreateSoundBuffer(desc, buffer_) != DS_OK) {
    CErrorLog::Out("CMovieAVI: CreateSoundBuffer Error");
    buffer_.reset();
    return -1;
  }
  ringSize_ = buffer_->GetBufferBytes();
  feed_.Attach(stream_.get(), converter_.get(), minDst_, dstFormat_);
  return 0;
}

// Four seconds of PCM, as the converter sizes whole source blocks, kept a
// multiple of eight sample frames so that the first fill (seven eighths)
// ends on a frame.
unsigned CMovieAVIAUDIO::ChooseRingSize() {
  unsigned wanted = dstFormat_.nBlockAlign * dstFormat_.nSamplesPerSec * kRingSeconds;
  unsigned srcBytes = 0, ring = 0;
  if (converter_->StreamSize(wanted, StreamSizeFrom::Destination, &srcBytes) != 0 ||
      converter_->StreamSize(srcBytes, StreamSizeFrom::Source, &ring) != 0)
    return 0;
  unsigned unit = 8u * dstFormat_.nBlockAlign;
  return unit == 0 ? 0 : ring / unit * unit;
}

void CMovieAVIAUDIO::CloseAudio() {
  Stop();
  if (buffer_) buffer_->Stop();
  buffer_.reset();
  feed_.Detach();
  converter_.reset();
  stream_.reset();
  playing_ = false;
  stopCount_.Clear();
}

int CMovieAVIAUDIO::Play() {
  Stop();
  stopCount_.Clear();
  playing_ = true;
  if (buffer_) {
    SeekFill(0);
    buffer_->Play(0, 0, DSBPLAY_LOOPING);
    StartRefill();
  }
  return 0;
}

int CMovieAVIAUDIO::Resume() {
  if (!stream_) return -1;
  if (!stopCount_.OnResume() || playing_) return 0;
  Stop();
  stopCount_.Clear();
  playing_ = true;
  if (buffer_) {
    SeekFill(owner_->GetCurrentPos());
    buffer_->Play(0, 0, DSBPLAY_LOOPING);
    StartRefill();
  }
  return 0;
}

int CMovieAVIAUDIO::Stop() {
  if (!stream_) return -1;
  stopCount_.OnStop();
  if (playing_) {
    stopCount_.OnHalt();
    if (buffer_) buffer_->Stop();
    EndRefill();
    playing_ = false;
  }
  return 0;
}

int CMovieAVIAUDIO::Resync() {
  Pause();
  return Resume();
}

int CMovieAVIAUDIO::SetVolume(int volume) { return buffer_ ? buffer_->SetVolume(volume) : -1; }

int CMovieAVIAUDIO::GetVolume() {
  int volume = -10000;
  if (buffer_) buffer_->GetVolume(&volume);
  return volume;
}

void CMovieAVIAUDIO::StartRefill() {
  {
    std::lock_guard lock(sleepMutex_);
    stopRequested_ = false;
  }
  CreateThread();
}

// Wakes the thread from its idle sleep, then waits until it has returned.
void CMovieAVIAUDIO::EndRefill() {
  {
    std::lock_guard lock(sleepMutex_);
    stopRequested_ = true;
  }
  wake_.notify_all();
  StopThread();
}

void CMovieAVIAUDIO::SleepUnlessStopped() {
  std::unique_lock lock(sleepMutex_);
  wake_.wait_for(lock, kIdlePoll, [this] { return stopRequested_; });
}

void CMovieAVIAUDIO::ThreadProc() {
  while (IsThreadValid()) Poll();
}

// One refill: as many bytes as the device's write cursor has moved on
// since the last one, never past the play cursor.
void CMovieAVIAUDIO::Poll() {
  unsigned play = 0, write = 0;
  if (buffer_->GetCurrentPosition(&play, &write) == DSERR_BUFFERLOST) {
    Recover();
    SleepUnlessStopped();
    return;
  }
  if (write == lastCursor_) {
    SleepUnlessStopped();
    return;
  }
  unsigned advance = write - lastCursor_;
  if (write < lastCursor_) advance += ringSize_;
  if (play > writePos_ && writePos_ + advance > play) advance = play - writePos_;
  lastCursor_ = write;
  Write(advance);
}

void CMovieAVIAUDIO::SeekFill(int ms) {
  buffer_->SetCurrentPosition(0);
  lastCursor_ = 0;
  writePos_ = 0;
  owed_ = 0;
  feed_.SeekTo(stream_->TimeToSample(ms));
  Write(7 * (ringSize_ / 8));
}

// One recovery attempt: the device comes back, the buffer reopens its output.
void CMovieAVIAUDIO::Recover() {
  device_->Recover();
  buffer_->Restore();
}

int CMovieAVIAUDIO::LockRing(unsigned n, void** region, unsigned* regionBytes) {
  int result = buffer_->Lock(writePos_, n, region, regionBytes);
  if (result != DSERR_BUFFERLOST) return result;
  Recover();
  return buffer_->Lock(writePos_, n, region, regionBytes);
}

// Writes n bytes and what earlier writes still owe, up to the ring's end;
// the rest is owed to the next write.
void CMovieAVIAUDIO::Write(unsigned n) {
  n += owed_;
  owed_ = 0;
  if (writePos_ + n > ringSize_) {
    owed_ = n - (ringSize_ - writePos_);
    n = ringSize_ - writePos_;
  }
  if (n == 0) return;
  void* region = nullptr;
  unsigned regionBytes = 0;
  if (LockRing(n, &region, &regionBytes) != DS_OK) {
    CErrorLog::Out("Lock Fail");
    buffer_->Stop();
    return;
  }
  unsigned placed = feed_.Fill(static_cast<std::uint8_t*>(region), regionBytes);
  int unlocked = buffer_->Unlock(region, regionBytes);
  if (unlocked != DS_OK) {
    CErrorLog::Out("CSound::LoadWaveのUnlock()に失敗！%x", static_cast<unsigned>(unlocked));
    return;
  }
  writePos_ = (writePos_ + placed) % ringSize_;
  // What this write could not place is owed as well as what the ring's end cut off.
  if (placed < n) owed_ += n - placed;
}
