// What plays, for whoever draws it (a classic skin's visualiser): the
// latest kAudioTapFrames frames a graph sent to its output, the first two
// channels as floats in [-1, 1] (a mono sound in both). A graph taps its
// output only once someone has asked, and from then on for every file.
// Read on the UI thread, once a frame.
#pragma once

#include <array>

inline constexpr int kAudioTapFrames = 576;

struct AudioTap {
  std::array<float, kAudioTapFrames> left{};
  std::array<float, kAudioTapFrames> right{};
};
