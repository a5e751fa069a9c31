/*
 * Turns the chunks of a MIDI file into a tempo list and the tick of the last event, then converts
 * between ticks and milliseconds by walking that list. Each track appends its tempo changes while
 * it is read, so the list is sorted once after the last track, and both conversions depend on that
 * order. They also divide by division_, so a parse has to succeed before they are called.
 */
#include "kit/sound/midi_timing.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {
constexpr long long kDefaultMicrosPerQuarter = 500000;  // 120 beats a minute
constexpr std::size_t kMaxFileBytes = 64 << 20;

// The first byte is widened before the shift because a byte of 0x80 or more shifted by 24 does not
// fit a signed int.
std::uint32_t Be32(const std::uint8_t* p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Seven bits a byte, high bit set while more follow: 0x81 0x48 gives 1 * 128 + 72 = 200. False
// when the data ends early or a fourth byte still asks for another.
bool ReadVarLen(const std::uint8_t*& p, const std::uint8_t* end, std::uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (p >= end) return false;
    std::uint8_t byte = *p++;
    value = value << 7 | (byte & 0x7F);
    if (!(byte & 0x80)) return true;
  }
  return false;
}
}  // namespace

bool CMidiTiming::ParseFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<std::uint8_t> bytes;
  char buffer[65536];
  // The last, short block makes read fail but leaves gcount above 0, so it is still appended.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (bytes.size() > kMaxFileBytes) return false;
  }
  return Parse(bytes);
}

bool CMidiTiming::Parse(const std::vector<std::uint8_t>& bytes) {
  *this = CMidiTiming{};
  const std::uint8_t* p = bytes.data();
  const std::uint8_t* end = p + bytes.size();
  if (bytes.size() < 14 || !std::equal(p, p + 4, "MThd") || Be32(p + 4) < 6) return false;
  int tracks = p[10] << 8 | p[11];
  division_ = static_cast<std::int16_t>(p[12] << 8 | p[13]);
  if (tracks == 0 || division_ == 0) return false;
  p += 8 + Be32(p + 4);
  int parsed = 0;
  while (p + 8 <= end && parsed < tracks) {
    std::uint32_t size = Be32(p + 4);
    // Checked before p moves, so a chunk that claims more than the remaining bytes is refused.
    if (size > static_cast<std::size_t>(end - p - 8)) return false;
    if (std::equal(p, p + 4, "MTrk")) {
      if (!ParseTrack(p + 8, p + 8 + size)) return false;
      ++parsed;
    }
    p += 8 + size;
  }
  // Stable, so of two changes on one tick the later read wins: the segment between them is 0 ticks
  // long.
  std::stable_sort(tempos_.begin(), tempos_.end(), [](auto& a, auto& b) { return a.tick < b.tick; });
  return parsed > 0;
}

bool CMidiTiming::ParseTrack(const std::uint8_t* p, const std::uint8_t* end) {
  long long tick = 0;
  std::uint8_t status = 0;
  while (p < end) {
    std::uint32_t delta, length;
    if (!ReadVarLen(p, end, delta) || p >= end) return false;
    tick += delta;
    // A byte below 0x80 is already data: p stays put and the previous status applies again.
    if (*p & 0x80) status = *p++;
    else if (status == 0) return false;  // data byte without a running status
    if (status == 0xFF) {
      if (p >= end) return false;
      std::uint8_t type = *p++;
      if (!ReadVarLen(p, end, length) || length > static_cast<std::size_t>(end - p)) return false;
      // Three bytes, high first: 07 A1 20 is 500000 microseconds a quarter note.
      if (type == 0x51 && length == 3) tempos_.push_back({tick, p[0] << 16 | p[1] << 8 | p[2]});
      p += length;
      // Leaves before lastTick_ is raised, so a delay before the end marker adds nothing to the
      // length.
      if (type == 0x2F) break;  // end of track
      lastTick_ = std::max(lastTick_, tick);
      status = 0;
    } else if (status == 0xF0 || status == 0xF7) {
      if (!ReadVarLen(p, end, length) || length > static_cast<std::size_t>(end - p)) return false;
      p += length;
      status = 0;
    } else {
      int data = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      if (end - p < data) return false;
      p += data;
      lastTick_ = std::max(lastTick_, tick);
    }
  }
  return true;
}

long long CMidiTiming::TicksToMs(long long ticks) const {
  if (division_ < 0) {
    // The high byte is the negated frame rate: 0xE728 gives 25 frames of 40 ticks, 1000 ticks a
    // second.
    int framesPerSecond = -(division_ >> 8), ticksPerFrame = division_ & 0xFF;
    long long perSecond = static_cast<long long>(framesPerSecond) * ticksPerFrame;
    return perSecond > 0 ? ticks * 1000 / perSecond : 0;
  }
  long long micros = 0, at = 0, tempo = kDefaultMicrosPerQuarter;
  for (const TempoChange& change : tempos_) {
    if (change.tick >= ticks) break;
    // At 480 ticks a quarter with the tempo going from 500000 to 1000000 at tick 480, tick 960 is
    // 500000 + 1000000 microseconds, 1500 ms.
    micros += (change.tick - at) * tempo / division_;
    at = change.tick;
    tempo = change.microsPerQuarter;
  }
  micros += (ticks - at) * tempo / division_;
  return micros / 1000;
}

long long CMidiTiming::MsToTicks(long long ms) const {
  if (division_ < 0) {
    int framesPerSecond = -(division_ >> 8), ticksPerFrame = division_ & 0xFF;
    return ms * framesPerSecond * ticksPerFrame / 1000;
  }
  long long target = ms * 1000, micros = 0, at = 0, tempo = kDefaultMicrosPerQuarter;
  for (const TempoChange& change : tempos_) {
    long long segment = (change.tick - at) * tempo / division_;
    // Stops at the segment that holds the target; the rest is converted at that segment's tempo.
    if (micros + segment > target) break;
    micros += segment;
    at = change.tick;
    tempo = change.microsPerQuarter;
  }
  return at + (tempo > 0 ? (target - micros) * division_ / tempo : 0);
}
