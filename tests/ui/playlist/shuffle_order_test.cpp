// The shuffled order: every entry once per round, Previous walking back,
// and the order kept right while the list changes.
#include "ui/playlist/shuffle_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

constexpr int kCount = 30;

std::vector<int> PlayRound(CShuffleOrder& order, bool repeat) {
  std::vector<int> played = {order.Current()};
  while (static_cast<int>(played.size()) < kCount) played.push_back(order.Advance(repeat));
  return played;
}

bool IsPermutation(std::vector<int> entries, int count) {
  std::sort(entries.begin(), entries.end());
  std::vector<int> all(static_cast<std::size_t>(count));
  std::iota(all.begin(), all.end(), 0);
  return entries == all;
}

TEST(ShuffleOrderTest, EveryEntryOncePerRoundThenANewOrder) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    CShuffleOrder order(seed);
    order.Start(kCount, 7);
    const std::vector<int> first = PlayRound(order, true);
    EXPECT_EQ(first.front(), 7);
    EXPECT_TRUE(IsPermutation(first, kCount));
    EXPECT_EQ(order.PeekNext(false), -1);  // without repeat the round ends the list
    EXPECT_EQ(order.Advance(false), -1);
    const int peeked = order.PeekNext(true);
    EXPECT_NE(peeked, first.back());  // no entry twice in a row across rounds
    ASSERT_EQ(order.Advance(true), peeked);
    const std::vector<int> second = PlayRound(order, true);
    EXPECT_TRUE(IsPermutation(second, kCount));
    EXPECT_NE(second, first);
  }
}

TEST(ShuffleOrderTest, PreviousWalksBackThroughWhatPlayed) {
  CShuffleOrder order(3);
  order.Start(kCount, -1);
  EXPECT_EQ(order.Current(), -1);
  std::vector<int> played;
  for (int i = 0; i < 5; ++i) played.push_back(order.Advance(false));
  for (int i = 3; i >= 0; --i) EXPECT_EQ(order.StepBack(), played[i]);
  EXPECT_EQ(order.PeekPrevious(), -1);
  EXPECT_EQ(order.StepBack(), -1);
  EXPECT_EQ(order.Advance(false), played[1]);  // and forward again the same way
}

TEST(ShuffleOrderTest, ChosenEntryPlaysNowAndTheRestKeepsItsOrder) {
  CShuffleOrder order(5);
  order.Start(kCount, 0);
  const std::vector<int> planned = order.Order();
  const int chosen = planned[20];
  order.PlayOutOfTurn(chosen);
  EXPECT_EQ(order.Current(), chosen);
  EXPECT_EQ(order.PeekPrevious(), 0);
  std::vector<int> rest = planned;
  rest.erase(rest.begin() + 20);
  rest.erase(rest.begin());
  const std::vector<int> after(order.Order().begin() + 2, order.Order().end());
  EXPECT_EQ(after, rest);
  order.PlayOutOfTurn(0);  // played before: it becomes the latest
  EXPECT_EQ(order.Current(), 0);
  EXPECT_EQ(order.PeekPrevious(), chosen);
}

std::vector<int> Mapped(const std::vector<int>& entries, const std::vector<int>& newIndexOfOld) {
  std::vector<int> mapped;
  for (const int entry : entries) mapped.push_back(newIndexOfOld[entry]);
  return mapped;
}

// Inserts, deletes and moves: what played stays played in its order, what
// is still to play keeps its order, new entries are still to play.
TEST(ShuffleOrderTest, ListChangesKeepTheRound) {
  CShuffleOrder order(9);
  order.Start(6, 2);
  order.Advance(false);
  order.Advance(false);
  const std::vector<int> before = order.Order();  // before[0..2] played, before[2] current

  const std::vector<int> twoInsertedFirst = {2, 3, 4, 5, 6, 7};
  order.Remap(twoInsertedFirst, 8);
  std::vector<int> kept = order.Order();
  kept.erase(std::remove_if(kept.begin(), kept.end(), [](int entry) { return entry < 2; }), kept.end());
  EXPECT_EQ(kept, Mapped(before, twoInsertedFirst));
  EXPECT_EQ(order.Current(), before[2] + 2);
  for (const int fresh : {0, 1})
    EXPECT_GT(std::find(order.Order().begin(), order.Order().end(), fresh) - order.Order().begin(), 2);

  const std::vector<int> reversed = {7, 6, 5, 4, 3, 2, 1, 0};
  const std::vector<int> beforeSort = order.Order();
  order.Remap(reversed, 8);
  EXPECT_EQ(order.Order(), Mapped(beforeSort, reversed));
  EXPECT_EQ(order.Current(), reversed[before[2] + 2]);

  // The current entry deleted: the one planned after it comes next, and
  // Previous still reaches what played before it.
  const int current = order.Current();
  std::vector<int> currentRemoved;
  for (int i = 0; i < 8; ++i) currentRemoved.push_back(i < current ? i : i == current ? -1 : i - 1);
  const int plannedNext = order.PeekNext(false);
  const int playedBefore = order.PeekPrevious();
  order.Remap(currentRemoved, 7);
  EXPECT_TRUE(IsPermutation(order.Order(), 7));
  EXPECT_EQ(order.PeekNext(false), currentRemoved[plannedNext]);
  EXPECT_EQ(order.Current(), currentRemoved[playedBefore]);
}

TEST(ShuffleOrderTest, EmptyAndSingleLists) {
  CShuffleOrder order(1);
  order.Start(0, -1);
  EXPECT_EQ(order.Advance(true), -1);
  order.Start(1, 0);
  EXPECT_EQ(order.PeekNext(false), -1);
  EXPECT_EQ(order.Advance(true), 0);  // one entry repeats itself
}

}  // namespace
