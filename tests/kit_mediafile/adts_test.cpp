// The length of raw AAC by its ADTS frames: counted to the end, or to the
// first place where no frame follows.
#include "kit/mediafile/adts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "media_fixtures.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Adts, FramesCountedToTheEndOrTheDamage) {
  const std::vector<std::uint8_t> aac = Bytes(fixtures::Path("tone.aac"));
  AdtsInfo whole = ReadAdtsInfo(fixtures::Path("tone.aac"));
  ASSERT_TRUE(whole.isAdts);
  EXPECT_EQ(whole.sampleRate, 44100);
  EXPECT_NEAR(static_cast<double>(whole.DurationNs()) / 1e6, 1000, 50);  // 1 s and the encoder's priming

  std::vector<std::uint8_t> tagged = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
  tagged.resize(30, 0);
  tagged.insert(tagged.end(), aac.begin(), aac.end());
  tagged.insert(tagged.end(), {'T', 'A', 'G', 0, 0, 0, 0, 0});
  EXPECT_EQ(ReadAdtsInfo(fixtures::Write("tagged.aac", tagged)).frames, whole.frames);

  std::vector<std::uint8_t> damaged(aac.begin(), aac.begin() + static_cast<long>(aac.size() / 2));
  damaged.insert(damaged.end(), 500, 0x55);
  AdtsInfo half = ReadAdtsInfo(fixtures::Write("damaged.aac", damaged));
  EXPECT_LT(half.frames, whole.frames);
  EXPECT_GT(half.frames, whole.frames / 3);

  for (const char* other : {"tone.mp3", "tone.wav"}) EXPECT_FALSE(ReadAdtsInfo(fixtures::Path(other)).isAdts) << other;
}

}  // namespace
