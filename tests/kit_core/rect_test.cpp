/*
 * Pins down half-open rectangles: the right and bottom edges lie outside, and a rectangle without
 * width or height adds nothing to a union.
 */
#include "kit/base/rect.h"

#include <gtest/gtest.h>

TEST(Rect, PointInsideCountsLeftAndTopEdgesOnly) {
  const RECT r{10, 20, 30, 40};
  EXPECT_TRUE(PtInRect(r, {10, 20}));
  EXPECT_TRUE(PtInRect(r, {29, 39}));
  EXPECT_FALSE(PtInRect(r, {30, 25}));
  EXPECT_FALSE(PtInRect(r, {15, 40}));
  EXPECT_FALSE(PtInRect(r, {9, 25}));
}

TEST(Rect, UnionIgnoresEmptyRectangles) {
  const RECT a{0, 0, 10, 10};
  EXPECT_EQ(UnionRect(a, RECT{}), a);
  // Running from 5 to 5, it has no width and counts as empty despite its height.
  EXPECT_EQ(UnionRect(RECT{5, 5, 5, 9}, a), a);
  EXPECT_EQ(UnionRect(a, RECT{5, -2, 20, 4}), (RECT{0, -2, 20, 10}));
  EXPECT_EQ(UnionRect(RECT{}, RECT{}), RECT{});
}
