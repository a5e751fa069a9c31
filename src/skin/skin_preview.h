// A player's preview: its picture as the player shows it on starting with
// nothing open, or in another state (skin/preview_control_host.h), made
// without a window. The layout is read by the player's
// own rules (CSkinSession::ReadLayoutInto), assembled by the skin assembly
// (CSkinAssembler) and drawn as the player draws a frame (skin/skin_picture.h),
// without the corner picture and, unless the state puts it there, without
// the mouse over it; what bramble-skin render shows.
//
// The player's files are only read: a vxa image still to be made from its
// "_b.bmp" / "_w.bmp" pair draws nothing here until the player has loaded
// once and made it.
// Any thread: everything it reads, builds and draws is its own.
#pragma once

#include <string>

#include "kit/surface/dib32.h"
#include "skin/preview_control_host.h"

struct SkinPreview {
  // The window's size; empty when the player cannot be loaded. The pixels
  // the window shows have alpha 255, those outside its shape or showing
  // what lies beneath it 0.
  CDIB32 picture;
  std::string author;   // "#author" as UTF-8 text, empty when the layout gives none
  std::string problem;  // why the player cannot be loaded (user's language); empty when it can
};

// The preview of the player folder playerPath (a full path), as it starts
// or in state.
SkinPreview RenderSkinPreview(const std::string& playerPath, const PreviewState& state = {});
