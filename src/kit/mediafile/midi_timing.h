// The time line of a standard MIDI file, read and checked by the kit before
// any synthesizer sees the file: its tempo map, so ticks convert to
// milliseconds and back, and its end, the latest end-of-track event (a
// track without one ends at its last event). A RIFF MIDI file ("RMID") is
// read through to the standard file inside.
//
// Parse rejects a file whose chunks do not fit the file or whose tracks
// break off inside an event. CheckedFile is what a synthesizer may then
// be given: the header and exactly the tracks that were read, each closed
// by an end-of-track event, nothing else. Pure C++.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMidiTiming {
 public:
  static constexpr std::size_t kMaxFileBytes = 64 << 20;

  bool Parse(const std::vector<std::uint8_t>& bytes);
  bool ParseFile(const std::string& path);

  long long GetLastTick() const { return lastTick_; }
  int GetLengthMs() const;  // at most INT32_MAX
  long long TicksToMs(long long ticks) const;
  long long MsToTicks(long long ms) const;
  const std::vector<std::uint8_t>& CheckedFile() const { return checked_; }

 private:
  struct TempoChange {
    long long tick;
    long long microsPerQuarter;
  };
  bool ParseChunks(const std::uint8_t* p, const std::uint8_t* end);
  bool ParseTrack(const std::uint8_t* p, const std::uint8_t* end);
  long long SecondsDivisor() const;  // ticks a second of an SMPTE division

  int division_ = 0;  // ticks per quarter note; negative: SMPTE
  std::vector<TempoChange> tempos_;
  long long lastTick_ = 0;
  std::vector<std::uint8_t> checked_;
};
