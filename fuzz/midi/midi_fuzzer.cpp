// Fuzzes the kit's MIDI chunk reader, the only reader that sees a MIDI
// file before FluidSynth does. Whatever it accepts, the file it hands on
// (CheckedFile) must read again to the same time line and be its own
// checked file, and the tick and millisecond conversions must stay in
// step. Out-of-bounds reads and overflows are the sanitizers' findings.
#include <cstdint>
#include <vector>

#include "kit/mediafile/midi_timing.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  CMidiTiming timing;
  if (!timing.Parse(bytes)) {
    FUZZ_CHECK(timing.CheckedFile().empty() && timing.GetLastTick() == 0);
    return 0;
  }
  const std::vector<std::uint8_t>& checked = timing.CheckedFile();
  CMidiTiming again;
  FUZZ_CHECK(again.Parse(checked));
  FUZZ_CHECK(again.GetLastTick() == timing.GetLastTick());
  FUZZ_CHECK(again.GetLengthMs() == timing.GetLengthMs());
  FUZZ_CHECK(again.CheckedFile() == checked);

  const int length = timing.GetLengthMs();
  FUZZ_CHECK(length >= 0);
  for (long long ms : {0LL, static_cast<long long>(length) / 3, static_cast<long long>(length)}) {
    const long long ticks = timing.MsToTicks(ms);
    FUZZ_CHECK(ticks >= 0);
    FUZZ_CHECK(timing.TicksToMs(ticks) <= ms);  // a seek never lands after the time asked for
  }
  return 0;
}
