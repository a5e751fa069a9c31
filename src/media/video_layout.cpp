/*
 * Picks the size of the shown picture first, then derives the offset from it, so centring works on
 * the final size.
 */
#include "media/video_layout.h"

VideoLayout LayOutVideo(const VideoLayoutInput& in) {
  VideoLayout out;
  bool bigger = in.videoW > in.targetW || in.videoH > in.targetH;
  if (!in.fit && !bigger) {
    out.outW = in.videoW;
    out.outH = in.videoH;
  } else {
    out.outW = in.targetW;
    out.outH = in.targetH;
    if (in.keepAspect && in.videoH > 0) {
      // x is the width at full target height: 640x480 in 320x200 gives 266, which fits, so the
      // picture becomes 266x200.
      double x = static_cast<double>(in.videoW) / in.videoH * in.targetH;
      if (x > in.targetW) {
        out.outH = in.videoW > 0 ? in.videoH * in.targetW / in.videoW : in.targetH;
        out.outW = in.targetW;
      } else {
        out.outW = static_cast<int>(x);
        out.outH = in.targetH;
      }
    }
  }
  if (in.center) {
    out.offX = (in.targetW - out.outW) / 2;
    out.offY = (in.targetH - out.outH) / 2;
  }
  return out;
}
