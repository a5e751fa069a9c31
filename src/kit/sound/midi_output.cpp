#include "kit/sound/midi_output.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "kit/sound/midi_synth.h"

namespace {
bool IsReadableFile(const char* path) {
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
}
}  // namespace

int CMIDIOutput::Open(const char* path) {
  Close();
  if (!path || !IsReadableFile(path) || !timing_.ParseFile(path) || !midi::SharedSynth()) return -1;
  if (output_.Open(midi::kSampleRate, 2, [this](float* s, int n) { Render(s, n); }) != 0) return -1;
  path_ = path;
  opened_ = true;
  baseMs_ = renderedFrames_ = 0;
  return 0;
}

int CMIDIOutput::Close() {
  output_.Close();  // the audio thread has stopped when this returns
  DropPlayer();
  if (opened_) fluid_synth_system_reset(midi::SharedSynth());  // no note rings into the next file
  opened_ = playing_ = false;
  path_.clear();
  return 0;
}

void CMIDIOutput::DropPlayer() {
  if (!player_) return;
  fluid_player_stop(player_);
  delete_fluid_player(player_);
  player_ = nullptr;
}

// A fresh player per run: FluidSynth's player cannot be restarted once it
// has finished, and a new one parses the file in a moment.
bool CMIDIOutput::StartPlayerAt(int ms) {
  DropPlayer();
  fluid_synth_t* synth = midi::SharedSynth();
  fluid_synth_all_sounds_off(synth, -1);
  player_ = new_fluid_player(synth);
  if (!player_ || fluid_player_add(player_, path_.c_str()) != FLUID_OK || fluid_player_play(player_) != FLUID_OK) {
    DropPlayer();
    return false;
  }
  if (ms > 0) fluid_player_seek(player_, static_cast<int>(timing_.MsToTicks(ms)));
  baseMs_ = ms;
  renderedFrames_ = 0;
  return true;
}

void CMIDIOutput::Render(float* samples, int frames) {
  if (!playing_ || !player_) return;
  fluid_synth_write_float(midi::SharedSynth(), frames, samples, 0, 2, samples, 1, 2);
  renderedFrames_ += frames;
  for (int i = 0; i < frames * 2; ++i) samples[i] *= gain_;
  // The player passes through STOPPING after its last event: that is the end.
  int status = fluid_player_get_status(player_);
  bool finished = status == FLUID_PLAYER_STOPPING || status == FLUID_PLAYER_DONE;
  if (finished || PositionMsLocked() >= timing_.GetLengthMs() + 2000) {
    if (loop_ && StartPlayerAt(0)) return;
    playing_ = false;
  }
}

long long CMIDIOutput::PositionMsLocked() const { return baseMs_ + renderedFrames_ * 1000 / midi::kSampleRate; }

void CMIDIOutput::StartAt(int ms) {
  {
    CAudioLock hold(output_);
    playing_ = StartPlayerAt(std::clamp(ms, 0, timing_.GetLengthMs()));
  }
  output_.SetPaused(false);
}

int CMIDIOutput::Play() {
  if (!opened_) return -1;
  StartAt(0);
  stopCount_.Clear();
  return 0;
}

int CMIDIOutput::Resume() {
  if (!opened_) return -1;
  if (!stopCount_.OnResume() || IsPlaying()) return 0;
  StartAt(savedPos_);
  return 0;
}

int CMIDIOutput::Stop() {
  if (!opened_) return -1;
  stopCount_.OnStop();
  if (!IsPlaying()) return -1;
  stopCount_.OnHalt();
  savedPos_ = GetCurrentPos();
  {
    CAudioLock hold(output_);
    playing_ = false;
    fluid_synth_all_notes_off(midi::SharedSynth(), -1);
  }
  output_.SetPaused(true);
  return 0;
}

bool CMIDIOutput::IsPlaying() {
  if (!opened_) return false;
  CAudioLock hold(output_);
  return playing_;
}

int CMIDIOutput::SetLoop(bool loop) {
  CAudioLock hold(output_);
  loop_ = loop;
  return 0;
}

// Clamped to the length, so the end of the last event is the end of track
// even while the last notes still ring.
int CMIDIOutput::GetCurrentPos() {
  if (!opened_) return -1;
  CAudioLock hold(output_);
  if (!playing_ && player_ && renderedFrames_ > 0 && fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING)
    return timing_.GetLengthMs();
  return static_cast<int>(std::min<long long>(PositionMsLocked(), timing_.GetLengthMs()));
}

int CMIDIOutput::SetCurrentPos(int ms) {
  if (!opened_) return -1;
  ms = std::clamp(ms, 0, timing_.GetLengthMs());
  CAudioLock hold(output_);
  if (playing_) {
    StartPlayerAt(ms);
  } else {
    baseMs_ = ms;  // a stopped output moves its position; Resume starts there
    renderedFrames_ = 0;
    DropPlayer();
  }
  savedPos_ = ms;
  return 0;
}

int CMIDIOutput::SetVolume(int volume) {
  if (!opened_) return -1;
  CAudioLock hold(output_);
  volume_ = std::clamp(volume, -10000, 0);
  gain_ = GainOfVolume(volume_);
  return 0;
}
