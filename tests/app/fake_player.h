// A small player for the application's tests: a picture with a cut-out
// middle, a drag area and one control rectangle, counting its frames.
#pragma once

#include <functional>

#include "app/app_player.h"
#include "kit/app/app_services.h"
#include "kit/surface/dib32.h"

class FakePlayer : public IAppPlayer {
 public:
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 60;

  explicit FakePlayer(IAppServices* app) : app_(app) {
    mainPlane.CreateSurface(kWidth, kHeight);
    mainPlane.FillRect({0, 0, kWidth, kHeight}, 0xFF336699);
    mainPlane.FillRect({40, 20, 80, 40}, 0);  // the hole: colour key 0
    mainPlane.SetColorKey(0);
    controlRects = {{4, 4, 24, 24}};
  }

  bool Init() override {
    ++initCalls;
    if (!initResult) return false;
    app_->SetDisplayMode(displayMode);  // a failure is not the player's end
    return true;
  }
  int RunFirstStart() override {
    ++firstStartCalls;
    return 0;
  }
  void SetCommandLine(const std::vector<std::string>& fileNames) override { commandLine = fileNames; }
  void SaveSettings() override { ++saves; }
  int Update(CDIB32* target) override {
    if (!target) return 1;
    ++updates;
    target->BltFast(mainPlane, 0, 0);
    if (onUpdate) onUpdate();
    return 0;
  }
  const CDIB32& MainPlane() override { return mainPlane; }
  RECT WindowRect() override { return windowRect; }
  const std::vector<RECT>* ControlRects() override { return &controlRects; }
  int GetDisplayMode() override { return displayMode; }

  CDIB32 mainPlane;
  RECT windowRect{0, 0, kWidth, kHeight};
  std::vector<RECT> controlRects;
  int displayMode = 0;
  bool initResult = true;
  int initCalls = 0, firstStartCalls = 0, updates = 0;
  std::vector<std::string> commandLine;
  int saves = 0;
  std::function<void()> onUpdate;

 private:
  IAppServices* app_;
};
