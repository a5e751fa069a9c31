// CMovieAVIAUDIO: the sound track of an AVI movie. It converts the track
// to PCM and streams it into a looping ring of about four seconds that a
// refill thread keeps ahead of the device's play cursor. The sound starts
// at the movie clock's position and then runs at the device's own rate.
//
// Threads: every operation runs on the UI thread. The refill thread alone
// touches the ring's fill state (write position, owed bytes, the feed)
// while it runs, and Stop ends it before the UI thread fills the ring
// itself, so that state needs no lock.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "kit/avi/audio_converter.h"
#include "kit/avi/avi_stream.h"
#include "kit/directsound/direct_sound.h"
#include "kit/sound/sound_base.h"
#include "kit/thread/thread.h"
#include "media/avi/avi_audio_feed.h"

class CAviFile;
class CMovieAVI;

class CMovieAVIAUDIO : public CThread {
 public:
  explicit CMovieAVIAUDIO(CMovieAVI* owner);
  ~CMovieAVIAUDIO() override;
  CMovieAVIAUDIO(const CMovieAVIAUDIO&) = delete;
  CMovieAVIAUDIO& operator=(const CMovieAVIAUDIO&) = delete;

  int OpenAudioStream(const CAviFile& file);  // 0 = the file has a sound track
  int InitAudio();                            // converter and ring; 0 = ready
  void CloseAudio();

  int Play();
  int Resume();
  int Stop();
  int Pause() { return Stop(); }
  bool IsPlaying() const { return playing_; }
  int Resync();  // after the owner's seek

  int SetVolume(int volume);
  int GetVolume();

  bool HasOutput() const { return buffer_ != nullptr; }
  const WAVEFORMATEX& DestinationFormat() const { return dstFormat_; }
  unsigned RingSize() const { return ringSize_; }
  CDirectSoundBuffer* Buffer() { return buffer_.get(); }  // the ring, for the kit's tests

 protected:
  void ThreadProc() override;

 private:
  void StartRefill();
  void EndRefill();
  void SleepUnlessStopped();
  void Poll();
  void SeekFill(int ms);
  void Write(unsigned n);
  void Recover();
  int LockRing(unsigned n, void** region, unsigned* regionBytes);
  unsigned ChooseRingSize();

  CMovieAVI* owner_;
  CDirectSound* device_;
  std::unique_ptr<CAviStream> stream_;
  WAVEFORMATEX srcFormat_{};
  WAVEFORMATEX dstFormat_{};
  std::unique_ptr<CAudioConverter> converter_;
  std::unique_ptr<CDirectSoundBuffer> buffer_;
  unsigned ringSize_ = 0;
  unsigned minDst_ = 0;
  unsigned lastCursor_ = 0;
  unsigned writePos_ = 0;
  unsigned owed_ = 0;
  CAviAudioFeed feed_;
  StopCount stopCount_;
  bool playing_ = false;

  std::mutex sleepMutex_;
  std::condition_variable wake_;
  bool stopRequested_ = false;
};
