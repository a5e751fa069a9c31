/*
 * Builds the two sound-only back ends as CSoundBase owners, so callers need no concrete type.
 */
#include "media/media_back_ends.h"

#include "kit/sound/midi_output.h"
#include "kit/sound/stream_sound.h"

std::unique_ptr<CSoundBase> CreateStreamSound() {
  auto sound = std::make_unique<CStreamSound>();
  sound->SetLoop(false);
  return sound;
}

std::unique_ptr<CSoundBase> CreateMidiOutput() { return std::make_unique<CMIDIOutput>(); }
