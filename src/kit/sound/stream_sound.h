// CStreamSound: the kit's streaming sound for WAV and MP3 files, decoded by
// libsndfile while it plays (OpenSoundFileSource) and rendered into an
// audio device by CRenderedSound, which gives it the CSoundBase contract.
#pragma once

#include "kit/sound/rendered_sound.h"

class CStreamSound : public CRenderedSound {
 private:
  std::unique_ptr<CSampleSource> OpenSource(const char* path) override { return OpenSoundFileSource(path); }
};
