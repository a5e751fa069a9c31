// The PCM feed of the sound ring: the remainder block for writes shorter
// than one conversion, and silence after the end of the track.
#include <gtest/gtest.h>

#include "avi_fixtures.h"
#include "kit/avi/avi_file.h"
#include "media/avi/avi_audio_feed.h"

namespace {

// Each source byte converts to 2 048 bytes of a running counter, and only
// whole blocks fit a destination, as block converters do.
class CountingConverter : public CAudioConverter {
 public:
  static constexpr unsigned kBlock = 2048;
  int Suggest(const WAVEFORMATEX&, WAVEFORMATEX& dst) override {
    dst = MakePcmFormat(1, 22050, 8);
    return 0;
  }
  int Open(const WAVEFORMATEX&, const WAVEFORMATEX&) override { return 0; }
  void Close() override {}
  // Asked from the destination side, the answer rounds up: 1000 bytes need 1 source byte, and 2049
  // bytes need 2.
  int StreamSize(unsigned bytes, StreamSizeFrom from, unsigned* result) override {
    *result = from == StreamSizeFrom::Source ? bytes * kBlock : (bytes + kBlock - 1) / kBlock;
    return 0;
  }
  int Convert(const std::uint8_t*, unsigned srcLen, std::uint8_t* dst, unsigned dstLen, unsigned* produced) override {
    // A destination under 2048 bytes holds no block, so nothing is produced and the call still
    // returns 0. This is the case for which the feed needs its remainder.
    unsigned blocks = std::min(srcLen, dstLen / kBlock);
    sourceUsed += blocks;
    // The counter runs on across calls. As 2048 is not a multiple of 251, a repeated or skipped
    // block breaks the pattern and does not go unnoticed.
    for (unsigned i = 0; i < blocks * kBlock; ++i) dst[i] = static_cast<std::uint8_t>(counter++ % 251);
    *produced = blocks * kBlock;
    return 0;
  }
  void Reset() override {}
  unsigned counter = 0;
  unsigned sourceUsed = 0;
};

// Here from is the position in the whole output at which bytes starts, so a later buffer can be
// checked as the continuation of an earlier one.
bool ContinuesCounter(const std::vector<std::uint8_t>& bytes, unsigned count, unsigned from) {
  for (unsigned i = 0; i < count; ++i)
    if (bytes[i] != (from + i) % 251) return false;
  return true;
}

TEST(AudioFeed, ShortWriteGoesThroughTheRemainderAndItsRestComesFirstNextTime) {
  std::unique_ptr<CAviFile> file = OpenAviFile(avi_test::ToneAvi("pcm_u8").c_str());
  ASSERT_NE(nullptr, file);
  auto stream = file->GetStream(streamtypeAUDIO, 0);
  ASSERT_NE(nullptr, stream);
  CountingConverter converter;
  CAviAudioFeed feed;
  feed.Attach(stream.get(), &converter, 2048, MakePcmFormat(1, 22050, 8));

  std::vector<std::uint8_t> first(1000);
  // One source byte gives 2048 bytes, of which 1000 are handed out now and 1048 are kept.
  EXPECT_EQ(1000u, feed.Fill(first.data(), 1000));
  EXPECT_TRUE(ContinuesCounter(first, 1000, 0));
  EXPECT_EQ(1u, converter.sourceUsed);  // one block, converted whole

  // 1 048 bytes wait in the remainder; then whole conversions follow.
  std::vector<std::uint8_t> second(5000);
  unsigned placed = feed.Fill(second.data(), 5000);
  // After the kept 1048 bytes there is room for 3952 more, which holds one whole block but not
  // two. Fill therefore returns 3096 and not 5000, and a caller must go by the returned count.
  EXPECT_EQ(1048u + 2048u, placed);
  EXPECT_TRUE(ContinuesCounter(second, placed, 1000));
  EXPECT_EQ(stream->Start() + 3, feed.NextSample());
}

struct SilenceCase {
  // Unsigned 8-bit samples rest at 0x80 and signed 16-bit samples at 0, so the padding byte
  // depends on the output format and not on the codec.
  const char* codec;
  std::uint8_t silence;
};

class SilenceAfterTheEnd : public ::testing::TestWithParam<SilenceCase> {};

TEST_P(SilenceAfterTheEnd, PadsWithTheSilenceOfTheFormat) {
  std::unique_ptr<CAviFile> file = OpenAviFile(avi_test::ToneAvi(GetParam().codec).c_str());
  ASSERT_NE(nullptr, file);
  auto stream = file->GetStream(streamtypeAUDIO, 0);
  ASSERT_NE(nullptr, stream);
  WAVEFORMATEX src, dst;
  ASSERT_EQ(0, stream->ReadFormat(src, nullptr));
  std::unique_ptr<CAudioConverter> converter = stream->NewAudioConverter();
  // Suggest fills in dst, so it must come before Open and before anything that reads the block
  // size or the byte rate from dst.
  ASSERT_EQ(0, converter->Suggest(src, dst));
  ASSERT_EQ(0, converter->Open(src, dst));
  // The feed is given plain pointers to the stream and the converter. Both are declared earlier
  // and so outlive it.
  CAviAudioFeed feed;
  feed.Attach(stream.get(), converter.get(), dst.nBlockAlign, dst);

  // Two seconds of tone, then the track has ended.
  std::vector<std::uint8_t> pcm(dst.nAvgBytesPerSec * 3);
  size_t total = 0;
  // One call may deliver less than asked, so the pieces are appended until three seconds are full.
  // The limit of 200 rounds ends the loop if Fill stops delivering.
  for (int rounds = 0; rounds < 200 && total < pcm.size(); ++rounds)
    total += feed.Fill(pcm.data() + total, static_cast<unsigned>(std::min<size_t>(pcm.size() - total, 8192)));
  ASSERT_EQ(pcm.size(), total);
  // Only the first two seconds are measured, as the silence behind them would spoil the result.
  EXPECT_NEAR(440, avi_test::ToneFrequency(pcm, dst, 0, dst.nSamplesPerSec * 2), 5);
  // The check starts half a second after the tone, because a lossy codec need not end exactly at
  // two seconds.
  size_t tail = dst.nAvgBytesPerSec * 5 / 2;  // well past the end
  for (size_t i = tail; i < pcm.size(); ++i) ASSERT_EQ(GetParam().silence, pcm[i]) << i;
  EXPECT_EQ(GetParam().silence == 0x80 ? 8 : 16, dst.wBitsPerSample);
}

INSTANTIATE_TEST_SUITE_P(Formats, SilenceAfterTheEnd,
                         ::testing::Values(SilenceCase{"pcm_u8", 0x80}, SilenceCase{"pcm_s16le", 0x00},
                                           SilenceCase{"libmp3lame", 0x00}));

TEST(AudioFeed, SeekMovesTheReadPointToTheSampleOfATime) {
  std::unique_ptr<CAviFile> file = OpenAviFile(avi_test::SeekAvi().c_str());
  ASSERT_NE(nullptr, file);
  auto stream = file->GetStream(streamtypeAUDIO, 0);
  ASSERT_NE(nullptr, stream);
  WAVEFORMATEX src, dst;
  stream->ReadFormat(src, nullptr);
  std::unique_ptr<CAudioConverter> converter = stream->NewAudioConverter();
  ASSERT_EQ(0, converter->Suggest(src, dst));
  ASSERT_EQ(0, converter->Open(src, dst));
  CAviAudioFeed feed;
  feed.Attach(stream.get(), converter.get(), dst.nBlockAlign, dst);
  std::vector<std::uint8_t> pcm(dst.nAvgBytesPerSec / 2);
  feed.Fill(pcm.data(), static_cast<unsigned>(pcm.size()));
  EXPECT_NEAR(440, avi_test::ToneFrequency(pcm, dst), 5);

  feed.SeekTo(stream->TimeToSample(10000));
  // Ten seconds are 10000 ms, and at 22050 samples a second that is sample 220500.
  EXPECT_EQ(220500, feed.NextSample());
  EXPECT_EQ(pcm.size(), feed.Fill(pcm.data(), static_cast<unsigned>(pcm.size())));
  // The track sounds at 440 Hz at its start and at 880 Hz here, so data left over from before the
  // seek would show up in the measured frequency.
  EXPECT_NEAR(880, avi_test::ToneFrequency(pcm, dst), 5);
}

}  // namespace
