// The sound ring driven by hand, no device open: cursors, locking and
// volume.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "kit/directsound/direct_sound.h"

namespace {

const WAVEFORMATEX kMono16 = MakePcmFormat(1, 22050, 16);

// A ring with no output open: the test itself plays the device's part.
struct HandDrivenRing : ::testing::Test {
  // The ring has a null device and 1000 bytes, which is 500 frames of 2 bytes.
  CDirectSoundBuffer ring{nullptr, kMono16, 1000};
  // Calls OnOutput as an open device would when it wants its next period; this is what moves the
  // cursors.
  std::vector<std::uint8_t> Take(int bytes) {
    std::vector<std::uint8_t> out(bytes);
    ring.OnOutput(out.data(), bytes);
    return out;
  }
  void FillWithCounter() {
    void* region = nullptr;
    unsigned length = 0;
    ASSERT_EQ(DS_OK, ring.Lock(0, 1000, &region, &length));
    auto* bytes = static_cast<std::uint8_t*>(region);
    // Sample n holds n in its low byte and 0 in its high byte, so byte 2 of the ring is 1. The low
    // byte starts again from 0 after 255.
    for (unsigned i = 0; i < length; i += 2) bytes[i] = static_cast<std::uint8_t>(i / 2), bytes[i + 1] = 0;
    ASSERT_EQ(DS_OK, ring.Unlock(region, length));
  }
};

TEST_F(HandDrivenRing, PlayCursorMarksThePeriodSoundingAndWriteCursorItsEnd) {
  FillWithCounter();
  // Both start at 1, so the zeros expected below must have been written by GetCurrentPosition.
  unsigned play = 1, write = 1;
  Take(200);  // stopped: silence, cursors still
  ring.GetCurrentPosition(&play, &write);
  EXPECT_EQ(0u, play);
  EXPECT_EQ(0u, write);

  ring.Play(0, 0, DSBPLAY_LOOPING);
  auto first = Take(200);
  EXPECT_EQ(1, first[2]);  // the ring's own bytes
  ring.GetCurrentPosition(&play, &write);
  EXPECT_EQ(0u, play);
  EXPECT_EQ(200u, write);
  Take(900);  // wraps: 200 + 900 = 1100 -> 100
  ring.GetCurrentPosition(&play, &write);
  EXPECT_EQ(200u, play);
  EXPECT_EQ(100u, write);

  ring.Stop();
  auto silent = Take(100);
  EXPECT_EQ(std::vector<std::uint8_t>(100, 0), silent);
  ring.GetCurrentPosition(&play, &write);
  // The silence handed out after Stop does not advance the cursor, which stays at 100.
  EXPECT_EQ(100u, write);
}

TEST_F(HandDrivenRing, OneShotPlayStopsAtTheEnd) {
  FillWithCounter();
  ring.Play(0, 0, 0);
  // Asks for 200 bytes more than the ring holds: the first 1000 come from the ring, the rest must
  // be silence and not its beginning again.
  auto out = Take(1200);
  EXPECT_EQ(0u, out[1100]);
  EXPECT_EQ(std::vector<std::uint8_t>(200, 0), std::vector<std::uint8_t>(out.begin() + 1000, out.end()));
  auto after = Take(100);
  EXPECT_EQ(std::vector<std::uint8_t>(100, 0), after);
}

TEST_F(HandDrivenRing, LockNeverWrapsAndSetCurrentPositionMovesBothCursors) {
  void* region = nullptr;
  unsigned length = 0;
  ASSERT_EQ(DS_OK, ring.Lock(900, 300, &region, &length));
  // From offset 900 only 100 bytes remain before the end, so the lock is shortened instead of
  // going on at 0. A lock starting at the very end, 1000, is refused.
  EXPECT_EQ(100u, length);
  ring.Unlock(region, length);
  EXPECT_EQ(DSERR_INVALIDCALL, ring.Lock(1000, 10, &region, &length));

  ring.SetCurrentPosition(401);  // whole frames only
  unsigned play = 0, write = 0;
  ring.GetCurrentPosition(&play, &write);
  EXPECT_EQ(400u, play);
  EXPECT_EQ(400u, write);
}

TEST_F(HandDrivenRing, VolumeIsAttenuationInHundredthsOfADecibel) {
  void* region = nullptr;
  unsigned length = 0;
  ring.Lock(0, 1000, &region, &length);
  auto* samples = static_cast<std::int16_t*>(region);
  std::fill(samples, samples + length / 2, std::int16_t{10000});
  ring.Unlock(region, length);
  ring.Play(0, 0, DSBPLAY_LOOPING);

  // The factor is 10^(volume / 2000): -600 gives 0.501 and so 5012, -2000 gives 0.1 and so 1000,
  // and -10000 leaves 0.1 of a step, which becomes 0.
  struct Case {
    int volume;
    int expected;
  };
  for (Case c : {Case{0, 10000}, Case{-600, 5012}, Case{-2000, 1000}, Case{-10000, 0}}) {
    ASSERT_EQ(DS_OK, ring.SetVolume(c.volume));
    int read = 1;
    ring.GetVolume(&read);
    EXPECT_EQ(c.volume, read);
    // All samples are equal, so it does not matter how far the earlier cases have moved the
    // cursor.
    auto out = Take(4);
    EXPECT_NEAR(c.expected, static_cast<std::int16_t>(out[0] | out[1] << 8), 1) << c.volume;
  }
  // A value above 0 would amplify, and the scale only attenuates.
  EXPECT_EQ(DSERR_INVALIDCALL, ring.SetVolume(100));
}

}  // namespace
