// IVideoFrameSink: where a movie back end puts its decoded pictures (the
// video window). The graph's module sees only this, so every frame it
// decodes reaches the program's own video window.
#pragma once

#include <cstdint>

class IVideoFrameSink {
 public:
  // Copies a frame of BGRx rows (any pitch); any thread.
  virtual void PutFrame(int width, int height, const std::uint8_t* rows, int pitch) = 0;
  // The size in which the frames are shown, in the screen's pixels, so the
  // back end can scale them on its own thread; 0 x 0 while the picture is
  // not placed (the movie's own size then). Any thread.
  virtual void GetShownSize(int& width, int& height) const = 0;

 protected:
  ~IVideoFrameSink() = default;
};
