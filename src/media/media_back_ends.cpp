#include "media/media_back_ends.h"

// The stream sound and MIDI output arrive with the kit's sound service;
// until then a file that needs them has no back end.
std::unique_ptr<CSoundBase> CreateStreamSound() { return nullptr; }
std::unique_ptr<CSoundBase> CreateMidiOutput() { return nullptr; }
