// The equalizer's model: gains kept in range, presets applied, the user's
// own saved, replaced and deleted by name, and each change told.
#include "kit/sound/equalizer.h"

#include <gtest/gtest.h>

namespace {

TEST(EqualizerModel, GainsStayInRangeAndEachChangeIsTold) {
  CEqualizer equalizer;
  int told = 0;
  equalizer.SetListener([&](const CEqualizer&) { ++told; });
  equalizer.SetBand(0, 20);
  equalizer.SetBand(9, -30);
  equalizer.SetBand(10, 5);  // no such band
  equalizer.SetBand(-1, 5);
  equalizer.SetPreamp(-13);
  equalizer.SetEnabled(true);
  const EqualizerSettings& s = equalizer.GetSettings();
  EXPECT_EQ(s.bandsDb[0], 12);
  EXPECT_EQ(s.bandsDb[9], -12);
  EXPECT_EQ(s.preampDb, -12);
  EXPECT_TRUE(s.enabled);
  // Bands 0 and 9, the preamp and the switch make four. Bands 10 and -1 do not exist, so those
  // calls change nothing and tell nobody.
  EXPECT_EQ(told, 4);
}

TEST(EqualizerModel, PresetsBuiltInAndTheUsersOwn) {
  CEqualizer equalizer;
  // Set explicitly, so the check after the preset does not rest on the default.
  equalizer.SetEnabled(false);
  ASSERT_TRUE(equalizer.ApplyPreset("Rock"));
  EXPECT_EQ(equalizer.GetSettings().bandsDb, CEqualizer::BuiltInPresets()[1].bandsDb);
  EXPECT_FALSE(equalizer.GetSettings().enabled);  // a preset leaves on and off alone
  EXPECT_FALSE(equalizer.ApplyPreset("No such"));

  equalizer.SetBand(4, 7);
  // Spaces around the name are trimmed, so the second save below finds the same entry: one preset
  // remains, its band 4 at -3 instead of 7.
  EXPECT_TRUE(equalizer.SavePreset("  Late night "));
  equalizer.SetBand(4, -3);
  EXPECT_TRUE(equalizer.SavePreset("Late night"));  // replaces it
  ASSERT_EQ(equalizer.GetUserPresets().size(), 1u);
  EXPECT_EQ(equalizer.GetUserPresets()[0].bandsDb[4], -3);
  EXPECT_EQ(equalizer.PresetNames().back(), "Late night");
  // Another preset comes between, so that the -3 read below is the saved one's and not left over
  // from SetBand.
  equalizer.ApplyPreset("Flat");
  ASSERT_TRUE(equalizer.ApplyPreset("Late night"));
  EXPECT_EQ(equalizer.GetSettings().bandsDb[4], -3);

  // Refused are names blank after trimming, a built-in preset's name, names with an equals sign,
  // brackets or a tab, and one of 65 characters.
  const std::string unusable[] = {"", "   ", "Flat", "a=b", "[x]", "tab\there", std::string(65, 'x')};
  for (const std::string& name : unusable) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(equalizer.SavePreset(name));
  }
  EXPECT_FALSE(equalizer.DeletePreset("Rock"));  // built in
  EXPECT_TRUE(equalizer.DeletePreset("Late night"));
  EXPECT_TRUE(equalizer.GetUserPresets().empty());
}

// A file's preset is the user's of its name, applied only while automatic.
TEST(EqualizerModel, AutomaticAppliesTheUsersPresetNamedAfterTheFile) {
  EXPECT_EQ(CEqualizer::PresetNameOf("/music/Night Owl.flac"), "Night Owl");
  EXPECT_EQ(CEqualizer::PresetNameOf("no-extension"), "no-extension");
  // A leading dot starts no extension, and the dot in the folder a.b does not count.
  EXPECT_EQ(CEqualizer::PresetNameOf("/a.b/.hidden"), ".hidden");
  CEqualizer equalizer;
  equalizer.SetBand(3, 6);
  ASSERT_TRUE(equalizer.SavePreset("Night Owl"));
  // Back to 0, so that a 6 seen later can only come from the preset.
  equalizer.SetBand(3, 0);
  EXPECT_FALSE(equalizer.ApplyPresetOf("/music/Night Owl.flac"));  // not automatic
  equalizer.SetAutomatic(true);
  EXPECT_FALSE(equalizer.ApplyPresetOf("/music/Rock.mp3"));  // a built-in preset's name is not the file's
  EXPECT_EQ(equalizer.GetSettings().bandsDb[3], 0);
  EXPECT_TRUE(equalizer.ApplyPresetOf("/music/Night Owl.flac"));
  EXPECT_EQ(equalizer.GetSettings().bandsDb[3], 6);
}

TEST(EqualizerModel, LoadBringsValuesIntoRangeAndDropsUnusableNames) {
  CEqualizer equalizer;
  int told = 0;
  equalizer.SetListener([&](const CEqualizer&) { ++told; });
  // The preamp's 40 becomes 12, band 0's -99 becomes -12, and 3 stays. The preset's own 50 is cut
  // to 12 as well. Of the three names only Mine is kept: Flat is built in and bad=name holds an
  // equals sign.
  equalizer.Load({true, 40, {-99, 3}, false}, {{"Mine", 1, {50}}, {"Flat", 0, {}}, {"bad=name", 0, {}}});
  EXPECT_EQ(equalizer.GetSettings().preampDb, 12);
  EXPECT_EQ(equalizer.GetSettings().bandsDb[0], -12);
  EXPECT_EQ(equalizer.GetSettings().bandsDb[1], 3);
  ASSERT_EQ(equalizer.GetUserPresets().size(), 1u);
  EXPECT_EQ(equalizer.GetUserPresets()[0].bandsDb[0], 12);
  // Unlike the setters, Load does not call the listener, though one was set beforehand.
  EXPECT_EQ(told, 0);
}

}  // namespace
