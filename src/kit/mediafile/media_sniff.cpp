/*
 * Tells a file's kind from its first 12 bytes alone, whatever its extension; a file that cannot be
 * read is kOther.
 */
#include "kit/mediafile/media_sniff.h"

#include <cstring>
#include <fstream>

MediaFileKind SniffMediaFile(const std::string& path) {
  unsigned char head[12] = {};
  std::ifstream in(path, std::ios::binary);
  // A file of 4 to 11 bytes still goes on: the bytes it lacks stay zero, so the tests at offset 8
  // fail without reading stale memory.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head) && in.gcount() < 4) return MediaFileKind::kOther;
  bool riff = !std::memcmp(head, "RIFF", 4) || !std::memcmp(head, "RIFX", 4);
  if (!std::memcmp(head, "MThd", 4) || (riff && !std::memcmp(head + 8, "RMID", 4))) return MediaFileKind::kMidi;
  if (riff && !std::memcmp(head + 8, "WAVE", 4)) return MediaFileKind::kWave;
  static const unsigned char kPack[4] = {0, 0, 1, 0xBA}, kSequence[4] = {0, 0, 1, 0xB3};
  if (!std::memcmp(head, kPack, 4)) return MediaFileKind::kMpegProgram;
  if (!std::memcmp(head, kSequence, 4)) return MediaFileKind::kMpegVideo;
  static const unsigned char kEbml[4] = {0x1A, 0x45, 0xDF, 0xA3};
  if (!std::memcmp(head, kEbml, 4)) return MediaFileKind::kMatroska;
  return MediaFileKind::kOther;
}
