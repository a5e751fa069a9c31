// CPlayer: the player model, a thin facade (at most 30 member functions)
// over its concerns: the
// settings (CSettingsKeeper), the skin session (CSkinSession: catalogue,
// loading, fallback, assembly), the media and its transport state machine
// (CPlayerTransport), the frame (CPlayerFrame: update, pointer, movie
// click, end of track) and the skinned windows beside the main one
// (CSkinWindows). It owns them, the player window and the display mode,
// and offers the player's operations that the application, the player
// window and the tools call.
//
// The skin's controls read the transport through their control table
// rules, so the transport buttons follow one state machine:
//   nothing opened: Play, Stop, Pause disabled, play slider locked
//   opened: Play enabled        playing: Stop and Pause enabled, slider free
//   paused: Play enabled, Pause disabled       stopped: back to "opened".
// UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/app/app_services.h"
#include "kit/base/mediator.h"
#include "skin/player_frame.h"
#include "skin/player_sound.h"
#include "skin/player_transport.h"
#include "skin/player_window.h"
#include "skin/settings_keeper.h"
#include "skin/skin_session.h"
#include "skin/skin_windows.h"

class CPlayer : public mediator<IAppServices> {
 public:
  CPlayer(IAppServices* app, PlayerWindowFactory makeWindow);
  ~CPlayer() override;  // saves the settings
  CPlayer(const CPlayer&) = delete;
  CPlayer& operator=(const CPlayer&) = delete;

  // Lifecycle. Init loads the saved player, or when it cannot be loaded
  // "default" or the first player that loads (saying so once); false
  // only when no player loads.
  bool Init();
  int RunFirstStart();
  void SetCommandLine(std::vector<std::string> fileNames) { commandLine_ = std::move(fileNames); }
  int Update(CDIB32* target);  // 1 when target is null
  // Writes the settings now, with the window's position (in window mode)
  // and the volume as they are; the end of the program does it too.
  void SaveSettings();
  bool ApplyLayout();

  // Commands: 0 done, -1 the media call failed (CPlayerTransport). After
  // an Open the menu follows it; audio opened outside window mode returns
  // to the window.
  int Play();
  int Stop() { return transport_.Stop(); }
  int Pause() { return transport_.Pause(); }
  int Resume() { return transport_.Resume(); }
  int Open(const char* path);
  void SetMute(bool mute) { transport_.SetMute(mute); }
  int Quit();  // ends the frame loop
  void Exit();  // stops, then closes the application
  int SetMode(int mode);
  int GetDisplayMode() const { return displayMode_; }
  bool* GetOption(int id) { return settings_.Option(id); }  // command::kOptionLoop to kOptionResume, kShade; else null
  void ApplyMovieOptions();
  bool HasVideo() { return transport_.HasVideo(); }

  void SetSkinImage(const std::string& path) { settings_.Values().skinImagePath = path; }
  void SetPlayerFolder(const std::string& name) { settings_.Values().playerFolder = name; }
  const std::string& GetPlayerName() const { return skin_.GetPlayerName(); }
  std::vector<PlayerInfo>& GetPlayerInfoList() { return skin_.GetPlayerInfoList(); }
  std::vector<std::string>& GetPlayerFolders() { return skin_.GetPlayerFolders(); }
  const PlayerSettings& GetSettings() const { return settings_.Values(); }

  // The concerns, for what reads more of them: the window's picture, shape
  // and controls; what plays and the media.
  CSkinSession& Skin() { return skin_; }
  CPlayerTransport& Transport() { return transport_; }
  // The sound for every file (ReplayGain, equalizer, output) and the
  // equalizer's model.
  CPlayerSound& Sound() { return sound_; }
  // The skinned windows beside the main one (the equalizer window).
  CSkinWindows& Windows() { return windows_; }

 private:
  CWindow* MainWindow() const { return GetMediator() ? GetMediator()->GetMainWindow() : nullptr; }
  // After the main layout loaded: the windows it names.
  void LoadWindows() { windows_.Load(skin_.GetPlayerPath(), skin_.GetDescription()); }

  PlayerWindowFactory makeWindow_;
  std::unique_ptr<IPlayerWindow> playerWindow_;
  CSettingsKeeper settings_;
  CPlayerTransport transport_;
  CSkinSession skin_;
  CPlayerFrame frame_;
  CPlayerSound sound_;
  CSkinWindows windows_;
  int displayMode_ = 0;
  bool firstStart_ = true;
  std::vector<std::string> commandLine_;  // file names
};
