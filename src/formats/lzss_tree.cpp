/*
 * Keeps ring positions in binary search trees so that adding a position also finds its longest
 * match. Insert descends from the root for the position's first byte, comparing text as it goes,
 * while Delete only relinks nodes. A position has to be deleted before its text is overwritten,
 * because the order of the nodes rests on those bytes.
 */
#include "formats/lzss_tree.h"

namespace lzss {

CLzssTree::CLzssTree(const std::uint8_t* text) : text_(text) {
  left_.fill(kNone);
  right_.fill(kNone);
  parent_.fill(kNone);
}

void CLzssTree::Insert(int r) {
  const std::uint8_t* key = text_ + r;
  int p = kRingSize + 1 + key[0];
  // Starting at 1 sends the first step right, the only link a root has.
  int comparison = 1;
  right_[r] = left_[r] = kNone;
  matchLength_ = 0;
  for (;;) {
    int& child = comparison >= 0 ? right_[p] : left_[p];
    if (child == kNone) {
      child = r;
      parent_[r] = p;
      return;
    }
    p = child;
    int i = 1;
    for (; i < kLongestMatch; ++i) {
      comparison = key[i] - text_[p + i];
      if (comparison != 0) break;
    }
    // Strictly greater, so among equally long matches the one met first stays.
    if (i > matchLength_) {
      matchPosition_ = p;
      matchLength_ = i;
      if (matchLength_ >= kLongestMatch) break;
    }
  }
  ReplaceNode(p, r);
}

// Node newNode takes oldNode's place, children included.
void CLzssTree::ReplaceNode(int oldNode, int newNode) {
  parent_[newNode] = parent_[oldNode];
  left_[newNode] = left_[oldNode];
  right_[newNode] = right_[oldNode];
  parent_[left_[oldNode]] = newNode;
  parent_[right_[oldNode]] = newNode;
  const int up = parent_[oldNode];
  // The right link is tested first: up may be a root, which has no left_ entry.
  if (right_[up] == oldNode)
    right_[up] = newNode;
  else
    left_[up] = newNode;
  // Marks the old node as absent, so a later Delete of it returns at once.
  parent_[oldNode] = kNone;
}

void CLzssTree::Delete(int p) {
  if (parent_[p] == kNone) return;
  int q;
  if (right_[p] == kNone) {
    q = left_[p];
  } else if (left_[p] == kNone) {
    q = right_[p];
  } else {
    // With two children, the largest node of the left subtree takes p's place, which keeps the
    // order.
    q = left_[p];
    if (right_[q] != kNone) {
      do q = right_[q];
      while (right_[q] != kNone);
      right_[parent_[q]] = left_[q];
      parent_[left_[q]] = parent_[q];
      left_[q] = left_[p];
      parent_[left_[p]] = q;
    }
    right_[q] = right_[p];
    parent_[right_[p]] = q;
  }
  parent_[q] = parent_[p];
  const int up = parent_[p];
  if (right_[up] == p)
    right_[up] = q;
  else
    left_[up] = q;
  parent_[p] = kNone;
}

}  // namespace lzss
