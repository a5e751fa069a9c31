/*
 * Walks the chunks of a RIFF WAVE file to find its format tag, byte rate and sample data, from
 * which the duration is computed. When MPEG audio states no byte rate, the bitrate of the first
 * frame header found in the data stands in. The walk ends at the first data chunk, so a format
 * chunk after it is not read.
 */
#include "kit/graph/riff_wave.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace {
// The top byte is widened to unsigned before its shift, which as an int could run into the sign
// bit.
std::uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

// Bitrate in kbit/s of an MPEG audio frame header, 0 when it is none.
unsigned MpegFrameKbps(const unsigned char* h) {
  static const unsigned short kTable[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2 layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2 layers II, III
  };
  if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return 0;
  int version = (h[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
  int layer = (h[1] >> 1) & 3;    // 3 layer I, 2 layer II, 1 layer III
  int index = h[2] >> 4;
  if (version == 1 || layer == 0 || index == 0 || index == 15 || ((h[2] >> 2) & 3) == 3) return 0;
  // The layer field counts backwards, so 3 - layer gives the row. Bytes FF FB 90 mean version 3,
  // layer 1 and index 9: row 2, 128 kbit/s.
  int row = version == 3 ? 3 - layer : (layer == 3 ? 3 : 4);
  return kTable[row][index];
}

unsigned FirstFrameBitrate(std::ifstream& in, std::uint64_t offset, std::uint64_t size) {
  unsigned char buffer[4096];
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(std::min<std::uint64_t>(size, sizeof buffer)));
  std::streamsize got = in.gcount();
  // The data need not begin on a frame, so each offset in the first 4096 bytes is tried.
  for (std::streamsize i = 0; i + 3 < got; ++i)
    if (unsigned kbps = MpegFrameKbps(buffer + i)) return kbps * 1000;
  return 0;
}
}  // namespace

std::uint64_t RiffWaveInfo::DurationNs() const {
  // The stated byte rate wins: 352800 bytes at 176400 per second give 2000000000 ns.
  if (bytesPerSecond) return dataSize * 1000000000ull / bytesPerSecond;
  if (firstFrameBitrate) return dataSize * 8 * 1000000000ull / firstFrameBitrate;
  return 0;
}

RiffWaveInfo ReadRiffWaveInfo(const std::string& path) {
  RiffWaveInfo info;
  std::ifstream in(path, std::ios::binary);
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
    return info;
  info.isRiffWave = true;
  in.seekg(0, std::ios::end);
  std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
  std::uint64_t at = 12;
  // Chunks follow each other, each padded to an even size.
  while (at + 8 <= fileSize && !info.hasData) {
    unsigned char chunk[20] = {};
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
    std::uint64_t size = Le32(chunk + 4);
    // The format body lands at chunk + 8, which puts its tag at index 8 and its byte rate at 16.
    if (!std::memcmp(chunk, "fmt ", 4) && size >= 12 && in.read(reinterpret_cast<char*>(chunk + 8), 12)) {
      info.formatTag = chunk[8] | chunk[9] << 8;
      info.bytesPerSecond = Le32(chunk + 16);
    } else if (!std::memcmp(chunk, "data", 4)) {
      info.hasData = true;
      info.dataOffset = at + 8;
      // The loop condition keeps at + 8 within the file, so the subtraction cannot wrap; a size
      // running past the end is cut to what is there.
      info.dataSize = std::min(size, fileSize - info.dataOffset);
    }
    // The pad byte is not part of size: a 5-byte chunk at 12 puts the next one at 26.
    at += 8 + size + (size & 1);
  }
  if (info.hasData && info.IsMpegAudio() && !info.bytesPerSecond)
    info.firstFrameBitrate = FirstFrameBitrate(in, info.dataOffset, info.dataSize);
  return info;
}
