// The tree-searching LZSS writer. Its output is fixed bit for bit: the
// same input always gives the same stream, which the vxa tests pin down.
#include <memory>

#include "formats/lzss.h"
#include "formats/lzss_tree.h"

namespace lzss {
namespace {

constexpr int kRingMask = kRingSize - 1;
constexpr int kTextSize = kRingSize + kLongestMatch - 1;

// Collects the items of one group and appends whole groups to the output
// while they stay under the bound.
class CGroupWriter {
 public:
  CGroupWriter(std::uint32_t bound, std::vector<std::uint8_t>& out) : bound_(bound), out_(out) {}

  void Literal(std::uint8_t c) {
    group_[0] |= mask_;
    group_[used_++] = c;
  }
  void Reference(int position, int length) {
    group_[used_++] = static_cast<std::uint8_t>(position);
    group_[used_++] = static_cast<std::uint8_t>(((position >> 4) & 0xF0) | (length - kShortestReference));
  }
  // After each item: a full group goes out. False when it would reach the bound.
  bool EndItem() {
    mask_ = static_cast<std::uint8_t>(mask_ << 1);
    if (mask_ != 0) return true;
    return Flush();
  }
  // The partial last group, if it holds any item.
  bool Finish() { return used_ > 1 ? Flush() : true; }

 private:
  bool Flush() {
    if (out_.size() + used_ >= bound_) return false;
    out_.insert(out_.end(), group_, group_ + used_);
    group_[0] = 0;
    used_ = 1;
    mask_ = 1;
    return true;
  }

  std::uint32_t bound_;
  std::vector<std::uint8_t>& out_;
  std::uint8_t group_[17] = {};
  std::size_t used_ = 1;
  std::uint8_t mask_ = 1;
};

}  // namespace

bool Pack(const std::uint8_t* in, std::size_t size, std::uint32_t bound, std::vector<std::uint8_t>& out) {
  out.clear();
  auto text = std::make_unique<std::uint8_t[]>(kTextSize);  // zero-filled
  auto tree = std::make_unique<CLzssTree>(text.get());
  CGroupWriter groups(bound, out);
  std::size_t inPos = 0;
  int s = 0;
  int r = kFirstWritePosition;
  int lookAhead = 0;
  for (; lookAhead < kLongestMatch && inPos < size; ++lookAhead) text[r + lookAhead] = in[inPos++];
  if (lookAhead == 0) return false;
  for (int i = 1; i <= kLongestMatch; ++i) tree->Insert(r - i);
  tree->Insert(r);
  while (lookAhead > 0) {
    int matchLength = tree->MatchLength();
    if (matchLength > lookAhead) matchLength = lookAhead;
    if (matchLength < kShortestReference) {
      matchLength = 1;
      groups.Literal(text[r]);
    } else {
      groups.Reference(tree->MatchPosition(), matchLength);
    }
    if (!groups.EndItem()) return false;
    int i = 0;
    for (; i < matchLength && inPos < size; ++i) {
      tree->Delete(s);
      const std::uint8_t c = in[inPos++];
      text[s] = c;
      if (s < kLongestMatch - 1) text[s + kRingSize] = c;
      s = (s + 1) & kRingMask;
      r = (r + 1) & kRingMask;
      tree->Insert(r);
    }
    for (; i < matchLength; ++i) {
      tree->Delete(s);
      s = (s + 1) & kRingMask;
      r = (r + 1) & kRingMask;
      if (--lookAhead > 0) tree->Insert(r);
    }
  }
  return groups.Finish() && out.size() < bound;
}

}  // namespace lzss
