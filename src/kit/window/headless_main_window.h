// CHeadlessMainWindow: a CMainWindow with no screen behind it, for the
// programs and tests that run the player without a display (the headless
// application's tool windows). It keeps what it was told (its place and
// size, whether it shows, its shape, the picture it paints) so tests can
// see it; it moves exactly where it is asked, on a screen of 1920 x 1080,
// and tells its hooks with WM_MOVE as a real window does.
#pragma once

#include <vector>

#include "kit/window/main_window.h"

class CHeadlessMainWindow : public CMainWindow {
 public:
  void ShowWindow(int command) override { visible_ = command != SW_HIDE && command != SW_MINIMIZE; }
  bool IsMinimized() const override { return false; }
  bool IsVisible() const override { return visible_; }
  bool IsForeground() const override { return false; }
  RECT GetScreenRect() const override { return {left_, top_, left_ + width_, top_ + height_}; }
  POINT GetCursorScreenPos() const override { return {-1, -1}; }
  POINT GetScreenSize() const override { return {1920, 1080}; }

  void SetClientSize(int width, int height) override {
    width_ = width;
    height_ = height;
  }
  void MoveTo(int x, int y) override {
    if (x == left_ && y == top_) return;
    left_ = x;
    top_ = y;
    SendMessage(WM_MOVE);
  }
  bool StartSystemMove() override { return false; }
  void CenterOnScreen() override { MoveTo((1920 - width_) / 2, (1080 - height_) / 2); }
  bool CanPlaceWindows() const override { return true; }
  void SetShape(const std::vector<RECT>& rects) override { shape_ = rects; }
  void SetTopmost(bool) override {}
  void ShowFullScreen(int, int) override {}
  int GetScreenDepth() const override { return 32; }
  std::vector<RECT> GetScreenAreas() const override { return {{0, 0, 1920, 1080}}; }
  void SetPicture(const CDIB32* picture) override { picture_ = picture; }
  void Repaint(const std::vector<RECT>&) override { ++repaints_; }
  void RepaintAll() override { ++repaints_; }
  POINT GetLastEventScreenPos() const override { return {left_, top_}; }
  void SetMouse(CMouseEx* mouse) override { mouse_ = mouse; }

  const std::vector<RECT>& GetShape() const { return shape_; }
  const CDIB32* GetPicture() const { return picture_; }
  CMouseEx* GetMouse() const { return mouse_; }
  int GetRepaints() const { return repaints_; }

 protected:
  void ApplyCursor(bool) override {}

 private:
  bool visible_ = false;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<RECT> shape_;
  const CDIB32* picture_ = nullptr;
  CMouseEx* mouse_ = nullptr;
  int repaints_ = 0;
};
