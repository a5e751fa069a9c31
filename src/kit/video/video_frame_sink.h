// IVideoFrameSink: where a movie back end puts its decoded pictures (the
// video window). The graph's module sees only this, so every frame it
// decodes reaches the program's own video window.
#pragma once

#include <cstdint>

class IVideoFrameSink {
 public:
  // Copies a frame of BGRx rows (any pitch); any thread.
  virtual void PutFrame(int width, int height, const std::uint8_t* rows, int pitch) = 0;

 protected:
  ~IVideoFrameSink() = default;
};
