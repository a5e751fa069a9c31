// IControlHost: what the skin's controls read and do on the player they
// belong to: the transport's flags and the player window's commands, which
// their rules read (skin/control_table.h), and the position and the volume,
// which the sliders set. CPlayer implements it.
// UI thread only.
#pragma once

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
};
