// The skin's controls as assistive technology and the keyboard see them:
// what is listed, in which order and where, their states, what pressing
// and setting them does, and the focus ring the frame draws.
#include <cstring>

#include "kit/accessible/control_keys.h"
#include "kit/window/commands.h"
#include "kit/window/keys.h"
#include "player_fixture.h"
#include "skin/volume_mapping.h"

namespace {

using namespace fixture;

// A copy of what a control reports, held by value so that whole lists can be compared with one ==.
struct Listed {
  std::string name;
  ControlRole role;
  RECT rect;
  bool operator==(const Listed&) const = default;
};

// GoogleTest prints values through this when a comparison fails. It stands in the same namespace
// as Listed so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Listed& l) {
  return out << l.name << " role " << static_cast<int>(l.role) << " (" << l.rect.left << "," << l.rect.top << ","
             << l.rect.right << "," << l.rect.bottom << ")";
}

class AccessTest : public PlayerTest {
 protected:
  CSkinAccess& Access() { return player->Skin().GetAccess(); }
  std::vector<Listed> List() {
    std::vector<Listed> listed;
    for (int i = 0; i < Access().GetCount(); ++i) {
      const IAccessibleControl& c = *Access().GetControl(i);
      listed.push_back({c.GetName(), c.GetRole(), c.GetRect()});
    }
    return listed;
  }
  // Matches the whole name against the list as it is now, so a label has to be asked for by the
  // text it currently shows. A miss marks the test as failed but does not stop it; the first
  // control is then returned because a reference has to refer to something, which takes a list
  // that is not empty.
  IAccessibleControl& Named(const std::string& name) {
    for (int i = 0; i < Access().GetCount(); ++i)
      if (Access().GetControl(i)->GetName() == name) return *Access().GetControl(i);
    ADD_FAILURE() << name << " is not listed";
    return *Access().GetControl(0);
  }
  // Returns -1 for a missing name without failing the test, so it can also check that something is
  // absent.
  int IndexOf(const std::string& name) {
    for (int i = 0; i < Access().GetCount(); ++i)
      if (Access().GetControl(i)->GetName() == name) return i;
    return -1;
  }
};

TEST_F(AccessTest, ListsTheSkinsPartsInReadingOrderAtTheirRectangles) {
  ASSERT_TRUE(Start());
  using R = ControlRole;
  const std::vector<Listed> expected = {
      {"Movie", R::kGraphic, {2, 2, 22, 14}},
      {"Play", R::kButton, {kPlayX, kButtonY, kPlayX + 8, kButtonY + 8}},
      {"Stop", R::kButton, {kStopX, kButtonY, kStopX + 8, kButtonY + 8}},
      {"Pause", R::kButton, {kPauseX, kButtonY, kPauseX + 8, kButtonY + 8}},
      {"Previous", R::kButton, {kPrevX, kRow2Y, kPrevX + 8, kRow2Y + 8}},
      {"Mute", R::kToggleButton, {kMuteX, kRow2Y, kMuteX + 8, kRow2Y + 8}},
      {"Open", R::kButton, {kOpenX, kRow2Y, kOpenX + 8, kRow2Y + 8}},
      {"Next", R::kButton, {kNextX, kRow2Y, kNextX + 8, kRow2Y + 8}},
      {"0:00 of 0:00", R::kLabel, {kPositionX, kDigitY, kSeparatorX + 4, kDigitY + 6}},
      // Sliders: the track widened by the box3 / box4 margins.
      {"Volume", R::kSlider, {kVolumeX - 1, kVolumeY - 2, kVolumeX + 30 + 3, kVolumeY + 4 + 4}},
      {"Position", R::kSlider, {kPlaySliderX - 1, kPlaySliderY - 2, kPlaySliderX + 30 + 3, kPlaySliderY + 4 + 4}},
      {"Exit", R::kButton, {kExitX, kExitY, kExitX + 8, kExitY + 8}},
  };
  // Comparing the vectors checks the order and the count of 12 along with each entry.
  EXPECT_EQ(List(), expected);
}

TEST_F(AccessTest, OnlyTheDefinedPartsAreListed) {
  std::string layout = Layout();
  // Each entry is a prefix, so it drops every line of that group, such as all the #playtime parts.
  for (const char* part : {"#btn_mute", "#playtime", "#volume_"}) {
    std::string kept;
    std::size_t start = 0;
    while (start < layout.size()) {
      // The + 2 takes the CR LF along with the line. The loop relies on each line of the layout
      // ending that way.
      const std::size_t end = layout.find("\r\n", start) + 2;
      if (layout.compare(start, std::strlen(part), part) != 0) kept += layout.substr(start, end - start);
      start = end;
    }
    // The next prefix filters what this one left, so all three groups are gone in the end.
    layout = kept;
  }
  // Has to be in place before Start(), which loads the skin.
  folder.Put("player/default/layout.txt", layout);
  ASSERT_TRUE(Start());
  std::vector<std::string> names;
  for (const Listed& l : List()) names.push_back(l.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Movie", "Play", "Stop", "Pause", "Previous", "Open", "Next", "Position", "Exit"}));
}

// A text control is a label that says what it shows after its name, and
// just its name while it shows nothing.
TEST_F(AccessTest, ATextSaysWhatItShows) {
  // The new lines are appended directly, so Layout() has to end with a line break.
  folder.Put("player/default/layout.txt", Layout() + "#title1 back.bmp, 0, 0, 40, 6, 2, 34\r\n" +
                                              "#title2 back.bmp, 0, 0, 31, 3, 0, 0\r\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Named("Title").GetRole(), ControlRole::kLabel);
  OpenAndPlay(200000);
  Frame();
  // The text is now part of the name, so the bare "Title" no longer matches. 200000 ms is shown as
  // 3:20.
  EXPECT_EQ(IndexOf("Title"), -1);
  EXPECT_EQ(Named("Title: song.wav (3:20)").GetRole(), ControlRole::kLabel);
}

TEST_F(AccessTest, StatesFollowTheTransportAndTheMute) {
  ASSERT_TRUE(Start());
  // Looks the control up on each call, so it sees the state of that moment.
  auto enabled = [this](const char* name) { return Named(name).IsEnabled(); };
  EXPECT_FALSE(enabled("Play"));
  EXPECT_FALSE(enabled("Stop"));
  EXPECT_FALSE(enabled("Position"));
  EXPECT_TRUE(enabled("Volume"));
  OpenAndPlay(10000);
  EXPECT_FALSE(enabled("Play"));
  EXPECT_TRUE(enabled("Stop"));
  EXPECT_TRUE(enabled("Pause"));
  EXPECT_TRUE(enabled("Position"));
  // The media length is in milliseconds and the slider's range in seconds: 10000 becomes 10.0.
  EXPECT_EQ(Named("Position").GetMaximum(), 10.0);
  EXPECT_FALSE(Named("Mute").IsChecked());
  player->SetMute(true);
  EXPECT_TRUE(Named("Mute").IsChecked());
  EXPECT_FALSE(enabled("Volume")) << "a muted volume slider is locked";
}

// Pressing sends what a click sends, while the button is enabled.
TEST_F(AccessTest, PressingAButtonSendsItsCommand) {
  ASSERT_TRUE(Start());
  Named("Play").Press();  // nothing opened: disabled
  ASSERT_EQ(player->Open("song.wav"), 0);
  // Six presses leave four commands: Pause adds none, and the second Exit adds no second kQuit.
  for (const char* name : {"Play", "Pause", "Mute", "Open", "Exit", "Exit"}) Named(name).Press();
  EXPECT_EQ(window->commands.sent,
            (std::vector<int>{command::kPlayOrResume, command::kMute, command::kOpen, command::kQuit}));
}

TEST_F(AccessTest, SettingASliderDoesWhatTheMouseDoes) {
  ASSERT_TRUE(Start());
  OpenAndPlay(200000);
  // The control works in percent and the slider in thousandths, so 50 becomes 500.
  Named("Volume").SetValue(50);
  EXPECT_EQ(player->Transport().GetMedia()->GetVolume(), SliderToVolume(500));
  // A value over 100 is held at the top of the range, 1000.
  Named("Volume").SetValue(150);
  EXPECT_EQ(player->Transport().GetMedia()->GetVolume(), SliderToVolume(1000));
  // Seconds again: 65.4 becomes a seek to 65400 ms, and the label below drops the fraction and
  // reads 1:05.
  Named("Position").SetValue(65.4);
  EXPECT_EQ(media.state->calls.back(), "Seek 65400");
  media.state->position = 65400;
  Frame();
  EXPECT_EQ(Named("1:05 of 3:20").GetRole(), ControlRole::kLabel);
  // 3725000 ms is 1 hour, 2 minutes and 5 seconds. From an hour on, the label has an hours field
  // and two-digit minutes.
  media.state->length = 3725000;
  media.state->position = 3600000;
  Frame();
  // Found by its place after Next, because its name is the thing under test.
  EXPECT_EQ(Access().GetControl(IndexOf("Next") + 1)->GetName(), "1:00:00 of 1:02:05");
  player->Stop();
  Named("Position").SetValue(10);
  EXPECT_NE(media.state->calls.back(), "Seek 10000") << "a locked slider is not set";
}

TEST_F(AccessTest, TheFocusedControlGetsADottedRingInTheFrame) {
  ASSERT_TRUE(Start());
  Frame();
  Frame();  // the buttons show the images their first frame chose
  // A copy, so the picture without the ring is still there after the next Frame().
  const CDIB32 plain = frame;
  ASSERT_TRUE(HandleControlKey(Access(), VK_TAB, 0));
  EXPECT_EQ(Access().GetFocus(), IndexOf("Mute")) << "Play, Stop, Pause and Previous are disabled";
  Frame();
  const RECT ring = Named("Mute").GetRect();
  int changed = 0;
  for (int y = 0; y < frame.GetHeight(); ++y) {
    for (int x = 0; x < frame.GetWidth(); ++x) {
      // The ring inverts colours, so none of its pixels can equal the plain one and be skipped
      // here.
      if (frame.GetPixel(x, y) == plain.GetPixel(x, y)) continue;
      ++changed;
      // Right and bottom lie just outside the rectangle, hence the - 1.
      const bool onBorder = x == ring.left || x == ring.right - 1 || y == ring.top || y == ring.bottom - 1;
      EXPECT_TRUE(PtInRect(ring, {x, y}) && onBorder) << x << "," << y;
      // The mask compares the three colour bytes and leaves the top byte out.
      EXPECT_EQ(frame.GetPixel(x, y) & 0xFFFFFF, ~plain.GetPixel(x, y) & 0xFFFFFF);
    }
  }
  // An 8x8 border has 4 * 8 - 4 = 28 pixels, and half of them are inverted.
  EXPECT_EQ(changed, 14) << "every other pixel of a 8x8 border";
  app.Window().SetForeground(false);
  Frame();
  EXPECT_EQ(frame.GetPixel(ring.left, ring.top), plain.GetPixel(ring.left, ring.top)) << "no ring when inactive";
}

TEST_F(AccessTest, ANewSkinOrAnotherDisplayModeTakesTheFocusAway) {
  ASSERT_TRUE(Start());
  HandleControlKey(Access(), VK_TAB, 0);
  ASSERT_GE(Access().GetFocus(), 0);
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_EQ(Access().GetFocus(), -1);
  // Focus is given again so that the change of mode has something to take away.
  HandleControlKey(Access(), VK_TAB, 0);
  player->SetMode(1);  // the desktop: the frame draws no controls
  // The list follows the mode once a frame has been drawn, so each SetMode is followed by a
  // Frame() before the count is checked.
  Frame();
  EXPECT_EQ(Access().GetCount(), 0);
  EXPECT_EQ(Access().GetFocus(), -1);
  player->SetMode(0);
  Frame();
  EXPECT_EQ(Access().GetCount(), 12);
}

}  // namespace
