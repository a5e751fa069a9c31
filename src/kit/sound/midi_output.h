// CMIDIOutput: the kit's MIDI output. A standard MIDI file is played by
// FluidSynth's player on the shared synthesizer and rendered into an audio
// device (CAudioOutput); with no sound device it plays silently in real
// time. Length and positions come from the file's own tempo map. Follows
// CSoundBase, outstanding stops included (CRenderedSound keeps them); at
// the end it stops by itself with the position at the length.
#pragma once

#include "kit/sound/midi_timing.h"
#include "kit/sound/rendered_sound.h"

#include <string>

struct _fluid_player_t;

class CMIDIOutput : public CRenderedSound {
 public:
  CMIDIOutput() = default;
  ~CMIDIOutput() override { Close(); }

  int Close() override;

 private:
  int OpenMedia(const char* path) override;
  void Render(float* samples, int frames) override;
  bool StartLocked(int ms) override;
  void HaltLocked() override;
  int PositionLocked() override;
  int SeekLocked(int ms) override;
  int LengthMs() const override { return timing_.GetLengthMs(); }

  bool StartPlayerAt(int ms);  // under the lock
  void DropPlayer();
  long long PositionMsLocked() const;

  CMidiTiming timing_;
  std::string path_;
  _fluid_player_t* player_ = nullptr;
  long long baseMs_ = 0;          // where the current run started
  long long renderedFrames_ = 0;  // frames rendered since then
};
