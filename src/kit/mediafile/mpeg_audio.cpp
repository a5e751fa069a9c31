#include "kit/mediafile/mpeg_audio.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace {

constexpr std::size_t kSyncSearchBytes = 65536;  // junk allowed before the first frame

std::uint32_t Be32(const std::uint8_t* p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

int BitrateKbps(int version, int layer, int index) {
  static const unsigned short kTable[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II, III
  };
  int row = version == 1 ? layer - 1 : (layer == 1 ? 3 : 4);
  return kTable[row][index];
}

std::vector<std::uint8_t> ReadAt(std::ifstream& in, std::uint64_t offset, std::size_t bytes) {
  std::vector<std::uint8_t> data(bytes);
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(bytes));
  data.resize(static_cast<std::size_t>(in.gcount()));
  return data;
}

// Leading ID3v2 tags (a file may carry more than one): where the audio may start.
std::uint64_t SkipId3v2(std::ifstream& in, std::uint64_t fileSize) {
  std::uint64_t at = 0;
  for (;;) {
    std::vector<std::uint8_t> h = ReadAt(in, at, 10);
    if (h.size() < 10 || std::memcmp(h.data(), "ID3", 3) || (h[6] | h[7] | h[8] | h[9]) & 0x80) return at;
    std::uint64_t size = std::uint64_t(h[6]) << 21 | h[7] << 14 | h[8] << 7 | h[9];
    std::uint64_t next = at + 10 + size + ((h[5] & 0x10) ? 10 : 0);  // the footer flag
    if (next > fileSize) return at;
    at = next;
  }
}

// Trailing ID3v1 and APEv2 tags: where the audio ends.
std::uint64_t AudioEnd(std::ifstream& in, std::uint64_t start, std::uint64_t fileSize) {
  std::uint64_t end = fileSize;
  if (end >= start + 128) {
    std::vector<std::uint8_t> v1 = ReadAt(in, end - 128, 3);
    if (v1.size() == 3 && !std::memcmp(v1.data(), "TAG", 3)) end -= 128;
  }
  if (end >= start + 32) {
    std::vector<std::uint8_t> ape = ReadAt(in, end - 32, 32);
    if (ape.size() == 32 && !std::memcmp(ape.data(), "APETAGEX", 8)) {
      std::uint64_t size = Le32(ape.data() + 12) + ((Le32(ape.data() + 20) & 0x80000000u) ? 32 : 0);
      if (size <= end - start) end -= size;
    }
  }
  return end;
}

// The frame count of a Xing/Info header (after the side information) or a
// VBRI header (32 bytes after the frame header) in the first frame.
std::uint32_t FrameCount(const std::uint8_t* frame, std::size_t available, const MpegAudioFrame& f) {
  std::size_t side = f.version == 1 ? (f.channels == 1 ? 17 : 32) : (f.channels == 1 ? 9 : 17);
  std::size_t xing = 4 + side;
  if (xing + 12 <= available && (!std::memcmp(frame + xing, "Xing", 4) || !std::memcmp(frame + xing, "Info", 4)) &&
      (Be32(frame + xing + 4) & 1))
    return Be32(frame + xing + 8);
  std::size_t vbri = 4 + 32;
  if (vbri + 18 <= available && !std::memcmp(frame + vbri, "VBRI", 4)) return Be32(frame + vbri + 14);
  return 0;
}

}  // namespace

bool ParseMpegAudioFrame(const std::uint8_t* h, MpegAudioFrame& frame) {
  if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return false;
  int versionBits = (h[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
  int layerBits = (h[1] >> 1) & 3;    // 3 layer I, 2 layer II, 1 layer III
  int bitrateIndex = h[2] >> 4;
  int rateIndex = (h[2] >> 2) & 3;
  if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
  static const int kRates[3] = {44100, 48000, 32000};
  frame.version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
  frame.layer = 4 - layerBits;
  frame.bitrate = BitrateKbps(frame.version, frame.layer, bitrateIndex) * 1000;
  frame.sampleRate = kRates[rateIndex] / (frame.version == 1 ? 1 : frame.version == 2 ? 2 : 4);
  frame.channels = (h[3] >> 6) == 3 ? 1 : 2;
  int padding = (h[2] >> 1) & 1;
  if (frame.layer == 1) {
    frame.samplesPerFrame = 384;
    frame.bytes = (12 * frame.bitrate / frame.sampleRate + padding) * 4;
  } else {
    bool half = frame.layer == 3 && frame.version != 1;
    frame.samplesPerFrame = half ? 576 : 1152;
    frame.bytes = (half ? 72 : 144) * frame.bitrate / frame.sampleRate + padding;
  }
  return true;
}

std::uint64_t MpegAudioInfo::DurationNs() const {
  if (!isMpegAudio) return 0;
  if (frameCount)
    return std::uint64_t(frameCount) * first.samplesPerFrame * 1000000000ull / first.sampleRate;
  return audioBytes * 8 * 1000000000ull / first.bitrate;
}

MpegAudioInfo ReadMpegAudioInfo(const std::string& path) {
  MpegAudioInfo info;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return info;
  std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
  std::uint64_t start = SkipId3v2(in, fileSize);
  std::vector<std::uint8_t> head = ReadAt(in, start, kSyncSearchBytes + 4096);
  // A frame counts when the next one follows it where its length says:
  // a lone pattern of sync bits in other data does not.
  for (std::size_t i = 0; i + 4 <= head.size() && i < kSyncSearchBytes; ++i) {
    MpegAudioFrame frame, next;
    if (!ParseMpegAudioFrame(head.data() + i, frame)) continue;
    std::size_t after = i + static_cast<std::size_t>(frame.bytes);
    bool followed = after + 4 <= head.size() && ParseMpegAudioFrame(head.data() + after, next) &&
                    next.version == frame.version && next.layer == frame.layer && next.sampleRate == frame.sampleRate;
    bool lastFrame = after == fileSize - start;  // a file of one frame
    if (!followed && !lastFrame) continue;
    info.isMpegAudio = true;
    info.startsAtTheTags = i == 0;
    info.first = frame;
    info.audioOffset = start + i;
    info.audioBytes = AudioEnd(in, info.audioOffset, fileSize) - info.audioOffset;
    info.frameCount = FrameCount(head.data() + i, head.size() - i, frame);
    break;
  }
  return info;
}
