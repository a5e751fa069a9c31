// The kit's fallback back ends for when the graph service is not usable.
#pragma once

#include <memory>

#include "kit/sound/sound_base.h"

std::unique_ptr<CSoundBase> CreateStreamSound();  // WAV, MP3; loop off
std::unique_ptr<CSoundBase> CreateMidiOutput();   // standard MIDI files
