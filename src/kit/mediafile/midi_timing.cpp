/*
 * Turns the bytes of a MIDI file into a tempo map, a last tick and a rebuilt copy of its tracks,
 * and converts between ticks and milliseconds with them. ParseFile loads the bytes for Parse,
 * which strips a RIFF wrapper and walks the chunks, while ParseTrack adds to the shared tempos_,
 * lastTick_ and checked_. The conversions walk tempos_ in tick order, so ParseChunks sorts it
 * after the last track. A failed parse leaves the object as if newly made.
 */
#include "kit/mediafile/midi_timing.h"

#include <algorithm>
#include <climits>
#include <fstream>

namespace {
constexpr long long kDefaultMicrosPerQuarter = 500000;  // 120 beats a minute
// Ticks times tempos of a long hostile file overflow 64 bits.
__extension__ typedef __int128 Wide;

std::uint32_t Be32(const std::uint8_t* p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

bool Is(const std::uint8_t* p, const char* id) { return std::equal(p, p + 4, id); }

void PutBe32(std::uint8_t* p, std::size_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Each byte gives seven bits, and a set high bit means that more follow: 0x81 0x48 is 1 << 7 |
// 0x48 = 200. A fourth byte that still asks for more fails, which keeps values within 28 bits. p
// may have moved even on failure.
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

// The standard file inside a RIFF MIDI form: its "data" chunk. Anything
// else is taken as it is.
bool UnwrapRiff(const std::uint8_t*& p, const std::uint8_t*& end) {
  if (end - p < 12 || !Is(p, "RIFF") || !Is(p + 8, "RMID")) return true;
  for (const std::uint8_t* at = p + 12; end - at >= 8;) {
    std::uint32_t size = Le32(at + 4);
    if (size > static_cast<std::size_t>(end - at - 8)) return false;
    if (Is(at, "data")) {
      p = at + 8;
      end = p + size;
      return true;
    }
    // An odd chunk is followed by a pad byte that its size leaves out: size 5 steps 8 + 5 + 1 =
    // 14.
    std::size_t step = 8 + std::size_t(size) + (size & 1);
    if (step > static_cast<std::size_t>(end - at)) return false;
    at += step;
  }
  return false;
}
}  // namespace

bool CMidiTiming::ParseFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::vector<std::uint8_t> bytes;
  char buffer[65536];
  // The last, short read puts the stream in a failed state but still delivers bytes, so gcount
  // decides whether they are added.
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
  bool ok = UnwrapRiff(p, end) && ParseChunks(p, end);
  if (!ok) *this = CMidiTiming{};
  return ok;
}

// Every chunk must lie inside the file; tracks are read up to the number
// the header gives, other chunks are skipped.
bool CMidiTiming::ParseChunks(const std::uint8_t* p, const std::uint8_t* end) {
  if (end - p < 14 || !Is(p, "MThd")) return false;
  std::uint32_t headerSize = Be32(p + 4);
  int tracks = p[10] << 8 | p[11];
  // The signed cast turns a set top bit into a negative division: 0xE728 becomes -6360, which
  // SecondsDivisor splits into 25 frames of 40 ticks.
  division_ = static_cast<std::int16_t>(p[12] << 8 | p[13]);
  if (headerSize < 6 || headerSize > static_cast<std::size_t>(end - p - 8) || tracks == 0 || division_ == 0)
    return false;
  checked_.assign(p, p + 14);
  // Only 14 header bytes are copied, so the size is set to 6 even when the source header is
  // longer.
  PutBe32(checked_.data() + 4, 6);
  p += 8 + headerSize;
  int parsed = 0;
  while (end - p >= 8 && parsed < tracks) {
    std::uint32_t size = Be32(p + 4);
    if (size > static_cast<std::size_t>(end - p - 8)) return false;
    if (Is(p, "MTrk")) {
      if (!ParseTrack(p + 8, p + 8 + size)) return false;
      ++parsed;
    }
    p += 8 + size;
  }
  if (parsed == 0) return false;
  // The file may hold fewer tracks than its header gives, so the copy gets the number really read.
  checked_[10] = static_cast<std::uint8_t>(parsed >> 8);
  checked_[11] = static_cast<std::uint8_t>(parsed);
  // Tempo changes arrive track by track and must be merged by tick. Stability keeps file order
  // among equal ticks, where the last one takes effect in the conversions.
  std::stable_sort(tempos_.begin(), tempos_.end(), [](auto& a, auto& b) { return a.tick < b.tick; });
  return true;
}

// Reads one track's events up to its end-of-track event and copies them
// into the checked file as a track of their own.
bool CMidiTiming::ParseTrack(const std::uint8_t* p, const std::uint8_t* end) {
  const std::uint8_t* begin = p;
  long long tick = 0;
  std::uint8_t status = 0;
  bool ended = false;
  while (p < end && !ended) {
    std::uint32_t delta, length;
    if (!ReadVarLen(p, end, delta) || p >= end) return false;
    tick += delta;
    // A byte without the high bit is already data: the status of the previous channel event then
    // applies again and p stays put.
    if (*p & 0x80) status = *p++;
    else if (status == 0) return false;  // a data byte without a running status
    if (status == 0xFF) {
      if (p >= end) return false;
      std::uint8_t type = *p++;
      if (!ReadVarLen(p, end, length) || length > static_cast<std::size_t>(end - p)) return false;
      // The three bytes are microseconds per quarter note, high byte first: 07 A1 20 is 500000.
      if (type == 0x51 && length == 3) tempos_.push_back({tick, p[0] << 16 | p[1] << 8 | p[2]});
      p += length;
      ended = type == 0x2F;
      status = 0;  // meta and system exclusive events cancel the running status
    } else if (status == 0xF0 || status == 0xF7) {
      if (!ReadVarLen(p, end, length) || length > static_cast<std::size_t>(end - p)) return false;
      p += length;
      status = 0;
    } else if (status > 0xF0) {
      return false;  // system messages have no place in a file
    } else {
      // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
      // events two.
      int data = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      if (end - p < data) return false;
      p += data;
    }
    // This also runs for the end-of-track event, so a pause before it counts towards the length.
    lastTick_ = std::max(lastTick_, tick);
  }
  std::size_t at = checked_.size();
  checked_.insert(checked_.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 0});
  // p stands just after the last event read, so bytes behind an end-of-track event are not copied.
  checked_.insert(checked_.end(), begin, p);
  if (!ended) checked_.insert(checked_.end(), {0x00, 0xFF, 0x2F, 0x00});
  PutBe32(checked_.data() + at + 4, checked_.size() - at - 8);
  return true;
}

int CMidiTiming::GetLengthMs() const { return static_cast<int>(std::min<long long>(TicksToMs(lastTick_), INT_MAX)); }

long long CMidiTiming::SecondsDivisor() const {
  int framesPerSecond = -(division_ >> 8), ticksPerFrame = division_ & 0xFF;
  return static_cast<long long>(framesPerSecond) * ticksPerFrame;
}

// Adds up the time of each tempo segment before ticks. With division 480 and a change from 500000
// to 250000 at tick 960, tick 1440 gives 1000000 + 250000 microseconds, or 1250 ms.
long long CMidiTiming::TicksToMs(long long ticks) const {
  if (division_ < 0) {
    long long perSecond = SecondsDivisor();
    // The divisor is zero when the division's low byte, the ticks per frame, is zero.
    return perSecond > 0 ? static_cast<long long>(Wide(ticks) * 1000 / perSecond) : 0;
  }
  Wide micros = 0;
  long long at = 0, tempo = kDefaultMicrosPerQuarter;
  for (const TempoChange& change : tempos_) {
    if (change.tick >= ticks) break;
    micros += Wide(change.tick - at) * tempo / division_;
    at = change.tick;
    tempo = change.microsPerQuarter;
  }
  micros += Wide(ticks - at) * tempo / division_;
  return static_cast<long long>(std::min<Wide>(micros / 1000, LLONG_MAX));
}

// Spends the target time segment by segment, with the same rounding per segment as TicksToMs. In
// the example there, 1250 ms uses up 1000000 microseconds to reach tick 960, and the other 250000
// add 480 ticks, giving 1440.
long long CMidiTiming::MsToTicks(long long ms) const {
  if (division_ < 0) return static_cast<long long>(Wide(ms) * SecondsDivisor() / 1000);
  Wide target = Wide(ms) * 1000, micros = 0;
  long long at = 0, tempo = kDefaultMicrosPerQuarter;
  for (const TempoChange& change : tempos_) {
    Wide segment = Wide(change.tick - at) * tempo / division_;
    if (micros + segment > target) break;
    micros += segment;
    at = change.tick;
    tempo = change.microsPerQuarter;
  }
  // A file can set a tempo of 0, which cannot be divided by; the result then stays at the tick of
  // that change.
  Wide ticks = at + (tempo > 0 ? (target - micros) * division_ / tempo : 0);
  return static_cast<long long>(std::min<Wide>(ticks, LLONG_MAX));
}
