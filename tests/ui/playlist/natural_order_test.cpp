// The order of file names in a folder.
#include "ui/playlist/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(NaturalOrderTest, SortsAsPeopleCount) {
  std::vector<std::string> names = {"track10.mp3", "Track3.mp3", "track2.mp3", "track02b.mp3", "track1.mp3",
                                    "b.mp3",       "A.mp3",      "track 9.mp3", "disc1 track12", "disc1 track2",
                                    "99999999999999999999 big", "5 small"};
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
  EXPECT_EQ(names, (std::vector<std::string>{"5 small", "99999999999999999999 big", "A.mp3", "b.mp3",
                                             "disc1 track2", "disc1 track12", "track 9.mp3", "track1.mp3",
                                             "track2.mp3", "track02b.mp3", "Track3.mp3", "track10.mp3"}));
}

struct PairCase {
  const char* a;
  const char* b;
  bool less;  // a before b
};

class NaturalOrderPairTest : public testing::TestWithParam<PairCase> {};

// A strict total order: names that differ only in case or leading zeros
// still come in one fixed order, and no name comes before itself.
TEST_P(NaturalOrderPairTest, OrdersThePair) {
  const PairCase& c = GetParam();
  EXPECT_EQ(NaturalLess(c.a, c.b), c.less) << c.a << " / " << c.b;
  EXPECT_EQ(NaturalLess(c.b, c.a), !c.less && std::string(c.a) != c.b) << c.b << " / " << c.a;
}

INSTANTIATE_TEST_SUITE_P(Cases, NaturalOrderPairTest,
                         testing::Values(PairCase{"a", "a", false}, PairCase{"A", "a", true},
                                         PairCase{"x01", "x1", true}, PairCase{"x", "x1", true},
                                         PairCase{"x1", "x1a", true}, PairCase{"", "a", true},
                                         PairCase{"9", "a", true}, PairCase{"\xC3\xA9", "z", false}));

}  // namespace
