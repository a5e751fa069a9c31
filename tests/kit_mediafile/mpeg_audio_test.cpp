// What the kit reads from an MP3 before any decoder: where the audio lies
// between its tags and how long it plays.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "kit/mediafile/mpeg_audio.h"
#include "media_fixtures.h"

namespace {

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An ID3v1 tag and an APEv2 tag (items, then its footer) after the audio.
std::vector<std::uint8_t> WithTrailingTags(std::vector<std::uint8_t> mp3) {
  std::vector<std::uint8_t> ape(100, 'a');
  std::vector<std::uint8_t> footer = {'A', 'P', 'E', 'T', 'A', 'G', 'E', 'X', 0xD0, 0x07, 0, 0, 132, 0, 0, 0,
                                      1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  mp3.insert(mp3.end(), ape.begin(), ape.end());
  mp3.insert(mp3.end(), footer.begin(), footer.end());
  std::vector<std::uint8_t> v1(128, 0);
  v1[0] = 'T', v1[1] = 'A', v1[2] = 'G';
  mp3.insert(mp3.end(), v1.begin(), v1.end());
  return mp3;
}

double Seconds(const MpegAudioInfo& info) { return info.DurationNs() / 1e9; }

TEST(MpegAudio, TheAudioBetweenTheTagsAtTheFirstFramesBitrate) {
  MpegAudioInfo raw = ReadMpegAudioInfo(fixtures::Path("raw.mp3"));  // 64 kbit/s, no tags, no frame count
  ASSERT_TRUE(raw.isMpegAudio);
  EXPECT_TRUE(raw.startsAtTheTags);
  EXPECT_EQ(raw.audioOffset, 0u);
  EXPECT_EQ(raw.first.bitrate, 64000);
  EXPECT_EQ(raw.frameCount, 0u);
  EXPECT_NEAR(Seconds(raw), 2.0, 0.06);

  MpegAudioInfo tagged = ReadMpegAudioInfo(fixtures::Path("tagged.mp3"));  // a 6 KB ID3v2 title
  ASSERT_TRUE(tagged.isMpegAudio);
  EXPECT_TRUE(tagged.startsAtTheTags);
  EXPECT_GT(tagged.audioOffset, 6000u);
  EXPECT_NEAR(Seconds(tagged), 1.0, 0.06);

  MpegAudioInfo trailed = ReadMpegAudioInfo(
      fixtures::Write("trailed.mp3", WithTrailingTags(ReadAll(fixtures::Path("raw.mp3")))));
  EXPECT_EQ(trailed.audioBytes, raw.audioBytes);
}

TEST(MpegAudio, AFrameCountWinsOverTheBitrate) {
  MpegAudioInfo info = ReadMpegAudioInfo(fixtures::Path("tone.mp3"));  // the encoder's Info header
  ASSERT_TRUE(info.isMpegAudio);
  EXPECT_GT(info.frameCount, 0u);
  EXPECT_NEAR(Seconds(info), 2.0, 0.06);
}

// MPEG audio frames after other bytes, as in a movie's sound chunks: the
// file is not an MP3 to hand to an MPEG audio parser alone.
TEST(MpegAudio, FramesAfterOtherBytesDoNotStartAtTheTags) {
  std::vector<std::uint8_t> junk(100, 'x');
  std::vector<std::uint8_t> mp3 = ReadAll(fixtures::Path("raw.mp3"));
  junk.insert(junk.end(), mp3.begin(), mp3.end());
  MpegAudioInfo afterJunk = ReadMpegAudioInfo(fixtures::Write("junk.mp3", junk));
  EXPECT_TRUE(afterJunk.isMpegAudio);
  EXPECT_EQ(afterJunk.audioOffset, 100u);
  EXPECT_FALSE(afterJunk.startsAtTheTags);
  EXPECT_FALSE(ReadMpegAudioInfo(fixtures::Path("mp3sound.avi")).startsAtTheTags);
}

TEST(MpegAudio, OtherFilesAreNone) {
  for (const char* name : {"tone.wav", "song.mid", "clip.avi"}) {
    MpegAudioInfo info = ReadMpegAudioInfo(fixtures::Path(name));
    EXPECT_FALSE(info.isMpegAudio) << name;
    EXPECT_EQ(info.DurationNs(), 0u) << name;
  }
  EXPECT_FALSE(ReadMpegAudioInfo(fixtures::Folder() + "/missing.mp3").isMpegAudio);
}

}  // namespace
