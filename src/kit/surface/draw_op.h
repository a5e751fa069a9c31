// Deferred drawing on a surface: a recorder takes each drawing operation
// on it instead of the pixels (CDIB32::SetRecorder), to carry the
// operations out later, clipped to where they change the picture
// (kit/display/frame_journal.h).
#pragma once

#include <cstdint>

#include "kit/base/rect.h"

class CDIB32;

// One drawing operation, clipped to its source and its target.
struct DrawOp {
  enum class Kind : std::uint8_t { kCopy, kKeyed, kAlpha, kStretch, kFill, kFocusRing };
  Kind kind = Kind::kFill;
  const CDIB32* source = nullptr;  // null for a fill and a focus ring
  std::uint64_t generation = 0;    // the source's (CDIB32::Generation)
  RECT from;                       // in the source; kFocusRing: the ring's whole rectangle
  RECT to;                         // in the target; kStretch: the whole destination, from scaled into it
  std::uint32_t colour = 0;        // kKeyed: the key; kFill: the colour

  bool operator==(const DrawOp&) const = default;
};

class IDrawRecorder {
 public:
  // Instead of drawing on the recorder's surface.
  virtual void Record(const DrawOp& op) = 0;
  // The surface's pixels are about to be written directly: draw what is held.
  virtual void DrawPending() = 0;
  // A source of recorded operations is losing its pixels (freed, resized,
  // moved from): its operations must not be carried out.
  virtual void SourceGone(const CDIB32* source) = 0;

 protected:
  ~IDrawRecorder() = default;
};
