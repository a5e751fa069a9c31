// CPlayerControl: IPlayerControl over the real player.
#pragma once

#include "ui/player_control.h"

class CPlayer;

// Must override each pure operation of IPlayerControl to be created at all. The controls, skin
// windows and stream status have defaults that return null, so leaving one of those out would
// still compile, and the window would quietly act as if the player had none.
class CPlayerControl : public IPlayerControl {
 public:
  // The player must not be null: the forwarding methods use the pointer without a check.
  explicit CPlayerControl(CPlayer* player) : player_(player) {}

  int Play() override;
  int Stop() override;
  int Pause() override;
  int Resume() override;
  int Open(const std::string& path) override;
  void Exit() override;
  void Quit() override;
  void SetMode(int mode) override;
  int GetDisplayMode() const override;
  bool ApplyLayout() override;
  bool* GetOption(int id) override;
  void ApplyMovieOptions() override;
  std::vector<std::string> GetPlayerNames() override;
  std::vector<std::string> GetPlayerFolders() override;
  void SetSkinImage(const std::string& path) override;
  void SetPlayerFolder(const std::string& folder) override;
  std::string GetPlayerFolder() const override;
  std::string InstallPlayer(const std::string& file) override;
  std::string GetPlayerName() const override;
  bool HasVideo() override;
  IAppServices* GetApp() const override;
  PlaybackState GetPlayback() override;
  void Seek(int ms) override;
  int GetVolume() override;
  void SetVolume(int volume) override;
  void SetMute(bool mute) override;
  IAccessibleControls* GetControls() override;
  CSkinWindows* GetSkinWindows() override;
  SoundOptions GetSoundOptions() const override;
  void SetSoundOptions(const SoundOptions& options) override;
  CEqualizer& GetEqualizer() override;
  std::vector<AudioOutput> ListAudioOutputs() override;
  const StreamStatus* GetStreamStatus() override;

 private:
  // Not owned: nothing here deletes it, so the player has to outlive this object.
  CPlayer* player_;
};
