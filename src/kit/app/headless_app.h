// CHeadlessApp: the application's services without a screen, over a
// CHeadlessWindow. The preview tool, the fuzzers and the tests run the
// player, the media facade and the player window on it. Frames go
// nowhere; it counts them, remembers the display modes asked for, the
// close requests and the messages (which go to the error log), and
// answers with what it was set to.
// UI thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/app/app_loop_state.h"
#include "kit/window/headless_window.h"

class CHeadlessApp : public CAppLoopState {
 public:
  int UpdateFrame() override;
  int PresentFrame() override;
  int SetDisplayMode(int& mode) override;
  CWindow* GetMainWindow() const override;
  POINT GetDisplaySize() const override { return displaySize_; }
  void CloseApplication() override { ++closeRequests_; }
  // The window goes exactly there: a headless screen has no edges.
  void PlaceWindow(POINT topLeft) override;
  void ShowMessage(const std::string& caption, const std::string& text) override;
  // A CHeadlessMainWindow.
  std::unique_ptr<CMainWindow> CreateToolWindow(const std::string& caption) override;

  CHeadlessWindow& Window() { return window_; }
  // What the application answers.
  void SetDisplaySize(POINT size) { displaySize_ = size; }
  void SetDisplayModeResult(int result) { displayModeResult_ = result; }
  // Runs on every UpdateFrame, in the place of the player's drawing.
  void SetOnUpdate(std::function<void()> onUpdate) { onUpdate_ = std::move(onUpdate); }

  // What it was asked.
  const std::vector<int>& GetDisplayModesSet() const { return displayModesSet_; }
  int GetUpdateCount() const { return updates_; }
  int GetPresentCount() const { return presents_; }
  int GetCloseRequests() const { return closeRequests_; }
  // The texts of the messages shown, in order.
  const std::vector<std::string>& GetMessages() const { return messages_; }

 private:
  mutable CHeadlessWindow window_;
  POINT displaySize_{640, 480};
  int displayModeResult_ = 0;
  std::function<void()> onUpdate_;
  std::vector<int> displayModesSet_;
  int updates_ = 0;
  int presents_ = 0;
  int closeRequests_ = 0;
  std::vector<std::string> messages_;
};
