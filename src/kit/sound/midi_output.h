// CMIDIOutput: the kit's MIDI output. A standard MIDI file is played by
// FluidSynth's player (OpenMidiFileSource) and rendered into an audio
// device by CRenderedSound, which gives it the CSoundBase contract; with
// no sound device it plays silently in real time. Length and positions
// come from the file's own tempo map; the end is its last end-of-track.
#pragma once

#include "kit/sound/rendered_sound.h"

class CMIDIOutput : public CRenderedSound {
 private:
  std::unique_ptr<CSampleSource> OpenSource(const char* path) override { return OpenMidiFileSource(path); }
};
