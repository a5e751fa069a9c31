// The LZSS writer's search structure: a binary tree over ring positions,
// keyed by the 18 bytes that start at each position, with one root per
// first byte. kNone marks a missing node.
#pragma once

#include <array>
#include <cstdint>

#include "formats/lzss.h"

namespace lzss {

class CLzssTree {
 public:
  static constexpr int kNone = kRingSize;

  // text: the writer's buffer of kRingSize + kLongestMatch - 1 bytes.
  explicit CLzssTree(const std::uint8_t* text);

  // Inserts position r and leaves the longest match met on the way in
  // MatchPosition() / MatchLength(); a full-length match takes the old
  // node's place.
  void Insert(int r);
  void Delete(int p);

  int MatchPosition() const { return matchPosition_; }
  int MatchLength() const { return matchLength_; }

 private:
  void ReplaceNode(int oldNode, int newNode);

  const std::uint8_t* text_;
  // Index kRingSize is a scratch slot written through kNone children;
  // right children above it are the 256 roots.
  std::array<int, kRingSize + 1> left_;
  std::array<int, kRingSize + 257> right_;
  std::array<int, kRingSize + 1> parent_;
  int matchPosition_ = 0;
  int matchLength_ = 0;
};

}  // namespace lzss
