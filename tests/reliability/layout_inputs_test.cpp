// Layout texts that fuzzing found to break the reader (inputs/layout/):
// each reads with its documented result, under the sanitizers too.
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "skin/layout_reader.h"

namespace {

std::string Input(const std::string& name) {
  const char* source = std::getenv("BRAMBLE_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/tests/reliability/inputs/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

LayoutReadResult Read(const std::string& text, SkinDescription& description) {
  return ReadLayoutText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), "/players/fuzzed",
                        description);
}

// Source rectangles whose far edge lies past the int range wrap around as
// 32-bit arithmetic does: the line reads, and nothing overflows.
TEST(LayoutInputs, SourceRectanglePastTheIntRangeWraps) {
  SkinDescription description;
  const LayoutReadResult read = Read(Input("layout/source-rectangle-past-int-range.txt"), description);
  EXPECT_EQ(read.result, 0);
  const PartRecord& pointer = description.partTable[1];
  ASSERT_TRUE(pointer.defined);
  EXPECT_EQ(pointer.srcY, INT_MAX);
  EXPECT_EQ(pointer.srcRect.bottom, INT_MIN);
  EXPECT_EQ(pointer.width, 6);
  EXPECT_EQ(pointer.height, 1);
}

}  // namespace
