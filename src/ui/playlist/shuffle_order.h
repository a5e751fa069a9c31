// CShuffleOrder: the order in which a shuffled playlist plays. A round
// plays every entry once in a random order; when the list repeats, a new
// round in a new order follows (never starting with the entry that ended
// the last). Previous walks back through what played in this round.
// Entries are indices into the playlist; when the list changes, Remap
// keeps what has played and the order of what is still to play, and new
// entries join those still to play at random places.
// Plain C++; UI thread.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

class CShuffleOrder {
 public:
  explicit CShuffleOrder(std::uint32_t seed = std::random_device{}());

  // A new round over count entries that starts with first, which has
  // played; first -1 when none has yet.
  void Start(int count, int first);

  // The entry that follows the current one: the next of this round, or,
  // after the round's last, the first of the next round when repeat is on
  // (else -1). Does not move.
  int PeekNext(bool repeat) const;
  // Moves to that entry and returns it; -1 (and no move) when none follows.
  int Advance(bool repeat);
  // The entry that played before the current one in this round; -1 at the
  // round's start. StepBack moves there.
  int PeekPrevious() const;
  int StepBack();

  // The user chose entry out of turn: it is the current one now and has
  // played; what was still to play keeps its order.
  void PlayOutOfTurn(int entry);

  // The list changed: newIndexOfOld[i] is where entry i went (-1 when it
  // was removed), and the list now holds newCount entries; the indices
  // that no old entry went to are new entries. A removed current entry
  // leaves the one after it next.
  void Remap(const std::vector<int>& newIndexOfOld, int newCount);

  int Current() const { return position_ >= 0 ? order_[position_] : -1; }
  const std::vector<int>& Order() const { return order_; }

 private:
  // count entries in a random order from seed, not starting with avoid
  // when there is another.
  static std::vector<int> MakeRound(int count, std::uint32_t seed, int avoid);
  int RandomBetween(int low, int high);  // both included

  std::vector<int> order_;
  int position_ = -1;  // of the current entry in order_; -1 before the round's first
  std::mt19937 random_;
  std::uint32_t nextRoundSeed_ = 0;  // so that PeekNext and Advance agree on the next round
};
