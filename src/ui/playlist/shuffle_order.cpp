/*
 * Holds one round as a permutation of entry indices with a position in it: entries up to the
 * position have played, those after it are still to come. Moving along the round only shifts the
 * position, while playing out of turn or remapping rearranges the permutation around it. The next
 * round is fixed in advance by a stored seed.
 */
#include "ui/playlist/shuffle_order.h"

#include <algorithm>
#include <numeric>

CShuffleOrder::CShuffleOrder(std::uint32_t seed) : random_(seed), nextRoundSeed_(random_()) {}

std::vector<int> CShuffleOrder::MakeRound(int count, std::uint32_t seed, int avoid) {
  std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
  std::iota(order.begin(), order.end(), 0);
  std::mt19937 random(seed);
  std::shuffle(order.begin(), order.end(), random);
  // The indices are distinct, so the last one cannot be avoid as well: [2,0,1] with avoid 2
  // becomes [1,0,2].
  if (order.size() > 1 && order.front() == avoid) std::swap(order.front(), order.back());
  return order;
}

int CShuffleOrder::RandomBetween(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

void CShuffleOrder::Start(int count, int first) {
  order_ = MakeRound(count, random_(), -1);
  position_ = -1;
  const auto found = std::find(order_.begin(), order_.end(), first);
  if (found == order_.end()) return;
  // Brings first to the front and keeps the others in order: [3,1,0,2] with first 0 becomes
  // [0,3,1,2].
  std::rotate(order_.begin(), found, found + 1);
  position_ = 0;
}

int CShuffleOrder::PeekNext(bool repeat) const {
  if (position_ + 1 < static_cast<int>(order_.size())) return order_[position_ + 1];
  if (!repeat || order_.empty()) return -1;
  // Builds the round Advance will build from the same seed, then throws it away, so peeking
  // changes nothing.
  return MakeRound(static_cast<int>(order_.size()), nextRoundSeed_, Current()).front();
}

int CShuffleOrder::Advance(bool repeat) {
  if (position_ + 1 < static_cast<int>(order_.size())) return order_[++position_];
  if (!repeat || order_.empty()) return -1;
  order_ = MakeRound(static_cast<int>(order_.size()), nextRoundSeed_, Current());
  // Renewed only once the seed is used up; until then every peek must see the same round.
  nextRoundSeed_ = random_();
  position_ = 0;
  return order_.front();
}

int CShuffleOrder::PeekPrevious() const { return position_ > 0 ? order_[position_ - 1] : -1; }

int CShuffleOrder::StepBack() {
  if (position_ <= 0) return -1;
  return order_[--position_];
}

void CShuffleOrder::PlayOutOfTurn(int entry) {
  const auto found = std::find(order_.begin(), order_.end(), entry);
  if (found == order_.end()) return;
  // Take [4,1,3,0,2] at position 2. Choosing 2 gives [4,1,3,2,0] at position 3; choosing 4 gives
  // [1,3,4,0,2], still at position 2.
  const int at = static_cast<int>(found - order_.begin());
  if (at > position_) {
    // Still to play: it plays now, right after the current one.
    std::rotate(order_.begin() + position_ + 1, found, found + 1);
    ++position_;
  } else {
    // Played before: it is the latest to have played.
    std::rotate(found, found + 1, order_.begin() + position_ + 1);
  }
}

void CShuffleOrder::Remap(const std::vector<int>& newIndexOfOld, int newCount) {
  std::vector<int> order;
  std::vector<bool> kept(static_cast<std::size_t>(std::max(newCount, 0)), false);
  int position = -1;
  for (int at = 0; at < static_cast<int>(order_.size()); ++at) {
    const int old = order_[at];
    const int now = old < static_cast<int>(newIndexOfOld.size()) ? newIndexOfOld[old] : -1;
    if (now >= 0 && now < newCount && !kept[now]) {
      order.push_back(now);
      kept[now] = true;
    }
    // The current entry, or the last kept before it when it went.
    if (at == position_) position = static_cast<int>(order.size()) - 1;
  }
  order_ = std::move(order);
  position_ = position;
  for (int entry = 0; entry < newCount; ++entry) {
    if (kept[entry]) continue;
    // The lower bound keeps new entries behind the current one, and the upper bound, the size,
    // means the end. With [1,0] at position 0, entry 2 lands at 1 or 2.
    const int at = RandomBetween(position_ + 1, static_cast<int>(order_.size()));
    order_.insert(order_.begin() + at, entry);
  }
}
