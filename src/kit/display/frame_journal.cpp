#include "kit/display/frame_journal.h"

#include <algorithm>
#include <cstdint>

namespace {

// Rectangles this close are drawn as one: fewer, larger rectangles cost
// less to draw and to repaint than many slivers (the cells of a time
// display, say).
constexpr std::int64_t kMergeSlackPixels = 1024;
constexpr std::size_t kMostRectangles = 8;

std::int64_t Area(const RECT& r) { return std::int64_t{r.right - r.left} * (r.bottom - r.top); }

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Adds r so that the rectangles stay disjoint: whatever it meets, or lies
// close enough to, becomes one with it.
void AddDisjoint(std::vector<RECT>& rects, RECT r) {
  if (IsRectEmpty(r)) return;
  for (std::size_t i = 0; i < rects.size();) {
    const RECT joined = UnionRect(rects[i], r);
    if (Overlap(rects[i], r) || Area(joined) - Area(rects[i]) - Area(r) <= kMergeSlackPixels) {
      r = joined;
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push_back(r);
}

}  // namespace

CFrameJournal::CFrameJournal(CDIB32& target) : target_(target) { target_.SetRecorder(this); }

CFrameJournal::~CFrameJournal() {
  ForgetSources();
  target_.SetRecorder(nullptr);
}

void CFrameJournal::Record(const DrawOp& op) { frame_.push_back(op); }

// What the frame holds so far is drawn whole; the direct write goes over
// it, and nothing can tell what it changed: the frame is presented whole.
void CFrameJournal::DrawPending() {
  DrawFrame(drawn_, RECT{0, 0, target_.GetWidth(), target_.GetHeight()});
  drawn_ = frame_.size();
  whole_ = true;
}

// The operation stays in its place, drawing nothing: it differs from its
// counterpart in the last frame, so where that drew is drawn again.
void CFrameJournal::SourceGone(const CDIB32* source) {
  for (DrawOp& op : frame_)
    if (op.source == source) op = DrawOp{};
}

void CFrameJournal::Invalidate() {
  ForgetSources();
  frame_.clear();
  previous_.clear();
  drawn_ = 0;
  whole_ = true;
}

std::vector<RECT> CFrameJournal::Finish() {
  // Sources drawn from may have changed since they were recorded: what
  // counts is what they hold now, which is what gets drawn.
  for (DrawOp& op : frame_)
    if (op.source) op.generation = op.source->Generation();
  const RECT all{0, 0, target_.GetWidth(), target_.GetHeight()};
  std::vector<RECT> changed;
  if (whole_) {
    DrawFrame(drawn_, all);
    if (!IsRectEmpty(all)) changed.push_back(all);
  } else {
    changed = Changes();
    for (const RECT& rect : changed) DrawFrame(0, rect);
  }
  ForgetSources();
  previous_.swap(frame_);
  frame_.clear();
  drawn_ = 0;
  whole_ = false;
  return changed;
}

std::vector<RECT> CFrameJournal::Changes() const {
  const RECT all{0, 0, target_.GetWidth(), target_.GetHeight()};
  std::vector<RECT> rects;
  const DrawOp none;
  for (std::size_t i = 0; i < std::max(frame_.size(), previous_.size()); ++i) {
    const DrawOp& now = i < frame_.size() ? frame_[i] : none;
    const DrawOp& before = i < previous_.size() ? previous_[i] : none;
    if (now == before) continue;
    AddDisjoint(rects, IntersectRect(now.to, all));
    AddDisjoint(rects, IntersectRect(before.to, all));
  }
  if (rects.size() <= kMostRectangles) return rects;
  RECT bounds{};
  for (const RECT& r : rects) bounds = UnionRect(bounds, r);
  return {bounds};
}

void CFrameJournal::DrawFrame(std::size_t first, const RECT& clip) {
  target_.SetRecorder(nullptr);
  for (std::size_t i = first; i < frame_.size(); ++i) target_.Draw(frame_[i], clip);
  target_.SetRecorder(this);
}

void CFrameJournal::ForgetSources() {
  for (const DrawOp& op : frame_)
    if (op.source) op.source->ForgetRecorder();
}
