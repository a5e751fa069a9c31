// The equalizer's dialog drives the model and shows what it holds.
#include "ui/equalizer_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "kit/sound/equalizer.h"

namespace {

// One dialog goes through all the steps, each starting from the state the last one left, so their
// order matters.
TEST(EqualizerDialog, SlidersPresetsAndTheUsersOwn) {
  CEqualizer equalizer;
  int told = 0;
  // Set before the dialog is built, so a notification sent while it is being built would count as
  // well.
  equalizer.SetListener([&](const CEqualizer&) { ++told; });
  CEqualizerDialog dialog(nullptr, equalizer);
  EXPECT_EQ(dialog.GetBandSlider(0)->maximum(), 12 * CEqualizerDialog::kStepsPerDb);

  dialog.GetOnBox()->setChecked(true);
  // With two steps to a dB this is -18 + 1 = -17, and -17 / 2 = -8.5, which a double holds
  // exactly.
  dialog.GetBandSlider(4)->setValue(-9 * CEqualizerDialog::kStepsPerDb + 1);  // -8.5 dB
  dialog.GetPreampSlider()->setValue(3 * CEqualizerDialog::kStepsPerDb);
  EXPECT_TRUE(equalizer.GetSettings().enabled);
  EXPECT_EQ(equalizer.GetSettings().bandsDb[4], -8.5);
  EXPECT_EQ(equalizer.GetSettings().preampDb, 3);
  EXPECT_EQ(told, 3);

  QComboBox* presets = dialog.GetPresetBox();
  const int rock = presets->findText("Rock");
  presets->setCurrentIndex(rock);
  // Changing the index from code does not send activated, so the user's pick is imitated.
  emit presets->activated(rock);
  // Row 1 of the built-in presets has to be "Rock"; the 2 is the steps per dB.
  EXPECT_EQ(dialog.GetBandSlider(0)->value(), static_cast<int>(CEqualizer::BuiltInPresets()[1].bandsDb[0] * 2));
  EXPECT_FALSE(dialog.GetDeleteButton()->isEnabled());  // built in

  EXPECT_FALSE(dialog.GetSaveButton()->isEnabled());
  dialog.GetNameEdit()->setText("Flat");  // a built-in name
  EXPECT_FALSE(dialog.GetSaveButton()->isEnabled());
  dialog.GetNameEdit()->setText("My rock");
  // A disabled button ignores click(), so the steps below would mean nothing.
  ASSERT_TRUE(dialog.GetSaveButton()->isEnabled());
  dialog.GetSaveButton()->click();
  EXPECT_EQ(presets->currentText(), "My rock");
  EXPECT_EQ(equalizer.GetUserPresets().size(), 1u);
  EXPECT_TRUE(dialog.GetDeleteButton()->isEnabled());
  dialog.GetDeleteButton()->click();
  EXPECT_TRUE(equalizer.GetUserPresets().empty());
  EXPECT_EQ(presets->findText("My rock"), -1);
}

}  // namespace
