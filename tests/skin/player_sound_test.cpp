// The sound for every file as the player keeps it: the equalizer's model
// and the other choices reach the media at once and the next start.
#include "media/media.h"
#include "player_fixture.h"

namespace {

class PlayerSoundTest : public PlayerTest {};

TEST_F(PlayerSoundTest, ChoicesReachTheMediaAndTheNextStart) {
  ASSERT_TRUE(Start());
  CEqualizer& equalizer = player->Sound().GetEqualizer();
  equalizer.SetEnabled(true);
  equalizer.SetBand(2, 6);
  ASSERT_TRUE(equalizer.SavePreset("Mine"));
  SoundOptions options = player->Sound().GetOptions();
  options.replayGain = {ReplayGainMode::kAlbum, -4};
  options.output = "speakers";
  player->Sound().SetOptions(options);
  EXPECT_EQ(player->Transport().GetMedia()->GetSoundOptions(), options);
  EXPECT_TRUE(options.equalizer.enabled);
  EXPECT_EQ(options.equalizer.bandsDb[2], 6);

  player.reset();  // saves the settings
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->Sound().GetOptions(), options);
  EXPECT_EQ(player->Transport().GetMedia()->GetSoundOptions(), options);
  EXPECT_EQ(player->Sound().GetEqualizer().GetSettings(), options.equalizer);
  EXPECT_EQ(player->Sound().GetEqualizer().PresetNames().back(), "Mine");
}

// Automatic: a file that opens takes the user's preset of its name.
TEST_F(PlayerSoundTest, AutomaticGivesAFileItsOwnPreset) {
  ASSERT_TRUE(Start());
  CEqualizer& equalizer = player->Sound().GetEqualizer();
  equalizer.SetBand(5, -7);
  ASSERT_TRUE(equalizer.SavePreset("song"));
  equalizer.SetBand(5, 0);
  equalizer.SetAutomatic(true);
  ASSERT_EQ(player->Open("other.wav"), 0);
  EXPECT_EQ(equalizer.GetSettings().bandsDb[5], 0);
  ASSERT_EQ(player->Open("song.wav"), 0);
  EXPECT_EQ(equalizer.GetSettings().bandsDb[5], -7);
  EXPECT_EQ(player->Transport().GetMedia()->GetSoundOptions().equalizer.bandsDb[5], -7);
}

}  // namespace
