// CStillControlHost: the controls' host (skin/control_host.h) of a player
// that plays nothing: nothing open, nothing sounding, full volume, and no
// window whose commands the controls could reach (CNoCommands). A preview
// draws a skin with it; a test overrides what it needs to.
#pragma once

#include "skin/control_host.h"

class CStillControlHost : public IControlHost {
 public:
  TransportFlags GetTransport() const override { return {}; }
  ICommandTarget& GetCommands() override { return commands_; }
  void Seek(int) override {}
  void SetVolume(int) override {}
  int GetVolume() const override { return 0; }
  int GetPosition() const override { return 0; }
  int GetLength() const override { return 0; }
  std::string GetTitleText() const override { return {}; }
  std::vector<float> GetSoundSamples(int) const override { return {}; }

 private:
  CNoCommands commands_;
};
