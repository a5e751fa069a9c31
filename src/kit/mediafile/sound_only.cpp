#include "kit/mediafile/sound_only.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "kit/mediafile/mpeg_audio.h"

namespace {

constexpr std::size_t kHeadBytes = 65536;  // the stream headers of an Ogg file come first

std::vector<std::uint8_t> Head(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> head(kHeadBytes);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* text) {
  const std::size_t length = std::strlen(text);
  return at + length <= bytes.size() && !std::memcmp(bytes.data() + at, text, length);
}

// FLAC, perhaps after an ID3v2 tag that some taggers put in front.
bool IsFlac(const std::vector<std::uint8_t>& head) {
  std::size_t at = 0;
  if (StartsWith(head, 0, "ID3") && head.size() >= 10)
    at = 10 + (std::size_t(head[6] & 0x7F) << 21 | std::size_t(head[7] & 0x7F) << 14 | std::size_t(head[8] & 0x7F) << 7 |
               std::size_t(head[9] & 0x7F));
  return StartsWith(head, at, "fLaC");
}

// Every stream of an Ogg file announces itself on a first page ("beginning
// of stream") before any other page; each must be sound.
bool IsOggSound(const std::vector<std::uint8_t>& head) {
  std::size_t at = 0;
  int streams = 0;
  while (StartsWith(head, at, "OggS") && at + 27 <= head.size()) {
    const bool first = head[at + 5] & 0x02;
    const std::size_t segments = head[at + 26];
    if (!first || at + 27 + segments > head.size()) break;
    std::size_t body = at + 27 + segments, bodyBytes = 0;
    for (std::size_t i = 0; i < segments; ++i) bodyBytes += head[at + 27 + i];
    if (!StartsWith(head, body, "\x01vorbis") && !StartsWith(head, body, "OpusHead") &&
        !StartsWith(head, body, "\x7F" "FLAC"))
      return false;
    ++streams;
    at = body + bodyBytes;
  }
  return streams > 0;
}

}  // namespace

bool IsSoundOnlyFile(const std::string& path) {
  const std::vector<std::uint8_t> head = Head(path);
  if (IsFlac(head)) return true;
  if (StartsWith(head, 0, "OggS")) return IsOggSound(head);
  MpegAudioInfo mpeg = ReadMpegAudioInfo(path);
  return mpeg.isMpegAudio && mpeg.startsAtTheTags;
}
