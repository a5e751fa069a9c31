/*
 * Walks the chunks of a RIFF WAVE file up to its data chunk, noting the format, the data rate and
 * where the samples lie. DurationNs works out the play time from these. For MPEG audio without a
 * data rate, ReadRiffWaveInfo also searches the start of the data for a frame header and keeps its
 * bitrate.
 */
#include "kit/mediafile/riff_wave.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "kit/mediafile/mpeg_audio.h"

namespace {
std::uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

unsigned FirstFrameBitrate(std::ifstream& in, std::uint64_t offset, std::uint64_t size) {
  unsigned char buffer[4096];
  // A stream left failed by an earlier read would refuse the seek.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(std::min<std::uint64_t>(size, sizeof buffer)));
  std::streamsize got = in.gcount();
  for (std::streamsize i = 0; i + 3 < got; ++i)
    if (MpegAudioFrame frame; ParseMpegAudioFrame(buffer + i, frame)) return static_cast<unsigned>(frame.bitrate);
  return 0;
}
}  // namespace

std::uint64_t RiffWaveInfo::DurationNs() const {
  // For example, 88200 bytes at 176400 a second give 500000000 ns.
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
    // Twelve bytes reach to the end of the average data rate, the last field needed. The loop
    // stops at the data chunk, so a format chunk behind it is not seen.
    if (!std::memcmp(chunk, "fmt ", 4) && size >= 12 && in.read(reinterpret_cast<char*>(chunk + 8), 12)) {
      info.formatTag = chunk[8] | chunk[9] << 8;
      info.bytesPerSecond = Le32(chunk + 16);
    } else if (!std::memcmp(chunk, "data", 4)) {
      info.hasData = true;
      info.dataOffset = at + 8;
      // A size field that promises more than the file holds is cut to the bytes present.
      info.dataSize = std::min(size, fileSize - info.dataOffset);
    }
    at += 8 + size + (size & 1);
  }
  if (info.hasData && info.IsMpegAudio() && !info.bytesPerSecond)
    info.firstFrameBitrate = FirstFrameBitrate(in, info.dataOffset, info.dataSize);
  return info;
}
