// CStillControlHost: the controls' host (skin/control_host.h) of a player
// that plays nothing: nothing open, nothing sounding, full volume, the
// balance centred, no equalizer, an empty playlist, and no window whose commands the controls
// could reach (CNoCommands). A preview draws a skin with it; a test
// overrides what it needs to.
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
  double GetBalance() const override { return 0; }
  void SetBalance(double) override {}
  CEqualizer* GetEqualizer() override { return nullptr; }
  tags::AudioFormat GetAudioFormat() const override { return {}; }
  std::vector<float> GetSoundSamples(int) const override { return {}; }
  std::vector<PlaylistRow> GetPlaylistRows(int, int) const override { return {}; }
  int GetPlaylistSize() const override { return 0; }
  int GetPlaylistCurrent() const override { return -1; }
  int GetPlaylistLengthMs() const override { return 0; }
  void PlayPlaylistEntry(int) override {}
  void RemovePlaylistEntry(int) override {}

 private:
  CNoCommands commands_;
};
