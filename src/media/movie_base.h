// CMovieBase: the sound interface plus the operations that place a movie's
// picture inside the skin's movie rectangle (slots 16 to 24).
#pragma once

#include <string>

#include "kit/graph/stream_status.h"
#include "kit/sound/audio_tap.h"
#include "kit/sound/sound_base.h"
#include "kit/sound/sound_options.h"

class CPlane;
class CDIB32;

class CMovieBase : public CSoundBase {
 public:
  virtual void SetPos(int x, int y) = 0;            // top-left, window pixels
  virtual bool& ShowFlag() = 0;                     // draw-the-picture flag
  virtual CPlane* GetPlane() = 0;                   // current frame, or null
  virtual CDIB32* GetDIB() = 0;                     // current frame, or null
  virtual void SetSize(int w, int h, bool fit) = 0; // <= 0 leaves a side as it is
  virtual bool& KeepAspectFlag() = 0;
  virtual bool& CenterFlag() = 0;
  virtual bool HasAudio() = 0;
  virtual bool HasVideo() = 0;

  // Beyond the slots: gapless playback, for back ends that can join files.
  // The file to follow the open one at its last sample ("" none): 0 when it
  // will, -1 when the open file's end stays the end of the stream.
  virtual int SetNextFile(const char* /*path*/) { return -1; }
  // True once each time a file set to follow began to sound, with its path.
  virtual bool TakeTrackChange(std::string& /*path*/) { return false; }
  // What the user chose about the sound (ReplayGain, equalizer, output),
  // for the back ends that apply it.
  virtual void SetSoundOptions(const SoundOptions& /*options*/) {}
  // The latest frames the back end played (kit/sound/audio_tap.h); false
  // when it cannot tell.
  virtual bool ReadAudioTap(AudioTap& /*tap*/) { return false; }
  // The balance (-1 left, 0 centre, 1 right), for the back ends that have one.
  virtual void SetBalance(double /*balance*/) {}
  // What a stream from the network says and how far it came
  // (kit/graph/stream_status.h); null for a file, and for back ends that
  // play no streams.
  virtual const StreamStatus* GetStreamStatus() { return nullptr; }
};
