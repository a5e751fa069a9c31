// Dragging the fixture's sliders: values, locks, seeks and the volume.
#include "player_fixture.h"
#include "skin/volume_mapping.h"

namespace {

using namespace fixture;

// Moves the mouse over the volume and play sliders one frame at a time and checks the slider's
// value, the media's volume, the recorded seeks and the thumb's pixels. The last tests check the
// two conversions between slider value and volume without a player. On both sliders 30 pixels span
// the range: 15 pixels in gives 500 of 1000, 10 pixels in gives 10000 of 30000. Volume follows the
// mouse during the drag, while the play position changes only at the release.
class SliderTest : public PlayerTest {
 protected:
  int Seeks() const {
    int seeks = 0;
    // rfind from 0 matches only at the start of a call. Calls pile up from the start of the test,
    // so compare with an earlier count.
    for (const std::string& call : media.state->calls) seeks += call.rfind("Seek", 0) == 0;
    return seeks;
  }
  CGUISlider& PlaySlider() { return *player->Skin().GetSliders()[0]; }
  CGUISlider& VolumeSlider() { return *player->Skin().GetSliders()[1]; }
};

TEST_F(SliderTest, DraggingTheVolumeSetsTheVolumeEveryFrameClampedOutside) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(player->Open("a.wav"), 0);
  const int y = kVolumeY + 1;
  Frame(kVolumeX + 15, y);
  Frame(kVolumeX + 15, y, true);  // a press anywhere on the track starts a drag
  EXPECT_TRUE(VolumeSlider().dragging);
  EXPECT_EQ(VolumeSlider().value, 1000u);  // unchanged in the first frame
  Frame(kVolumeX + 15, y, true);
  EXPECT_EQ(VolumeSlider().value, 500u);
  EXPECT_EQ(player->Transport().GetMedia()->GetVolume(), SliderToVolume(500));
  // Outside the track on both axes: the drag goes on and x is clamped to the low end.
  Frame(kVolumeX - 50, y + 20, true);
  EXPECT_EQ(VolumeSlider().value, 0u);
  EXPECT_EQ(player->Transport().GetMedia()->GetVolume(), -9999);
  Frame(kVolumeX + 200, y, true);
  EXPECT_EQ(VolumeSlider().value, 1000u);
  Frame(kVolumeX + 200, y);
  EXPECT_FALSE(VolumeSlider().dragging);
  EXPECT_EQ(player->Transport().GetMedia()->GetVolume(), -1);  // loudest is -1, not 0
}

TEST_F(SliderTest, ThePlaySliderIsLockedUntilPlayAndSeeksOnceAtTheRelease) {
  ASSERT_TRUE(Start());
  const int y = kPlaySliderY + 1;
  Frame(kPlaySliderX + 10, y);
  Frame(kPlaySliderX + 10, y, true);
  EXPECT_FALSE(PlaySlider().dragging);  // locked
  // Frame() reports the button only when it changes, so without this release the press after
  // OpenAndPlay would not count as a new one.
  Frame(kPlaySliderX + 10, y);
  OpenAndPlay(30000);
  const int seeksBefore = Seeks();
  Frame(kPlaySliderX + 10, y, true);
  Frame(kPlaySliderX + 20, y, true);
  Frame(kPlaySliderX + 25, y, true);
  EXPECT_EQ(Seeks(), seeksBefore);  // nothing while dragging
  EXPECT_EQ(media.state->position, 0);
  // The release is 15 pixels back from the last drag frame, so a seek to that older place would
  // give 25000.
  Frame(kPlaySliderX + 10, y);
  EXPECT_EQ(Seeks(), seeksBefore + 1);
  EXPECT_EQ(media.state->position, 10000);  // where the mouse was at the release
}

TEST_F(SliderTest, ADragInProgressGoesOnWhenTheSliderIsLocked) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(player->Open("a.wav"), 0);
  Frame(kVolumeX + 5, kVolumeY + 1);
  Frame(kVolumeX + 5, kVolumeY + 1, true);
  // Muting locks the volume slider, but the lock only keeps a new drag from starting.
  player->SetMute(true);
  Frame(kVolumeX + 6, kVolumeY + 1, true);
  EXPECT_TRUE(VolumeSlider().dragging);
  Frame(kVolumeX + 6, kVolumeY + 1);
  EXPECT_FALSE(VolumeSlider().dragging);
  Frame(kVolumeX + 6, kVolumeY + 1, true);  // locked now: no new drag
  EXPECT_FALSE(VolumeSlider().dragging);
}

TEST_F(SliderTest, WhileMutedTheThumbIsHiddenAndUnmutingShowsItAtTheVolume) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(player->Open("a.wav"), 0);
  // Set on the media and not by a drag, so the thumb has to be placed from the volume.
  player->Transport().GetMedia()->SetVolume(SliderToVolume(500));
  player->SetMute(true);
  Frame();
  EXPECT_EQ(Pixel(kVolumeX + 28 + 1, kVolumeY + 2), kTrack);  // no thumb at the end
  player->SetMute(false);
  Frame();
  EXPECT_EQ(VolumeSlider().value, 501u);  // -99 maps back a little above 500
  EXPECT_EQ(Pixel(kVolumeX + 13 + 1, kVolumeY + 2), kThumb[0]);
}

struct VolumeCase {
  unsigned int slider;
  int volume;
};

class VolumeMapping : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeMapping, SliderToVolume) { EXPECT_EQ(SliderToVolume(GetParam().slider), GetParam().volume); }

// The values lie close to -10^(4 - slider / 250): 100 gives 10^3.6, about 3981, and 900 gives
// 10^0.4, about 2.5, cut to 2.
INSTANTIATE_TEST_SUITE_P(Skin, VolumeMapping,
                         ::testing::Values(VolumeCase{1000, -1}, VolumeCase{0, -9999}, VolumeCase{500, -99},
                                           VolumeCase{900, -2}, VolumeCase{100, -3981}));

TEST(VolumeToSlider, MapsBackWithTheLogarithmAndClampsToMax) {
  VolumeToSlider map;
  EXPECT_EQ(map.Map(0, 1000), 1000u);
  EXPECT_EQ(map.Map(-1, 1000), 1000u);
  EXPECT_EQ(map.Map(-100, 1000), 499u);
  EXPECT_EQ(map.Map(-9999, 1000), 0u);
  EXPECT_EQ(map.Map(-10000, 1000), 0u);
  EXPECT_EQ(map.Map(0, 300), 300u);
}

}  // namespace
