/*
 * Keeps a movie window's state and its latest decoded picture, and passes changes on to one
 * process-wide listener. Setters notify only when a value really changes. Frames arrive through
 * PutFrame, which stores the pixels under the frame lock and then announces them; the reader
 * fetches them by copy or by swap. The listener lock and the frame lock are separate, and PutFrame
 * never holds both.
 */
#include "kit/video/video_window.h"

#include <cstring>

namespace {
std::mutex listenerLock;
IVideoWindowListener* listener = nullptr;
CWindow* defaultOwner = nullptr;

// The lock stays held during the call, so SetListener waits for a running callback to finish. A
// callback must not cause another notification: the mutex is not recursive.
template <class Call>
void Tell(Call call) {
  std::lock_guard<std::mutex> hold(listenerLock);
  if (listener) call(*listener);
}
}  // namespace

void CVideoWindow::SetListener(IVideoWindowListener* newListener) {
  std::lock_guard<std::mutex> hold(listenerLock);
  listener = newListener;
}

void CVideoWindow::SetDefaultOwner(CWindow* owner) { defaultOwner = owner; }
CWindow* CVideoWindow::GetDefaultOwner() { return defaultOwner; }

CVideoWindow::CVideoWindow() {
  Tell([this](IVideoWindowListener& l) { l.OnVideoWindowCreated(this); });
}

CVideoWindow::~CVideoWindow() {
  Tell([this](IVideoWindowListener& l) { l.OnVideoWindowDestroyed(this); });
}

void CVideoWindow::NotifyChanged() {
  Tell([this](IVideoWindowListener& l) { l.OnVideoWindowChanged(this); });
}

void CVideoWindow::SetOwner(CWindow* owner) {
  if (owner == owner_) return;
  owner_ = owner;
  NotifyChanged();
}

void CVideoWindow::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  NotifyChanged();
}

void CVideoWindow::SetWindowPosition(int x, int y, int width, int height) {
  RECT position{x, y, x + width, y + height};
  if (position == position_) return;
  position_ = position;
  NotifyChanged();
}

void CVideoWindow::PutFrame(int width, int height, const std::uint8_t* rows, int pitch) {
  if (width <= 0 || height <= 0 || !rows || pitch < width * 4) return;
  {
    std::lock_guard<std::mutex> hold(frameLock_);
    frame_.width = width;
    frame_.height = height;
    // After a swap this is the taker's old buffer, perhaps of another size.
    frame_.pixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      std::memcpy(&frame_.pixels[static_cast<size_t>(y) * width], rows + static_cast<size_t>(y) * pitch, width * 4);
    ++frame_.serial;
    frameTaken_ = false;
  }
  // Sent after the frame lock is released, so the listener may take the frame from inside its
  // callback.
  Tell([this](IVideoWindowListener& l) { l.OnVideoFrame(this); });
}

void CVideoWindow::SetShownSize(int width, int height) {
  if (width <= 0 || height <= 0) width = height = 0;
  // One atomic value keeps a reader from pairing a new width with an old height: 640 x 360 is
  // stored as 0x0000028000000168.
  shownSize_ = static_cast<std::uint64_t>(width) << 32 | static_cast<std::uint32_t>(height);
}

void CVideoWindow::GetShownSize(int& width, int& height) const {
  const std::uint64_t size = shownSize_;
  width = static_cast<int>(size >> 32);
  height = static_cast<int>(size & 0xFFFFFFFF);
}

bool CVideoWindow::TakeNewerFrame(VideoFrame& frame) {
  std::lock_guard<std::mutex> hold(frameLock_);
  if (frame_.serial == 0 || frame_.serial == frame.serial || frame_.pixels.empty() || frameTaken_) return false;
  frame.width = frame_.width;
  frame.height = frame_.height;
  frame.serial = frame_.serial;
  frame.pixels.swap(frame_.pixels);
  frameTaken_ = true;
  return true;
}

bool CVideoWindow::CopyFrame(VideoFrame& out) const {
  std::lock_guard<std::mutex> hold(frameLock_);
  if (frame_.serial == 0 || frame_.pixels.empty() || frameTaken_) return false;
  out = frame_;
  return true;
}

std::uint64_t CVideoWindow::GetFrameCount() const {
  std::lock_guard<std::mutex> hold(frameLock_);
  return frame_.serial;
}

void CVideoWindow::ClearFrame() {
  std::lock_guard<std::mutex> hold(frameLock_);
  // The serial stays, so the count runs on; the empty pixels make both readers return false until
  // the next PutFrame.
  frame_.pixels.clear();
  frame_.width = frame_.height = 0;
}
