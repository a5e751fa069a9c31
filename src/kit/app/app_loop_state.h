// CAppLoopState: the part of IAppServices that is plain state, kept alike
// by CApp and CHeadlessApp: the polled mouse and the frame loop's running,
// redraw and menu flags.
// UI thread only.
#pragma once

#include "kit/app/app_services.h"
#include "kit/input/mouse.h"

class CAppLoopState : public IAppServices {
 public:
  CMouseEx& GetMouse() override { return mouse_; }
  void EndFrameLoop() override { running_ = false; }
  bool IsRunning() const override { return running_; }
  void SetRedrawEachTurn(bool on) override { redrawEachTurn_ = on; }
  bool IsRedrawEachTurn() const override { return redrawEachTurn_; }
  void SetMenuMode(bool on) override { menuMode_ = on; }
  bool IsMenuMode() const override { return menuMode_; }

  // Lets the frame loop run again after EndFrameLoop (headless runs).
  void SetRunning() { running_ = true; }

 private:
  CMouseEx mouse_;
  bool running_ = true;
  bool redrawEachTurn_ = true;
  bool menuMode_ = false;
};
