/*
 * Builds small MIDI and WAV files in memory, and patches header fields of ASF and Matroska files
 * handed in. The MIDI builders append events to a Track, whose File() wraps the bytes in a header
 * through MidiFile. PcmWave fills in a Sine for SineWave, which makes the samples before the
 * header because the header's sizes depend on them. The two patchers look for a byte signature,
 * overwrite a field at a fixed distance from it and keep the file's length. Nothing is shared
 * between calls, so the same arguments give the same bytes.
 */
#include "fixture_writers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace fixtures {
namespace {

// Collects 7-bit groups lowest first, then writes them in reverse with the top bit set on all but
// the last: 480 becomes 0x83 0x60. Zero still yields one byte. The buffer holds four groups, so v
// must stay below 2^28.
void PutVarLen(std::vector<std::uint8_t>& b, std::uint32_t v) {
  std::uint8_t bytes[4];
  int n = 0;
  do bytes[n++] = v & 0x7F, v >>= 7;
  while (v);
  while (n--) b.push_back(bytes[n] | (n ? 0x80 : 0));
}

void Put(std::vector<std::uint8_t>& b, std::uint64_t value, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * (bigEndian ? bytes - 1 - i : i))));
}

// The length is written as given, never checked against the track, which lets MidiWithEndlessTrack
// overstate it.
std::vector<std::uint8_t> MidiFile(const std::vector<std::uint8_t>& track, std::uint32_t trackLength) {
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
  Put(file, trackLength, 4, true);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

// One track's events, at 480 ticks a quarter note.
struct Track {
  std::vector<std::uint8_t> bytes;

  void Event(std::uint32_t delta, std::initializer_list<std::uint8_t> data) {
    PutVarLen(bytes, delta);
    bytes.insert(bytes.end(), data);
  }
  void Tempo(std::uint32_t microsPerQuarter) {
    Event(0, {0xFF, 0x51, 3, static_cast<std::uint8_t>(microsPerQuarter >> 16),
              static_cast<std::uint8_t>(microsPerQuarter >> 8), static_cast<std::uint8_t>(microsPerQuarter)});
  }
  // Each note ends 480 ticks after it starts and the next starts at once, so the keys climb by
  // semitones without gaps.
  void Quarters(int count, std::uint8_t key) {
    for (int i = 0; i < count; ++i) {
      Event(0, {0x90, static_cast<std::uint8_t>(key + i), 100});
      Event(480, {0x80, static_cast<std::uint8_t>(key + i), 0});
    }
  }
  std::vector<std::uint8_t> File() const { return MidiFile(bytes, static_cast<std::uint32_t>(bytes.size())); }
};

}  // namespace

std::vector<std::uint8_t> MidiSong() {
  Track track;
  track.Tempo(500000);  // 120 bpm
  track.Event(0, {0xC0, 0x00});
  track.Quarters(4, 60);
  track.Event(0, {0xFF, 0x2F, 0x00});
  return track.File();
}

std::vector<std::uint8_t> MidiWithTempoChanges() {
  Track track;
  track.Event(0, {0xC0, 16});  // an organ: its notes hold their level
  track.Tempo(500000);
  track.Quarters(2, 60);
  track.Tempo(1000000);
  track.Quarters(1, 64);
  track.Tempo(250000);
  track.Quarters(2, 67);
  track.Event(480, {0xFF, 0x2F, 0x00});
  return track.File();
}

std::vector<std::uint8_t> MidiWithEndlessTrack() {
  return MidiFile({0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00}, 0xFFFFFFFF);
}

std::vector<std::uint8_t> PcmWave(int channels, int bits, bool bigEndian) {
  // Positional, in Sine's field order: amplitude 0.25, start 0, one second.
  return SineWave({22050, channels, bits, bigEndian, 440, 0.25, 0, 1});
}

std::vector<std::uint8_t> SineWave(const Sine& sine) {
  const int bytes = sine.bits / 8;
  const auto frames = static_cast<long>(std::lround(sine.seconds * sine.rate));
  std::vector<std::uint8_t> data;
  for (long i = 0; i < frames; ++i) {
    // The phase counts from the start of the endless sine, not of this part, so a part starting at
    // 0.5 s continues one that ended there.
    double t = sine.startSeconds + static_cast<double>(i) / sine.rate;
    double tone = std::sin(2 * M_PI * sine.frequency * t) * sine.amplitude;
    auto sample = static_cast<std::int64_t>(std::lround(tone * ((1LL << (sine.bits - 1)) - 1)));
    for (int c = 0; c < sine.channels; ++c) Put(data, static_cast<std::uint64_t>(sample), bytes, sine.bigEndian);
  }
  std::vector<std::uint8_t> file = {'R', 'I', 'F', sine.bigEndian ? std::uint8_t('X') : std::uint8_t('F')};
  // Counts everything after this field: "WAVE" (4), the format chunk (8 + 16), the data chunk's
  // header (8) and the samples.
  Put(file, 4 + 24 + 8 + data.size(), 4, sine.bigEndian);
  file.insert(file.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put(file, 16, 4, sine.bigEndian);
  Put(file, 1, 2, sine.bigEndian);  // PCM
  Put(file, sine.channels, 2, sine.bigEndian);
  Put(file, sine.rate, 4, sine.bigEndian);
  Put(file, sine.rate * sine.channels * bytes, 4, sine.bigEndian);
  Put(file, sine.channels * bytes, 2, sine.bigEndian);
  Put(file, sine.bits, 2, sine.bigEndian);
  file.insert(file.end(), {'d', 'a', 't', 'a'});
  Put(file, data.size(), 4, sine.bigEndian);
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

std::vector<std::uint8_t> WithVariablePacketSize(std::vector<std::uint8_t> asf) {
  // The file properties object; its minimum packet size lies 92 bytes in.
  static const std::uint8_t kFileProperties[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                                   0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
  auto at = std::search(asf.begin(), asf.end(), std::begin(kFileProperties), std::end(kFileProperties));
  // Also catches a missing signature, where the distance is 0.
  if (asf.end() - at < 96) return {};
  std::fill(at + 92, at + 96, 0);
  return asf;
}

std::vector<std::uint8_t> WithMatroskaDuration(std::vector<std::uint8_t> mkv, double ms) {
  // The Duration element: ID 0x4489, an 8-byte big-endian float.
  static const std::uint8_t kDuration[3] = {0x44, 0x89, 0x88};
  auto at = std::search(mkv.begin(), mkv.end(), std::begin(kDuration), std::end(kDuration));
  if (mkv.end() - at < 11) return {};
  std::uint64_t bits;
  std::memcpy(&bits, &ms, sizeof bits);
  // Shifting from the top byte down gives big-endian order on any host: 1000.0 starts 0x40 0x8F
  // 0x40.
  for (int i = 0; i < 8; ++i) at[3 + i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
  return mkv;
}

}  // namespace fixtures
