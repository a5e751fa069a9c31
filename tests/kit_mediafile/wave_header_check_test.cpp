// The kit's own check of WAVE headers: the forms real files have pass, the
// damage that crashed a library's WAV parser is refused, with the reason.
#include "kit/mediafile/wave_header_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Format {
  unsigned tag = 1, channels = 1, rate = 22050, blockAlign = 2, bits = 16;
  Bytes extra;  // after cbSize; no cbSize at all when empty and noExtraSize
  bool noExtraSize = true;
};

void Put16(Bytes& b, unsigned v, bool be = false) {
  if (be) b.insert(b.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
  else b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
}
void Put32(Bytes& b, std::uint32_t v, bool be = false) {
  if (be) {
    Put16(b, v >> 16, true);
    Put16(b, v & 0xFFFF, true);
  } else {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
  }
}
void Chunk(Bytes& b, const char* id, const Bytes& body, bool be = false) {
  b.insert(b.end(), id, id + 4);
  Put32(b, static_cast<std::uint32_t>(body.size()), be);
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
}

Bytes FormatBody(const Format& f, bool be = false) {
  Bytes body;
  Put16(body, f.tag, be);
  Put16(body, f.channels, be);
  Put32(body, f.rate, be);
  Put32(body, f.rate * f.blockAlign, be);
  Put16(body, f.blockAlign, be);
  Put16(body, f.bits, be);
  if (!f.noExtraSize) {
    Put16(body, static_cast<unsigned>(f.extra.size()), be);
    body.insert(body.end(), f.extra.begin(), f.extra.end());
  }
  return body;
}

Bytes Wave(const Format& f, bool be = false) {
  Bytes body{'W', 'A', 'V', 'E'};
  Chunk(body, "fmt ", FormatBody(f, be), be);
  Chunk(body, "data", Bytes(400, 0x11), be);
  Bytes file{'R', 'I', 'F', be ? std::uint8_t('X') : std::uint8_t('F')};
  Put32(file, static_cast<std::uint32_t>(body.size()), be);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::string Problem(const Bytes& file) {
  std::istringstream in(std::string(file.begin(), file.end()));
  return FindWaveHeaderProblem(in, file.size());
}

Format Pcm(unsigned channels, unsigned bits) {
  Format f;
  f.channels = channels;
  f.bits = bits;
  f.blockAlign = channels * ((bits + 7) / 8);
  return f;
}

Format Float32() {
  Format f = Pcm(1, 32);
  f.tag = 3;
  return f;
}

// IMA ADPCM as encoders write it: 1024-byte blocks of 2041 samples a channel.
Format Ima(unsigned channels = 1, unsigned blockAlign = 1024) {
  Format f;
  f.tag = 0x11, f.channels = channels, f.bits = 4, f.blockAlign = blockAlign;
  const unsigned samples = (blockAlign - 4 * channels) * 2 / channels + 1;
  f.extra = {std::uint8_t(samples), std::uint8_t(samples >> 8)};
  f.noExtraSize = false;
  return f;
}

// MS ADPCM with its seven standard coefficient pairs.
Format MsAdpcm(unsigned channels = 1, unsigned blockAlign = 1024) {
  Format f;
  f.tag = 2, f.channels = channels, f.bits = 4, f.blockAlign = blockAlign;
  const unsigned samples = (blockAlign - 7 * channels) * 2 / channels + 2;
  f.extra = Bytes(4 + 7 * 4, 0);
  f.extra[0] = std::uint8_t(samples), f.extra[1] = std::uint8_t(samples >> 8), f.extra[2] = 7;
  f.noExtraSize = false;
  return f;
}

// WAVE_FORMAT_EXTENSIBLE over the PCM sub-format.
Format Extensible(unsigned channels, unsigned bits, unsigned validBits) {
  Format f = Pcm(channels, bits);
  f.tag = 0xFFFE;
  f.noExtraSize = false;
  f.extra = {std::uint8_t(validBits), 0, 0x3F, 0, 0, 0,                          // valid bits, channel mask
             1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};  // the PCM sub-format
  return f;
}

Format Mp3InWave() {
  Format f;
  f.tag = 0x55, f.channels = 1, f.rate = 44100, f.blockAlign = 1, f.bits = 0;
  return f;
}

template <typename Edit>
Format With(Format f, Edit edit) {
  edit(f);
  return f;
}

TEST(WaveHeaderCheck, TheFormsRealFilesHavePass) {
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"16-bit PCM", Wave(Pcm(1, 16))},
      {"8-bit stereo", Wave(Pcm(2, 8))},
      {"24-bit, 6 channels", Wave(Pcm(6, 24))},
      {"12 bits in 2 bytes", Wave(Pcm(1, 12))},
      {"32-bit float", Wave(Float32())},
      {"A-law", Wave(With(Pcm(1, 8), [](Format& f) { f.tag = 6; }))},
      {"IMA ADPCM", Wave(Ima())},
      {"IMA ADPCM stereo", Wave(Ima(2, 2048))},
      {"MS ADPCM", Wave(MsAdpcm())},
      {"MS ADPCM stereo", Wave(MsAdpcm(2, 512))},
      {"extensible 24-bit in 6 channels", Wave(Extensible(6, 24, 24))},
      {"extensible 20 valid bits of 24", Wave(Extensible(2, 24, 20))},
      {"MPEG layer 3 inside", Wave(Mp3InWave())},
      {"big-endian RIFX", Wave(Pcm(2, 16), true)},
      {"a format tag we have no rule for", Wave(With(Pcm(1, 16), [](Format& f) { f.tag = 0x31; }))},
  };
  for (const auto& c : cases) EXPECT_EQ(Problem(c.file), "") << c.what;
}

// The header edits that crashed the graph's WAV parser (block_align 256,
// 32768 or 65535 with PCM, float and ADPCM; 65535 channels), and the
// other fields the check holds together.
TEST(WaveHeaderCheck, FieldsThatDoNotAgreeAreRefusedWithTheReason) {
  const struct {
    const char* what;
    Format format;
    const char* says;
  } cases[] = {
      {"PCM16 block_align 256", With(Pcm(1, 16), [](Format& f) { f.blockAlign = 256; }),
       "block_align 256 does not fit 1 channel of 16-bit PCM (2 expected)"},
      {"24-bit 6 channels block_align 32768", With(Pcm(6, 24), [](Format& f) { f.blockAlign = 32768; }),
       "block_align 32768 does not fit 6 channels of 24-bit PCM (18 expected)"},
      {"float32 block_align 65535", With(Float32(), [](Format& f) { f.blockAlign = 65535; }),
       "block_align 65535 does not fit 1 channel of 32-bit floating-point (4 expected)"},
      {"u8 with 65535 channels", With(Pcm(1, 8), [](Format& f) { f.channels = 65535; }), "65535 channels"},
      {"float32 in 64 channels, block_align 256 agreeing", With(Float32(), [](Format& f) {
         f.channels = 64, f.blockAlign = 256;
       }),
       "64 channels"},
      {"no channels", With(Pcm(1, 16), [](Format& f) { f.channels = 0; }), "0 channels"},
      {"rate 0", With(Pcm(1, 16), [](Format& f) { f.rate = 0; }), "a rate of 0 Hz"},
      {"block_align 0", With(Mp3InWave(), [](Format& f) { f.blockAlign = 0; }), "block_align 0"},
      {"float of 24 bits", With(Float32(), [](Format& f) { f.bits = 24, f.blockAlign = 3; }),
       "24-bit samples are no floating-point samples"},
      {"PCM of 0 bits", With(Pcm(1, 16), [](Format& f) { f.bits = 0; }), "0-bit samples are no PCM samples"},
      {"IMA block_align 65535", With(Ima(), [](Format& f) { f.blockAlign = 65535; }),
       "block_align 65535 is no IMA ADPCM block of 1 channel (a multiple of 4 above it)"},
      {"IMA block_align 256, the samples of 1024-byte blocks", With(Ima(), [](Format& f) { f.blockAlign = 256; }),
       "IMA ADPCM blocks of 256 bytes hold 505 samples, not 2041"},
      {"IMA of 8 bits", With(Ima(), [](Format& f) { f.bits = 8; }),
       "8-bit samples are no IMA ADPCM samples (4 bits)"},
      {"MS ADPCM block_align 32768", With(MsAdpcm(), [](Format& f) { f.blockAlign = 32768; }),
       "MS ADPCM blocks of 32768 bytes hold 65524 samples, not 2036"},
      {"MS ADPCM in 3 channels", With(MsAdpcm(), [](Format& f) { f.channels = 3; }),
       "3 channels: MS ADPCM holds one or two"},
      {"MS ADPCM coefficients past the chunk", With(MsAdpcm(), [](Format& f) { f.extra[2] = 200; }),
       "its coefficient table needs 804 bytes after the format fields, and the fmt chunk has 32"},
      {"MS ADPCM without its extra fields", With(MsAdpcm(), [](Format& f) { f.extra.clear(); }),
       "MS ADPCM needs 4 bytes after the format fields, and the fmt chunk has 0"},
      {"extensible without its fields", With(Extensible(2, 16, 16), [](Format& f) { f.extra.resize(10); }),
       "an extensible format needs 22 bytes after the format fields, and the fmt chunk has 10"},
      {"extensible with more valid bits than bits", Extensible(2, 16, 24), "24 valid bits in 16-bit samples"},
      {"extensible PCM of the wrong block", With(Extensible(2, 16, 16), [](Format& f) { f.blockAlign = 256; }),
       "block_align 256 does not fit 2 channels of 16-bit PCM (4 expected)"},
      {"MPEG audio in 6 channels", With(Mp3InWave(), [](Format& f) { f.channels = 6; }),
       "6 channels: MPEG audio holds one or two"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Problem(Wave(c.format)), c.says) << c.what;
    if (c.format.extra.empty()) {
      EXPECT_EQ(Problem(Wave(c.format, true)), c.says) << c.what << ", big-endian";
    }
  }
}

// Chunks: sizes within the file, the format before the data, some data.
TEST(WaveHeaderCheck, ChunksMustLieInTheFileInTheirOrder) {
  const Bytes good = Wave(Pcm(1, 16));  // RIFF header, fmt at 12 (16 bytes), data at 36
  auto edited = [&](std::function<void(Bytes&)> edit) {
    Bytes file = good;
    edit(file);
    return file;
  };
  auto set32 = [](Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  Bytes listFirst{good.begin(), good.begin() + 12};
  Chunk(listFirst, "LIST", Bytes(6, 'x'));
  listFirst.insert(listFirst.end(), good.begin() + 12, good.end());
  const struct {
    const char* what;
    Bytes file;
    const char* says;
  } cases[] = {
      {"a LIST chunk before the format", listFirst, ""},
      {"the data cut short (a cut recording)", edited([&](Bytes& b) { b.resize(100); }), ""},
      {"a RIFF size that lies", edited([&](Bytes& b) { set32(b, 4, 0xFFFFFFFF); }), ""},
      {"a LIST chunk claiming 4 GB", edited([&](Bytes& l) { l = listFirst, set32(l, 16, 0xFFFFFFFF); }),
       "chunk 'LIST' at byte 12 claims 4294967295 bytes; the file holds 438 after it"},
      {"a fmt chunk claiming more than the file", edited([&](Bytes& b) { set32(b, 16, 70000); }),
       "chunk 'fmt ' at byte 12 claims 70000 bytes; the file holds 424 after it"},
      {"a fmt chunk of 12 bytes", edited([&](Bytes& b) { set32(b, 16, 12); }),
       "the fmt chunk is 12 bytes; a format takes 16"},
      {"an unprintable chunk id", edited([&](Bytes& l) { l = listFirst, l[12] = 0, set32(l, 16, 0x7FFFFFFF); }),
       "chunk '\\x00IST' at byte 12 claims 2147483647 bytes; the file holds 438 after it"},
      {"the data before its format", edited([&](Bytes& b) { b[12] = 'd', b[13] = 'a', b[14] = 't', b[15] = 'a'; }),
       "the data chunk comes before its format"},
      {"no data chunk", edited([&](Bytes& b) { b.resize(36); }), "no data chunk"},
      {"a data chunk holding nothing", edited([&](Bytes& b) { set32(b, 40, 0); }), "the data chunk holds no sound"},
      {"a data chunk cut before its first byte", edited([&](Bytes& b) { b.resize(44); }),
       "the data chunk holds no sound"},
  };
  for (const auto& c : cases) EXPECT_EQ(Problem(c.file), c.says) << c.what;
}

TEST(WaveHeaderCheck, OtherFilesAreNotItsBusiness) {
  for (const std::string text : {"", "RIFF", "RIFF\x10\0\0\0AVI LIST", "MThd\0\0\0\x06", "ID3\x04"})
    EXPECT_EQ(Problem(Bytes(text.begin(), text.end())), "") << text;
}

}  // namespace
