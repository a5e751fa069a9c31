// IControlHost: what the skin's controls read and do on the player they
// belong to: the transport's flags and the player window's commands, which
// their rules read (skin/control_table.h), and the position and the volume,
// which the sliders set, and what the clock, the title and the visualiser
// show. CPlayerTransport implements it.
// UI thread only.
#pragma once

#include <string>
#include <vector>

#include "skin/command_target.h"
#include "skin/playback_state.h"

class IControlHost {
 public:
  virtual ~IControlHost() = default;

  // Cheap enough to be read by every control every frame.
  virtual TransportFlags GetTransport() const = 0;
  virtual ICommandTarget& GetCommands() = 0;
  virtual void Seek(int ms) = 0;
  virtual void SetVolume(int volume) = 0;  // 1/100 dB
  virtual int GetVolume() const = 0;       // 1/100 dB, 0 loudest; while muted, the one that comes back
  // The position as this frame's controls see it, and the length, in ms.
  virtual int GetPosition() const = 0;
  virtual int GetLength() const = 0;
  // What plays, as classic players title it: "1. Artist - Title (3:20)" (the
  // playlist's entry number, the tags or else the file's name, the length);
  // empty with nothing open.
  virtual std::string GetTitleText() const = 0;
  // The latest count samples of what plays, mixed to mono (-1 to 1); fewer
  // or none when the sound reaches the player by no tap.
  virtual std::vector<float> GetSoundSamples(int count) const = 0;
};
