// The FluidSynth synthesizers of the process, each with the General MIDI
// sound font. Making one costs the sound-font load and, in FluidSynth,
// threads that only grow, so a synth is leased and then kept for the next
// player: one suffices unless two MIDI files play at once. One core each
// (synth.cpu-cores 1): the thread that renders is the caller's.
#pragma once

struct _fluid_synth_t;

namespace midi {

constexpr int kSampleRate = 44100;

class SynthLease {
 public:
  SynthLease();   // an idle synth, else a new one
  ~SynthLease();  // resets the synth and keeps it for the next lease
  SynthLease(const SynthLease&) = delete;
  SynthLease& operator=(const SynthLease&) = delete;

  // Null when FluidSynth cannot start. Without the sound font the synth
  // still runs and plays silence.
  _fluid_synth_t* Get() const { return synth_; }

 private:
  _fluid_synth_t* synth_;
};

}  // namespace midi
