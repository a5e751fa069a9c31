/*
 * Walks the chunks of a RIFF or RIFX WAVE file up to its data chunk and returns the first
 * contradiction as a sentence, or an empty string. The fmt chunk is decoded into a Format, held
 * against general bounds and then against the rules of its sample kind. Numbers carries the file's
 * byte order through these steps. The bounds must come before the rules by kind, which divide by
 * the channel count.
 */
#include "kit/mediafile/wave_header_check.h"

#include <cstring>
#include <vector>

namespace {

// The graph's channel mixer takes fewer than 64 channels and crashes on
// more; no sound file a player meets has as many.
constexpr unsigned kMaxChannels = 63;
constexpr std::uint32_t kMaxRate = 1000000;
// Ends the walk in a file packed with tiny chunks: an empty one moves it on by only 8 bytes.
constexpr int kMaxChunksBeforeData = 10000;
constexpr std::uint32_t kMaxFormatChunk = 4096;  // a fmt chunk holds a few dozen bytes

// Compared with the 16-bit tag of the fmt chunk and, for kExtensible, with the 32-bit first field
// of the sub-format GUID.
enum FormatTag : unsigned {
  kPcm = 1,
  kMsAdpcm = 2,
  kFloat = 3,
  kAlaw = 6,
  kMulaw = 7,
  kImaAdpcm = 0x11,
  kMpeg = 0x50,
  kMpegLayer3 = 0x55,
  kExtensible = 0xFFFE,
};

// Numbers in the file's byte order.
class Numbers {
 public:
  explicit Numbers(bool bigEndian) : bigEndian_(bigEndian) {}
  unsigned U16(const unsigned char* p) const { return bigEndian_ ? p[0] << 8 | p[1] : p[0] | p[1] << 8; }
  std::uint32_t U32(const unsigned char* p) const {
    return bigEndian_ ? std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]
                      : p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
  }

 private:
  bool bigEndian_;
};

std::string N(std::uint64_t value) { return std::to_string(value); }

std::string Channels(unsigned count) { return N(count) + (count == 1 ? " channel" : " channels"); }

// A chunk's four-byte id as text, in quotes; bytes outside printable ASCII as \xNN.
std::string IdText(const unsigned char* id) {
  std::string text = "'";
  // The id comes straight from the file and ends up in a message, so control bytes must not get
  // there raw: 66 6d 74 00 becomes 'fmt\x00'.
  for (int i = 0; i < 4; ++i) {
    if (id[i] >= 0x20 && id[i] < 0x7F) {
      text += static_cast<char>(id[i]);
    } else {
      static const char kHex[] = "0123456789abcdef";
      text += "\\x";
      text += kHex[id[i] >> 4];
      text += kHex[id[i] & 15];
    }
  }
  return text + "'";
}

struct Format {
  unsigned tag = 0;
  unsigned channels = 0;
  std::uint32_t rate = 0;
  unsigned blockAlign = 0;
  unsigned bits = 0;
  std::vector<unsigned char> extra;  // the bytes after cbSize, as far as the chunk holds them
  // False for a fmt chunk of 16 or 17 bytes, which has no room for cbSize.
  bool hasExtraSize = false;
  unsigned extraSize = 0;            // cbSize
};

std::string Layout(const Format& f, unsigned bits, const char* kind) {
  return Channels(f.channels) + " of " + N(bits) + "-bit " + kind;
}

// block_align must be channels times the whole bytes of one sample.
std::string CheckSampleBlocks(const Format& f, unsigned bits, const char* kind) {
  // Bits round up to whole bytes: two channels of 24 bits give 2 * 3 = 6, and one of 12 bits gives
  // 2.
  const unsigned expected = f.channels * ((bits + 7) / 8);
  if (f.blockAlign == expected) return {};
  return "block_align " + N(f.blockAlign) + " does not fit " + Layout(f, bits, kind) + " (" + N(expected) +
         " expected)";
}

std::string CheckKnownBits(const Format& f, unsigned bits, std::initializer_list<unsigned> allowed, const char* kind) {
  for (unsigned b : allowed)
    if (bits == b) return CheckSampleBlocks(f, bits, kind);
  return N(bits) + "-bit samples are no " + kind + " samples";
}

// Both the claimed cbSize and the bytes really held must reach `needed`. Callers index into
// f.extra only after this has passed.
std::string CheckExtraFits(const Format& f, unsigned needed, const char* kind) {
  if (f.hasExtraSize && f.extraSize >= needed && f.extra.size() >= needed) return {};
  return std::string(kind) + " needs " + N(needed) + " bytes after the format fields, and the fmt chunk has " +
         N(f.extra.size());
}

std::string CheckImaAdpcm(const Format& f, const Numbers& numbers) {
  if (f.bits != 4) return N(f.bits) + "-bit samples are no IMA ADPCM samples (4 bits)";
  // An IMA ADPCM block opens with a 4-byte header for each channel; the sample data follows in
  // 4-byte words per channel, hence the multiple.
  const unsigned word = 4 * f.channels;
  if (f.blockAlign <= word || f.blockAlign % word)
    return "block_align " + N(f.blockAlign) + " is no IMA ADPCM block of " + Channels(f.channels) +
           " (a multiple of " + N(word) + " above it)";
  // Without the samples-per-block field there is nothing to compare, and the format passes.
  if (f.extra.size() < 2) return {};
  // The header holds one sample per channel and each further one takes 4 bits: a mono block of 256
  // bytes has (256 - 4) * 8 / 4 + 1 = 505.
  const unsigned expected = (f.blockAlign - word) * 8 / (4 * f.channels) + 1;
  const unsigned samples = numbers.U16(f.extra.data());
  if (samples == expected) return {};
  return "IMA ADPCM blocks of " + N(f.blockAlign) + " bytes hold " + N(expected) + " samples, not " + N(samples);
}

std::string CheckMsAdpcm(const Format& f, const Numbers& numbers) {
  if (f.channels > 2) return Channels(f.channels) + ": MS ADPCM holds one or two";
  if (f.bits != 4) return N(f.bits) + "-bit samples are no MS ADPCM samples (4 bits)";
  if (f.blockAlign < 7 * f.channels + 1)
    return "block_align " + N(f.blockAlign) + " is smaller than the MS ADPCM block header of " +
           Channels(f.channels);
  if (std::string problem = CheckExtraFits(f, 4, "MS ADPCM"); !problem.empty()) return problem;
  // The 7 header bytes per channel include two whole samples, the rest are 4 bits each: a mono
  // block of 256 bytes has (256 - 7) * 2 + 2 = 500.
  const unsigned expected = (f.blockAlign - 7 * f.channels) * 2 / f.channels + 2;
  const unsigned samples = numbers.U16(f.extra.data());
  if (samples != expected)
    return "MS ADPCM blocks of " + N(f.blockAlign) + " bytes hold " + N(expected) + " samples, not " + N(samples);
  const unsigned coefficients = numbers.U16(f.extra.data() + 2);
  if (coefficients < 7) return "MS ADPCM has 7 coefficient pairs or more, not " + N(coefficients);
  // A coefficient pair is two 16-bit numbers, so 7 pairs need 4 + 28 = 32 extra bytes.
  return CheckExtraFits(f, 4 + 4 * coefficients, "its coefficient table");
}

std::string CheckByKind(const Format& f, unsigned kind, unsigned bits, const Numbers& numbers) {
  switch (kind) {
    case kPcm:
      if (bits < 1 || bits > 32) return N(bits) + "-bit samples are no PCM samples";
      return CheckSampleBlocks(f, bits, "PCM");
    case kFloat:
      return CheckKnownBits(f, bits, {32, 64}, "floating-point");
    case kAlaw:
      return CheckKnownBits(f, bits, {8}, "A-law");
    case kMulaw:
      return CheckKnownBits(f, bits, {8}, "mu-law");
    case kImaAdpcm:
      return CheckImaAdpcm(f, numbers);
    case kMsAdpcm:
      return CheckMsAdpcm(f, numbers);
    case kMpeg:
    case kMpegLayer3:
      return f.channels <= 2 ? std::string() : Channels(f.channels) + ": MPEG audio holds one or two";
    default:
      return {};  // a kind whose layout we do not know: the bounds above hold it
  }
}

// The sub-format GUID's first field names the kind (PCM 1, float 3, ...).
std::string CheckExtensible(const Format& f, const Numbers& numbers) {
  // The 22 bytes are the valid bits (2), the speaker mask (4) and the GUID (16), which therefore
  // starts at offset 6.
  if (std::string problem = CheckExtraFits(f, 22, "an extensible format"); !problem.empty()) return problem;
  const unsigned validBits = numbers.U16(f.extra.data());
  if (validBits > f.bits) return N(validBits) + " valid bits in " + N(f.bits) + "-bit samples";
  const std::uint32_t kind = numbers.U32(f.extra.data() + 6);
  const bool sampled = kind == kPcm || kind == kFloat || kind == kAlaw || kind == kMulaw;
  // Only these four kinds have their sample layout checked here; any other sub-format passes on
  // the general bounds alone.
  return sampled ? CheckByKind(f, kind, f.bits, numbers) : std::string();
}

// Zero channels must stop here: CheckImaAdpcm and CheckMsAdpcm divide by the count.
std::string CheckFormat(const Format& f, const Numbers& numbers) {
  if (f.channels < 1 || f.channels > kMaxChannels) return Channels(f.channels);
  if (f.rate < 1 || f.rate > kMaxRate) return "a rate of " + N(f.rate) + " Hz";
  if (f.blockAlign < 1) return "block_align 0";
  if (f.tag == kExtensible) return CheckExtensible(f, numbers);
  return CheckByKind(f, f.tag, f.bits, numbers);
}

// Expects the stream just past the chunk's 8-byte header, where CheckChunks leaves it. The size
// limits come before the buffer is allocated.
std::string ReadFormat(std::istream& in, std::uint32_t size, const Numbers& numbers, Format& f) {
  if (size < 16) return "the fmt chunk is " + N(size) + " bytes; a format takes 16";
  if (size > kMaxFormatChunk) return "the fmt chunk is " + N(size) + " bytes, more than any format takes";
  std::vector<unsigned char> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return "the fmt chunk cannot be read";
  const unsigned char* p = bytes.data();
  f.tag = numbers.U16(p);
  f.channels = numbers.U16(p + 2);
  f.rate = numbers.U32(p + 4);
  f.blockAlign = numbers.U16(p + 12);
  f.bits = numbers.U16(p + 14);
  if (size >= 18) {
    f.hasExtraSize = true;
    f.extraSize = numbers.U16(p + 16);
    // cbSize may claim more than the chunk holds, so the copy is clipped: with a size of 18
    // nothing is copied, with 40 at most 22 bytes.
    f.extra.assign(p + 18, p + 18 + std::min<std::size_t>(f.extraSize, size - 18));
  }
  return CheckFormat(f, numbers);
}

std::string CheckChunks(std::istream& in, std::uint64_t fileSize, const Numbers& numbers) {
  bool haveFormat = false;
  // The chunks start after the 12 bytes of "RIFF" or "RIFX", the size and "WAVE".
  std::uint64_t at = 12;
  for (int chunks = 0; chunks < kMaxChunksBeforeData; ++chunks) {
    unsigned char header[8];
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    // Testing the file size first also keeps `left` below from wrapping under zero.
    if (at + 8 > fileSize || !in.read(reinterpret_cast<char*>(header), 8)) return "no data chunk";
    const std::uint32_t size = numbers.U32(header + 4);
    const std::uint64_t left = fileSize - at - 8;
    // Handled before the test of size against `left`, so a data chunk that claims more than the
    // file holds still passes if some sound follows.
    if (!std::memcmp(header, "data", 4)) {
      if (!haveFormat) return "the data chunk comes before its format";
      return size == 0 || left == 0 ? "the data chunk holds no sound" : "";
    }
    if (size > left)
      return "chunk " + IdText(header) + " at byte " + N(at) + " claims " + N(size) + " bytes; the file holds " +
             N(left) + " after it";
    if (!std::memcmp(header, "fmt ", 4) && !haveFormat) {
      Format format;
      if (std::string problem = ReadFormat(in, size, numbers, format); !problem.empty()) return problem;
      haveFormat = true;
    }
    // Chunks are padded to an even length: one of 5 bytes moves the walk on by 8 + 5 + 1 = 14. The
    // sum is made in 64 bits so that a size near 4 GB cannot wrap.
    at += 8 + std::uint64_t(size) + (size & 1);
  }
  return "more than " + N(kMaxChunksBeforeData) + " chunks before the sound data";
}

}  // namespace

// Rewinds the stream itself, so its position on entry does not matter. A file that is too short or
// has no WAVE form gives an empty string: it is not this check's to judge.
std::string FindWaveHeaderProblem(std::istream& in, std::uint64_t fileSize) {
  unsigned char head[12];
  in.clear();
  in.seekg(0);
  if (fileSize < 12 || !in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head + 8, "WAVE", 4)) return {};
  const bool bigEndian = !std::memcmp(head, "RIFX", 4);
  if (!bigEndian && std::memcmp(head, "RIFF", 4)) return {};
  return CheckChunks(in, fileSize, Numbers(bigEndian));
}
