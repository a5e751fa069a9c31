// Which of the listed outputs a stored choice names.
#include <gtest/gtest.h>

#include "kit/graph/audio_outputs.h"

namespace {

// A choice is matched by the output's first field, not by the name shown to the user:
// "pulsesink:usb" gives index 1, while "USB headset" is missing.
TEST(OutputChoice, TheChosenOneTheDefaultOrMissing) {
  const std::vector<AudioOutput> outputs = {{"pulsesink:speakers", "Speakers"}, {"pulsesink:usb", "USB headset"}};
  const struct {
    const char* chosen;
    int index;
    bool missing;
  } cases[] = {{"", -1, false}, {"pulsesink:usb", 1, false}, {"pulsesink:speakers", 0, false},
               {"pulsesink:bluetooth", -1, true}, {"USB headset", -1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    OutputChoice choice = ChooseAudioOutput(c.chosen, outputs);
    EXPECT_EQ(choice.index, c.index);
    EXPECT_EQ(choice.missing, c.missing);
  }
  // With no outputs listed, even the choice that was found above is missing.
  EXPECT_TRUE(ChooseAudioOutput("pulsesink:usb", {}).missing);
}

}  // namespace
