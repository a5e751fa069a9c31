#include "kit/sound/midi_output.h"

#include <fluidsynth.h>

#include <algorithm>

#include "kit/sound/midi_synth.h"

int CMIDIOutput::OpenMedia(const char* path) {
  if (!timing_.ParseFile(path) || !midi::SharedSynth()) return -1;
  if (OpenOutput(midi::kSampleRate, 2) != 0) return -1;
  path_ = path;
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
  ApplyGain(samples, frames * 2);
  // The player passes through STOPPING after its last event: that is the end.
  int status = fluid_player_get_status(player_);
  bool finished = status == FLUID_PLAYER_STOPPING || status == FLUID_PLAYER_DONE;
  if (finished || PositionMsLocked() >= timing_.GetLengthMs() + 2000) {
    if (loop_ && StartPlayerAt(0)) return;
    playing_ = false;
  }
}

long long CMIDIOutput::PositionMsLocked() const { return baseMs_ + renderedFrames_ * 1000 / midi::kSampleRate; }

bool CMIDIOutput::StartLocked(int ms) { return StartPlayerAt(std::clamp(ms, 0, timing_.GetLengthMs())); }

void CMIDIOutput::HaltLocked() { fluid_synth_all_notes_off(midi::SharedSynth(), -1); }

// Clamped to the length, so the end of the last event is the end of track
// even while the last notes still ring.
int CMIDIOutput::PositionLocked() {
  if (!playing_ && player_ && renderedFrames_ > 0 && fluid_player_get_status(player_) != FLUID_PLAYER_PLAYING)
    return timing_.GetLengthMs();
  return static_cast<int>(std::min<long long>(PositionMsLocked(), timing_.GetLengthMs()));
}

int CMIDIOutput::SeekLocked(int ms) {
  ms = std::clamp(ms, 0, timing_.GetLengthMs());
  if (playing_) {
    StartPlayerAt(ms);
  } else {
    baseMs_ = ms;  // a stopped output moves its position; Resume starts there
    renderedFrames_ = 0;
    DropPlayer();
  }
  return ms;
}
