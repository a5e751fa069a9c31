// IAppPlayer: what the application object needs of the player: its
// lifecycle, its frame update and what shapes the window. The
// real player is wrapped by CAppPlayerOf; tests give the application a
// small player of their own.
// UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/base/rect.h"

class CDIB32;
class IAppServices;

class IAppPlayer {
 public:
  virtual ~IAppPlayer() = default;  // the real player saves its settings here

  virtual bool Init() = 0;
  virtual int RunFirstStart() = 0;
  virtual void SetCommandLine(const std::vector<std::string>& fileNames) = 0;
  virtual int Update(CDIB32* target) = 0;
  // Writes the settings now (the session ends, a signal ends the program).
  virtual void SaveSettings() = 0;

  virtual const CDIB32& MainPlane() = 0;        // the window's shape, colour key 0
  virtual RECT WindowRect() = 0;                // where a drag may start
  virtual const std::vector<RECT>* ControlRects() = 0;  // where it may not; may be null
  virtual int GetDisplayMode() = 0;
};

using AppPlayerFactory = std::function<std::unique_ptr<IAppPlayer>(IAppServices*)>;

// Wraps a player class with the public surface above (Init, RunFirstStart,
// SetCommandLine, Update, SaveSettings, GetDisplayMode, and Skin() with
// GetMainPlane, GetWindowRect and GetControlRects).
template <class Player>
class CAppPlayerOf : public IAppPlayer {
 public:
  explicit CAppPlayerOf(std::unique_ptr<Player> player) : player_(std::move(player)) {}

  bool Init() override { return player_->Init(); }
  int RunFirstStart() override { return player_->RunFirstStart(); }
  void SetCommandLine(const std::vector<std::string>& fileNames) override { player_->SetCommandLine(fileNames); }
  int Update(CDIB32* target) override { return player_->Update(target); }
  void SaveSettings() override { player_->SaveSettings(); }
  const CDIB32& MainPlane() override { return player_->Skin().GetMainPlane(); }
  RECT WindowRect() override { return player_->Skin().GetWindowRect(); }
  const std::vector<RECT>* ControlRects() override { return &player_->Skin().GetControlRects(); }
  int GetDisplayMode() override { return player_->GetDisplayMode(); }

  Player* Get() const { return player_.get(); }

 private:
  std::unique_ptr<Player> player_;
};
