// The time line of a standard MIDI file: its tempo map, so ticks convert
// to milliseconds and back, and the time of its last event (the length).
// Pure C++; rejects anything that is not a well-formed file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMidiTiming {
 public:
  bool Parse(const std::vector<std::uint8_t>& bytes);
  bool ParseFile(const std::string& path);

  long long GetLastTick() const { return lastTick_; }
  int GetLengthMs() const { return static_cast<int>(TicksToMs(lastTick_)); }
  long long TicksToMs(long long ticks) const;
  long long MsToTicks(long long ms) const;

 private:
  struct TempoChange {
    long long tick;
    long long microsPerQuarter;
  };
  bool ParseTrack(const std::uint8_t* p, const std::uint8_t* end);

  int division_ = 0;  // ticks per quarter note; negative: SMPTE
  std::vector<TempoChange> tempos_;
  long long lastTick_ = 0;
};
