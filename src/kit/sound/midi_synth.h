// The process's one FluidSynth synthesizer with the General MIDI sound
// font, made on first use and reused by every MIDI output: making a synth
// per file costs the sound-font load and, in FluidSynth, threads that only
// grow. One core (synth.cpu-cores 1): the render thread is SDL's.
#pragma once

struct _fluid_synth_t;

namespace midi {
// Null when FluidSynth cannot start. Without the sound font the synth
// still runs and plays silence.
_fluid_synth_t* SharedSynth();
constexpr int kSampleRate = 44100;
}  // namespace midi
