#include "kit/mediafile/adts.h"

#include <cstring>
#include <fstream>

namespace {

constexpr int kSamplesPerFrame = 1024;
constexpr int kHeaderBytes = 7;
constexpr int kSampleRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                  22050, 16000, 12000, 11025, 8000,  7350};

struct Frame {
  int sampleRate = 0;
  int bytes = 0;
};

// A frame header: the 12-bit sync, layer 0, a known rate, a length that
// holds at least the header.
bool ParseHeader(const unsigned char* h, Frame& frame) {
  if (h[0] != 0xFF || (h[1] & 0xF6) != 0xF0) return false;
  const int rateIndex = (h[2] >> 2) & 0x0F;
  if (rateIndex >= 13) return false;
  frame.sampleRate = kSampleRates[rateIndex];
  frame.bytes = (h[3] & 0x03) << 11 | h[4] << 3 | h[5] >> 5;
  return frame.bytes >= kHeaderBytes;
}

bool HeaderAt(std::ifstream& in, std::uint64_t at, Frame& frame) {
  unsigned char h[kHeaderBytes];
  in.clear();
  in.seekg(static_cast<std::streamoff>(at));
  return in.read(reinterpret_cast<char*>(h), kHeaderBytes) && ParseHeader(h, frame);
}

// Where the stream starts after leading ID3v2 tags.
std::uint64_t SkipId3v2(std::ifstream& in) {
  std::uint64_t at = 0;
  for (unsigned char h[10];;) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(h), 10) || std::memcmp(h, "ID3", 3) || (h[6] | h[7] | h[8] | h[9]) & 0x80)
      return at;
    at += 10 + (std::uint64_t(h[6]) << 21 | h[7] << 14 | h[8] << 7 | h[9]) + ((h[5] & 0x10) ? 10 : 0);
  }
}

}  // namespace

std::uint64_t AdtsInfo::DurationNs() const {
  return sampleRate > 0 ? frames * kSamplesPerFrame * 1000000000ULL / static_cast<std::uint64_t>(sampleRate) : 0;
}

// Frames are counted up to the first place where no header follows (the
// end, trailing tags or damage).
AdtsInfo ReadAdtsInfo(const std::string& path) {
  AdtsInfo info;
  std::ifstream in(path, std::ios::binary);
  std::uint64_t at = SkipId3v2(in);
  Frame first, second;
  if (!HeaderAt(in, at, first) || !HeaderAt(in, at + first.bytes, second)) return info;
  info.isAdts = true;
  info.sampleRate = first.sampleRate;
  for (Frame frame; HeaderAt(in, at, frame); at += static_cast<std::uint64_t>(frame.bytes)) ++info.frames;
  return info;
}
