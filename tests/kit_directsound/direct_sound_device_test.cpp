// The sound ring on the (dummy) output device: its cursors move in real
// time, the fallback driver, the formats refused, and lost-buffer recovery.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "kit/directsound/direct_sound.h"

namespace {

// One frame is 2 bytes, so a second of sound is 22050 * 2 = 44100 bytes.
const WAVEFORMATEX kMono16 = MakePcmFormat(1, 22050, 16);

// A ring of that many bytes of 16-bit mono.
DSBUFFERDESC Mono16Ring(unsigned bytes) {
  // The description only points at its format. kMono16 lives as long as the program, so the
  // pointer stays good after the return.
  DSBUFFERDESC desc;
  desc.dwBufferBytes = bytes;
  desc.lpwfxFormat = &kMono16;
  return desc;
}

TEST(DirectSound, RingOnTheDeviceMovesItsCursorsInRealTime) {
  CDirectSound device;
  // The ring holds one second. The 300 ms sleep below plays about 13230 of its 44100 bytes, so the
  // write cursor should be well past 0 and not yet wrapped round to it.
  const DSBUFFERDESC desc = Mono16Ring(22050 * 2);
  std::unique_ptr<CDirectSoundBuffer> ring;
  ASSERT_EQ(DS_OK, device.CreateSoundBuffer(desc, ring));
  EXPECT_STREQ("dummy", device.DriverName());
  ring->Play(0, 0, DSBPLAY_LOOPING);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  unsigned play = 0, write = 0;
  ring->GetCurrentPosition(&play, &write);
  EXPECT_GT(write, 0u);
  EXPECT_NE(play, write);  // the write cursor runs ahead of the play cursor
  ring->Stop();
}

TEST(DirectSound, FallsBackToTheDummyDriverWhenNoneOpens) {
  // Set before the device exists, so that its attempt to open a driver meets the bad name. The
  // inner block ends the device before the variable is set back for the tests that follow.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    CDirectSound device;
    const DSBUFFERDESC desc = Mono16Ring(4096);
    std::unique_ptr<CDirectSoundBuffer> ring;
    EXPECT_EQ(DS_OK, device.CreateSoundBuffer(desc, ring));
    EXPECT_STREQ("dummy", device.DriverName());
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(DirectSound, RejectsFormatsItCannotPlay) {
  CDirectSound device;
  WAVEFORMATEX compressed = kMono16;
  // Only the tag differs from the format that plays, so the tag alone must cause the refusal.
  compressed.wFormatTag = 0x55;
  DSBUFFERDESC desc;
  desc.dwBufferBytes = 4096;
  std::unique_ptr<CDirectSoundBuffer> ring;
  // No format has been set in the description yet.
  EXPECT_EQ(DSERR_INVALIDCALL, device.CreateSoundBuffer(desc, ring));
  desc.lpwfxFormat = &compressed;
  EXPECT_EQ(DSERR_INVALIDCALL, device.CreateSoundBuffer(desc, ring));
  desc.lpwfxFormat = &kMono16;
  desc.dwBufferBytes = 0;
  EXPECT_EQ(DSERR_INVALIDCALL, device.CreateSoundBuffer(desc, ring));
  // None of the three refusals may leave a half-made ring behind.
  EXPECT_EQ(nullptr, ring);
}

TEST(DirectSound, LostBufferIsRestoredWithItsBytesAndCursors) {
  CDirectSound device;
  const DSBUFFERDESC desc = Mono16Ring(8000);
  std::unique_ptr<CDirectSoundBuffer> ring;
  ASSERT_EQ(DS_OK, device.CreateSoundBuffer(desc, ring));
  void* region = nullptr;
  unsigned length = 0;
  ASSERT_EQ(DS_OK, ring->Lock(0, 8000, &region, &length));
  // A single marked byte, looked for again after the loss to show that the content came back.
  static_cast<std::uint8_t*>(region)[10] = 0x5A;
  ring->Unlock(region, length);
  ring->SetCurrentPosition(2000);

  ring->MarkLost();
  EXPECT_EQ(DSERR_BUFFERLOST, ring->Lock(0, 100, &region, &length));
  EXPECT_EQ(DSERR_BUFFERLOST, ring->Play(0, 0, DSBPLAY_LOOPING));
  // The device is recovered first and the ring restored after it; until then both Lock and Play
  // report the loss.
  EXPECT_EQ(DS_OK, device.Recover());
  EXPECT_EQ(DS_OK, ring->Restore());
  ASSERT_EQ(DS_OK, ring->Lock(0, 100, &region, &length));
  EXPECT_EQ(0x5A, static_cast<std::uint8_t*>(region)[10]);
  ring->Unlock(region, length);
  unsigned play = 0, write = 0;
  ring->GetCurrentPosition(&play, &write);
  // The cursor set before the loss survives it, so playing can go on from the same place.
  EXPECT_EQ(2000u, play);
  EXPECT_EQ(DS_OK, ring->Play(0, 0, DSBPLAY_LOOPING));
}

}  // namespace
