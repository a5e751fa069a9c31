// The sound ring: cursors, locking, volume and lost-buffer recovery.
#include <gtest/gtest.h>

#include <numeric>

#include "avi_fixtures.h"
#include "kit/directsound/direct_sound.h"

namespace {

const WAVEFORMATEX kMono16 = MakePcmFormat(1, 22050, 16);

// A ring with no output open: the test itself plays the device's part.
struct HandDrivenRing : ::testing::Test {
  // 1000 bytes at 2 bytes a frame hold 500 frames. With no device behind the ring, the cursors
  // move when Take calls OnOutput, so positions can be checked to the byte.
  CDirectSoundBuffer ring{nullptr, kMono16, 1000};
  std::vector<std::uint8_t> Take(int bytes) {
    std::vector<std::uint8_t> out(bytes);
    ring.OnOutput(out.data(), bytes);
    return out;
  }
  // Frame n holds the value n modulo 256: the low byte is the counter, the high byte is 0. Byte 2
  // of the ring is therefore 1. A failed ASSERT here leaves this helper, not the test that called
  // it.
  void FillWithCounter() {
    void* region = nullptr;
    unsigned length = 0;
    ASSERT_EQ(DS_OK, ring.Lock(0, 1000, &region, &length));
    auto* bytes = static_cast<std::uint8_t*>(region);
    for (unsigned i = 0; i < length; i += 2) bytes[i] = static_cast<std::uint8_t>(i / 2), bytes[i + 1] = 0;
    ASSERT_EQ(DS_OK, ring.Unlock(region, length));
  }
};

TEST_F(HandDrivenRing, PlayCursorMarksThePeriodSoundingAndWriteCursorItsEnd) {
  FillWithCounter();
  // Started at 1 so that the zeros expected below must have been written by the call.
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
  // The period asked for here starts at 200, so that is where the play cursor goes, while the
  // write cursor has already passed the end of the ring.
  Take(900);  // wraps: 200 + 900 = 1100 -> 100
  ring.GetCurrentPosition(&play, &write);
  EXPECT_EQ(200u, play);
  EXPECT_EQ(100u, write);

  ring.Stop();
  auto silent = Take(100);
  EXPECT_EQ(std::vector<std::uint8_t>(100, 0), silent);
  ring.GetCurrentPosition(&play, &write);
  EXPECT_EQ(100u, write);
}

TEST_F(HandDrivenRing, OneShotPlayStopsAtTheEnd) {
  FillWithCounter();
  ring.Play(0, 0, 0);
  // 200 bytes more than the ring holds: the ring's 1000 come first, then zeros, and a later
  // request gets zeros too instead of a second round.
  auto out = Take(1200);
  EXPECT_EQ(0u, out[1100]);
  EXPECT_EQ(std::vector<std::uint8_t>(200, 0), std::vector<std::uint8_t>(out.begin() + 1000, out.end()));
  auto after = Take(100);
  EXPECT_EQ(std::vector<std::uint8_t>(100, 0), after);
}

TEST_F(HandDrivenRing, LockNeverWrapsAndSetCurrentPositionMovesBothCursors) {
  void* region = nullptr;
  unsigned length = 0;
  // 900 + 300 runs past 1000, so the lock is cut to the 100 bytes left. An offset of 1000 leaves
  // nothing to lock and is refused.
  ASSERT_EQ(DS_OK, ring.Lock(900, 300, &region, &length));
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

  struct Case {
    int volume;
    int expected;
  };
  // The factor is 10^(volume / 2000): -600 gives 0.501 and turns 10000 into 5012, -2000 gives 0.1
  // and 1000. At -10000 what is left is below one step, so silence is expected.
  for (Case c : {Case{0, 10000}, Case{-600, 5012}, Case{-2000, 1000}, Case{-10000, 0}}) {
    ASSERT_EQ(DS_OK, ring.SetVolume(c.volume));
    int read = 1;
    ring.GetVolume(&read);
    EXPECT_EQ(c.volume, read);
    auto out = Take(4);
    EXPECT_NEAR(c.expected, static_cast<std::int16_t>(out[0] | out[1] << 8), 1) << c.volume;
  }
  // Above 0 would be a gain, and the ring takes attenuation alone.
  EXPECT_EQ(DSERR_INVALIDCALL, ring.SetVolume(100));
}

TEST(DirectSound, RingOnTheDeviceMovesItsCursorsInRealTime) {
  CDirectSound device;
  DSBUFFERDESC desc;
  // One second of sound, so 300 ms of playing is far from bringing the write cursor round to 0
  // again.
  desc.dwBufferBytes = 22050 * 2;
  desc.lpwfxFormat = &kMono16;
  std::unique_ptr<CDirectSoundBuffer> ring;
  ASSERT_EQ(DS_OK, device.CreateSoundBuffer(desc, ring));
  EXPECT_STREQ("dummy", device.DriverName());
  ring->Play(0, 0, DSBPLAY_LOOPING);
  avi_test::SleepMs(300);
  unsigned play = 0, write = 0;
  ring->GetCurrentPosition(&play, &write);
  EXPECT_GT(write, 0u);
  EXPECT_NE(play, write);  // the write cursor runs ahead of the play cursor
  ring->Stop();
}

TEST(DirectSound, FallsBackToTheDummyDriverWhenNoneOpens) {
  // SDL picks its driver from this variable when audio starts up, so it is set before the device
  // is made and changed again after the inner block has destroyed it.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    CDirectSound device;
    DSBUFFERDESC desc;
    desc.dwBufferBytes = 4096;
    desc.lpwfxFormat = &kMono16;
    std::unique_ptr<CDirectSoundBuffer> ring;
    EXPECT_EQ(DS_OK, device.CreateSoundBuffer(desc, ring));
    EXPECT_STREQ("dummy", device.DriverName());
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(DirectSound, RejectsFormatsItCannotPlay) {
  CDirectSound device;
  WAVEFORMATEX compressed = kMono16;
  compressed.wFormatTag = 0x55;
  DSBUFFERDESC desc;
  desc.dwBufferBytes = 4096;
  std::unique_ptr<CDirectSoundBuffer> ring;
  // No format has been set at this point; the next two calls try a compressed one and a size of 0.
  EXPECT_EQ(DSERR_INVALIDCALL, device.CreateSoundBuffer(desc, ring));
  desc.lpwfxFormat = &compressed;
  EXPECT_EQ(DSERR_INVALIDCALL, device.CreateSoundBuffer(desc, ring));
  desc.lpwfxFormat = &kMono16;
  desc.dwBufferBytes = 0;
  EXPECT_EQ(DSERR_INVALIDCALL, device.CreateSoundBuffer(desc, ring));
  EXPECT_EQ(nullptr, ring);
}

TEST(DirectSound, LostBufferIsRestoredWithItsBytesAndCursors) {
  CDirectSound device;
  DSBUFFERDESC desc;
  desc.dwBufferBytes = 8000;
  desc.lpwfxFormat = &kMono16;
  std::unique_ptr<CDirectSoundBuffer> ring;
  ASSERT_EQ(DS_OK, device.CreateSoundBuffer(desc, ring));
  void* region = nullptr;
  unsigned length = 0;
  ASSERT_EQ(DS_OK, ring->Lock(0, 8000, &region, &length));
  static_cast<std::uint8_t*>(region)[10] = 0x5A;
  ring->Unlock(region, length);
  ring->SetCurrentPosition(2000);

  ring->MarkLost();
  EXPECT_EQ(DSERR_BUFFERLOST, ring->Lock(0, 100, &region, &length));
  EXPECT_EQ(DSERR_BUFFERLOST, ring->Play(0, 0, DSBPLAY_LOOPING));
  // The output is recovered before the ring is restored; the ring then has to give back the marker
  // byte and the position set before the loss.
  EXPECT_EQ(DS_OK, device.Recover());
  EXPECT_EQ(DS_OK, ring->Restore());
  ASSERT_EQ(DS_OK, ring->Lock(0, 100, &region, &length));
  EXPECT_EQ(0x5A, static_cast<std::uint8_t*>(region)[10]);
  ring->Unlock(region, length);
  unsigned play = 0, write = 0;
  ring->GetCurrentPosition(&play, &write);
  EXPECT_EQ(2000u, play);
  EXPECT_EQ(DS_OK, ring->Play(0, 0, DSBPLAY_LOOPING));
}

}  // namespace
