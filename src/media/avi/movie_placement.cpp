/*
 * Computes which part of a frame is drawn and where, with integer offsets and no state kept
 * between calls.
 */
#include "media/avi/movie_placement.h"

#include <algorithm>

namespace {
MoviePlacement Fitted(int videoW, int videoH, int targetW, int targetH, bool keepAspect, bool center) {
  int outW = targetW, outH = targetH;
  if (keepAspect) {
    // x is the width at full target height. 1920x1080 into 640x480 gives 853, too wide, so the
    // height becomes 360 and the centred offset 60.
    double x = static_cast<double>(videoW) / videoH * targetH;
    if (x > targetW) outH = videoH * targetW / videoW;
    else outW = static_cast<int>(x);
  }
  int offX = center ? (targetW - outW) / 2 : 0;
  int offY = center ? (targetH - outH) / 2 : 0;
  MoviePlacement p;
  SetRect(p.source, 0, 0, videoW, videoH);
  SetRect(p.destination, offX, offY, offX + outW, offY + outH);
  p.stretch = true;
  return p;
}
}  // namespace

MoviePlacement PlaceMovie(int videoW, int videoH, int targetW, int targetH, bool fit, bool keepAspect, bool center) {
  // Guards the division by videoH in Fitted; the result has empty rectangles.
  if (videoW <= 0 || videoH <= 0) return {};
  if (fit) return Fitted(videoW, videoH, targetW, targetH, keepAspect, center);
  MoviePlacement p;
  if (targetW >= videoW && targetH >= videoH) {
    int offX = center ? (targetW - videoW) / 2 : 0;
    int offY = center ? (targetH - videoH) / 2 : 0;
    SetRect(p.source, 0, 0, videoW, videoH);
    SetRect(p.destination, offX, offY, offX + videoW, offY + videoH);
    return p;
  }
  // Larger than the rectangle: its top-left part, never centred.
  int w = std::min(videoW, targetW), h = std::min(videoH, targetH);
  // One oversized side is enough: 800x300 in 640x480 shows 640x300.
  SetRect(p.source, 0, 0, w, h);
  SetRect(p.destination, 0, 0, w, h);
  return p;
}
