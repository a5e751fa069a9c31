// CSampleSource: a sound decoded by the kit, read in order as interleaved
// float samples from a position that can be moved. The stream sound and
// the MIDI output render their sources into an audio device; the graph
// plays the same sources for the files its own readers get wrong, so both
// back ends measure and play such a file alike. The length is known once
// the source is open.
//
// One thread at a time: the owner serialises every call.
#pragma once

#include <memory>
#include <string>

class CSampleSource {
 public:
  virtual ~CSampleSource() = default;
  virtual int Rate() const = 0;  // frames a second
  virtual int Channels() const = 0;
  virtual long long Frames() const = 0;    // the length
  virtual long long Position() const = 0;  // the frame the next Read starts at
  // Up to `frames` frames (frames * Channels() floats); how many were read,
  // 0 at the end.
  virtual int Read(float* samples, int frames) = 0;
  // Moves to a frame, clamped to [0, Frames()]; false when it cannot.
  virtual bool Seek(long long frame) = 0;

  long long FramesToMs(long long frames) const { return frames * 1000 / Rate(); }
  long long MsToFrames(long long ms) const { return ms * Rate() / 1000; }
};

// The kit's sources, each from its back-end module (kit/module); null when
// the file is not one the source reads, its header fails the kit's own
// check (kit/mediafile/header_check.h), or the module is missing.
// A sound file decoded by libsndfile (module "sndfile"): WAV in its forms
// (PCM of any width and channel count, ADPCM, big-endian RIFX), MP3 and
// the like.
std::unique_ptr<CSampleSource> OpenSoundFileSource(const std::string& path);
// A standard MIDI file played by FluidSynth's player with the General MIDI
// sound font (module "fluidsynth"); FluidSynth only ever sees the file as
// the kit's own reader checked it (CMidiTiming::CheckedFile).
std::unique_ptr<CSampleSource> OpenMidiFileSource(const std::string& path);
