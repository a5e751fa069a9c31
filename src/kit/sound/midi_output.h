// CMIDIOutput: the kit's MIDI output. A standard MIDI file is played by
// FluidSynth's player on the shared synthesizer and rendered into an audio
// device (CAudioOutput); with no sound device it plays silently in real
// time. Length and positions come from the file's own tempo map. Follows
// CSoundBase, outstanding stops included; at the end it stops by itself
// with the position at the length.
#pragma once

#include "kit/sound/audio_output.h"
#include "kit/sound/midi_timing.h"
#include "kit/sound/sound_base.h"

#include <string>

struct _fluid_player_t;

class CMIDIOutput : public CSoundBase {
 public:
  CMIDIOutput() = default;
  ~CMIDIOutput() override { Close(); }

  int Open(const char* path) override;
  int Close() override;
  int Play() override;
  int Resume() override;
  int Stop() override;
  int Pause() override { return Stop(); }
  bool IsPlaying() override;
  int SetLoop(bool loop) override;
  int GetCurrentPos() override;
  int SetCurrentPos(int ms) override;
  int GetLength() override { return opened_ ? timing_.GetLengthMs() : -1; }
  int SetVolume(int volume) override;
  int GetVolume() override { return opened_ ? volume_ : -1; }

 private:
  void Render(float* samples, int frames);  // audio thread, under the lock
  bool StartPlayerAt(int ms);               // under the lock
  void DropPlayer();
  void StartAt(int ms);
  long long PositionMsLocked() const;

  CAudioOutput output_;
  CMidiTiming timing_;
  std::string path_;
  _fluid_player_t* player_ = nullptr;
  bool opened_ = false;
  bool playing_ = false;         // shared with the audio thread
  bool loop_ = false;
  long long baseMs_ = 0;         // where the current run started
  long long renderedFrames_ = 0; // frames rendered since then
  int volume_ = 0;
  float gain_ = 1.0f;
  StopCount stopCount_;
  int savedPos_ = 0;
};
