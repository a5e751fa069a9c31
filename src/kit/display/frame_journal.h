// CFrameJournal: the back buffer's drawing, one frame at a time, so that a
// frame costs only what changed in it. The journal is the back buffer's
// recorder (CDIB32::SetRecorder): the player's and the layers' blits and
// fills are kept, not drawn. Finish compares the frame's operations with
// the last frame's, one by one in order: an operation that differs (other
// pixels of its source, another place, another state) marks where it
// draws now and where its counterpart drew. Only those rectangles are
// drawn, by every operation of the frame that touches them, in order, so
// they come out as a whole redraw would make them; the rest of the buffer
// keeps the last frame's pixels, which the same operations made. A frame
// in which nothing moved draws nothing.
//
// UI thread only.
#pragma once

#include <vector>

#include "kit/surface/dib32.h"

class CFrameJournal : public IDrawRecorder {
 public:
  explicit CFrameJournal(CDIB32& target);  // becomes the target's recorder
  ~CFrameJournal();
  CFrameJournal(const CFrameJournal&) = delete;
  CFrameJournal& operator=(const CFrameJournal&) = delete;

  void Record(const DrawOp& op) override;
  void DrawPending() override;
  void SourceGone(const CDIB32* source) override;

  // Drops the frame so far; the next one is drawn and presented whole (a
  // new buffer, another way of presenting it).
  void Invalidate();
  // Ends the frame: draws what changed and answers where, as disjoint
  // rectangles of the target.
  std::vector<RECT> Finish();

 private:
  std::vector<RECT> Changes() const;
  void DrawFrame(std::size_t first, const RECT& clip);
  void ForgetSources();

  CDIB32& target_;
  std::vector<DrawOp> frame_;     // this frame's operations, in order
  std::vector<DrawOp> previous_;  // the last finished frame's
  std::size_t drawn_ = 0;         // frame_'s operations already drawn (before a direct write)
  bool whole_ = true;             // the frame is drawn and presented whole
};
