/*
 * Applies display modes to the window and carries finished frames to it. A mode change touches
 * only mode_ and the window; the two surfaces keep their size until RecreateBuffers runs, and
 * Present returns -1 until that has succeeded. Changes that alter how an unchanged frame must look
 * invalidate the journal, so the next frame is drawn whole.
 */
#include "kit/display/direct_draw.h"

#include <vector>

#include "kit/display/keyed_copy.h"
#include "kit/display/layer.h"
#include "kit/window/main_window.h"

namespace {
constexpr std::uint32_t kBackground = 0xFF000000;
}  // namespace

CDirectDraw::CDirectDraw(CMainWindow* window) : window_(window) {}

// The window paints from screenPlane_, a member about to be destroyed, so it must let go first.
CDirectDraw::~CDirectDraw() { window_->SetPicture(nullptr); }

bool CDirectDraw::Fits(int width, int height, bool fullScreen, int depth) const {
  if (width <= 0 || height <= 0) return false;
  if (!fullScreen) return true;
  const POINT screen = window_->GetScreenSize();
  return width <= screen.x && height <= screen.y && (depth == 0 || depth == window_->GetScreenDepth());
}

void CDirectDraw::BeginChangeDisplay() {
  changing_ = true;
  pending_ = {};
}

int CDirectDraw::TestDisplayMode(int width, int height, bool fullScreen, int depth) {
  // A nonzero pending depth means an earlier test won. That holds because a winner's depth 0 is
  // replaced by the screen's depth below.
  if (!changing_ || pending_.depth != 0) return 0;
  if (!Fits(width, height, fullScreen, depth)) return -1;
  pending_ = {width, height, fullScreen, depth == 0 ? window_->GetScreenDepth() : depth};
  return 0;
}

int CDirectDraw::EndChangeDisplay() {
  changing_ = false;
  if (pending_.depth == 0) {
    mode_.depth = 0;
    return -1;
  }
  return Apply(pending_);
}

int CDirectDraw::ChangeDisplay(int width, int height, bool fullScreen) {
  if (!Fits(width, height, fullScreen, 0)) return -1;
  return Apply({width, height, fullScreen, window_->GetScreenDepth()});
}

int CDirectDraw::RestoreWindow() {
  if (lastWindow_.depth == 0) return -1;
  return Apply(lastWindow_);
}

int CDirectDraw::Apply(const DisplayMode& mode) {
  // Must be worked out before mode_ is overwritten.
  const bool leavingFullScreen = mode_.fullScreen && !mode.fullScreen;
  mode_ = mode;
  if (mode.fullScreen) {
    window_->ShowFullScreen(mode.width, mode.height);
  } else {
    lastWindow_ = mode;
    window_->SetClientSize(mode.width, mode.height);
    if (leavingFullScreen) window_->CenterOnScreen();
    if (!window_->IsVisible()) window_->ShowWindow(SW_SHOWNORMAL);
  }
  return 0;
}

void CDirectDraw::SetColorKey(std::uint32_t key) {
  screenPlane_.SetColorKey(key);
  // Without this, a frame with unchanged operations would copy nothing and the new key would not
  // show.
  journal_.Invalidate();
}

void CDirectDraw::SetTransparentPresent(bool on) {
  transparent_ = on;
  journal_.Invalidate();
}

int CDirectDraw::RecreateBuffers() {
  const int width = mode_.width, height = mode_.height;
  const std::uint32_t key = screenPlane_.GetColorKey();
  journal_.Invalidate();
  if (backBuffer_.CreateSurface(width, height) != 0 || screenPlane_.CreateSurface(width, height) != 0) {
    window_->SetPicture(nullptr);
    showing_ = false;
    return -1;
  }
  screenPlane_.SetColorKey(key);
  screenPlane_.Clear(kBackground);
  window_->SetPicture(&screenPlane_);
  showing_ = true;
  window_->RepaintAll();
  return 0;
}

int CDirectDraw::Present() {
  if (!showing_) {
    // Drops the recorded operations, which would otherwise pile up while nothing is shown.
    journal_.Invalidate();
    return -1;
  }
  // Layers draw over the frame before the keyed copy, so what they draw in
  // the key colour is left out like the rest, and the copy still finds the
  // part of the screen that really changed.
  if (layersOn_)
    for (CLayer* layer : std::vector<CLayer*>(CLayer::All())) layer->OnDraw(&backBuffer_);
  std::vector<RECT> repaint;
  for (const RECT& drawn : journal_.Finish()) {
    // Narrows a drawn rectangle to what differs on screen: with drawn.left 0 and one changed pixel
    // at x 20, the result spans 16 to 32.
    const RECT changed = keyed_copy::CopyKeyed(backBuffer_, screenPlane_, drawn, transparent_,
                                               screenPlane_.GetColorKey(), kBackground);
    if (!IsRectEmpty(changed)) repaint.push_back(changed);
  }
  if (!repaint.empty()) window_->Repaint(repaint);
  return 0;
}
