// CVideoWindow: the window in which a movie's picture is shown, as the
// movie back end sees it: an owner (the main window), a visibility flag, a
// position and size in the owner's pixels, and the latest decoded frame.
//
// The object itself draws nothing. The shell shows it as a real child
// widget of the main window through the process-wide listener; without a
// listener (headless runs, tests) it simply keeps its state and the latest
// frame, which one reader may take.
//
// Threads: everything except PutFrame and GetShownSize is called on the UI
// thread. PutFrame comes from the graph's streaming thread; the frame is
// guarded, and the listener's OnVideoFrame runs on that streaming thread
// (post to the UI).
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "kit/base/rect.h"
#include "kit/video/video_frame_sink.h"

class CWindow;
class CVideoWindow;

// One picture: pixels 0xXXRRGGBB little-endian (bytes blue, green, red,
// unused), rows top-down, pitch width * 4.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint64_t serial = 0;  // counts frames put since the window was made
};

class IVideoWindowListener {
 public:
  virtual ~IVideoWindowListener() = default;
  virtual void OnVideoWindowCreated(CVideoWindow* window) {}    // UI thread
  virtual void OnVideoWindowDestroyed(CVideoWindow* window) {}  // UI thread
  // Owner, visibility or position changed; UI thread.
  virtual void OnVideoWindowChanged(CVideoWindow* window) {}
  // A new frame is ready; streaming thread.
  virtual void OnVideoFrame(CVideoWindow* window) {}
};

class CVideoWindow : public IVideoFrameSink {
 public:
  CVideoWindow();
  ~CVideoWindow();
  CVideoWindow(const CVideoWindow&) = delete;
  CVideoWindow& operator=(const CVideoWindow&) = delete;

  // The shell's listener (null for none). Set it on the UI thread while
  // no frames flow, typically once at start-up.
  static void SetListener(IVideoWindowListener* listener);
  // The window that new video windows take as their owner (the main window).
  static void SetDefaultOwner(CWindow* owner);
  static CWindow* GetDefaultOwner();

  void SetOwner(CWindow* owner);
  CWindow* GetOwner() const { return owner_; }
  void SetVisible(bool visible);
  bool IsVisible() const { return visible_; }
  void SetWindowPosition(int x, int y, int width, int height);
  RECT GetWindowPosition() const { return position_; }

  // The size the shell shows the picture in (screen pixels; 0 x 0: not
  // shown); the back end delivers its frames in that size.
  void SetShownSize(int width, int height);
  void GetShownSize(int& width, int& height) const override;

  void PutFrame(int width, int height, const std::uint8_t* rows, int pitch) override;
  // Copies the latest frame; false when there is none yet, or when the
  // shell has taken it (below).
  bool CopyFrame(VideoFrame& out) const;
  // Hands the latest frame over when it is newer than frame, by swapping
  // their pixels (no copy: the next frame is written into frame's old
  // buffer); false when there is no newer one.
  bool TakeNewerFrame(VideoFrame& frame);
  std::uint64_t GetFrameCount() const;
  void ClearFrame();

 private:
  void NotifyChanged();

  CWindow* owner_ = nullptr;
  bool visible_ = false;
  RECT position_;
  std::atomic<std::uint64_t> shownSize_{0};  // width << 32 | height
  mutable std::mutex frameLock_;
  VideoFrame frame_;
  bool frameTaken_ = false;  // frame_'s pixels are the taker's old ones
};
