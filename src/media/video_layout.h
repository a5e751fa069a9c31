// Where the picture goes inside the movie rectangle: fitted or at its
// native size, shrunk when bigger than the rectangle, optionally keeping
// its aspect ratio and centred. Integer arithmetic, as the player has
// always placed it.
#pragma once

struct VideoLayoutInput {
  int videoW = 0, videoH = 0;    // native picture size
  int targetW = 0, targetH = 0;  // movie rectangle size
  bool fit = false;
  bool keepAspect = false;
  bool center = false;
};

struct VideoLayout {
  int outW = 0, outH = 0;  // size of the shown picture
  int offX = 0, offY = 0;  // its offset from the rectangle's top-left
};

VideoLayout LayOutVideo(const VideoLayoutInput& in);
