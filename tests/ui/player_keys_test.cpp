// The key map and the keys, the wheel and the media controls' options in
// the player window.
#include "ui/player_keys.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kit/window/commands.h"
#include "player_wnd_fixture.h"
#include "ui/transport.h"

namespace {

// Checks the way from a key press to a player command in two stages. The first asks the key map
// directly, with rows of a key, its modifier bits and the expected command, where 0 means that the
// key does nothing. The second sends key and wheel messages to the main window and reads the
// player's log, so the map, the menu's grayed items and the commands are tested together. State
// carries over within such a test: a later key acts on what the earlier ones left playing, muted
// or shown.
struct KeyCase {
  int key;
  LPARAM modifiers;
  int command;
};

TEST(PlayerKeys, EachKeyWithExactlyItsModifiers) {
  using namespace command;
  // Auto-repeat counts as a modifier, so a held Space gives 0 and does not flicker between play
  // and pause, while a held arrow key keeps seeking or changing the volume. An extra modifier
  // spoils the match: Ctrl+L opens the playlist, Ctrl+Shift+L gives 0.
  const KeyCase cases[] = {
      {VK_SPACE, 0, kPlayPause},
      {VK_SPACE, kKeyRepeat, 0},
      {VK_SPACE, kKeyShift, 0},
      {VK_LEFT, 0, kSeekBack},
      {VK_RIGHT, kKeyRepeat, kSeekForward},
      {VK_UP, 0, kVolumeUp},
      {VK_DOWN, kKeyRepeat, kVolumeDown},
      {'M', 0, kMute},
      {VK_ESCAPE, 0, kWindowMode},
      {'O', kKeyControl, kOpen},
      {'O', 0, 0},
      {'L', kKeyControl, kPlaylistWindow},
      {'L', kKeyControl | kKeyShift, 0},
      {VK_MEDIA_PLAY_PAUSE, 0, kPlayPause},
      {VK_PAUSE, 0, kPause},
      {VK_MEDIA_STOP, 0, kStop},
      {VK_MEDIA_NEXT_TRACK, 0, kNextEntry},
      {VK_MEDIA_PREV_TRACK, 0, kPreviousEntry},
      {VK_VOLUME_MUTE, 0, kMute},
      {VK_VOLUME_UP, kKeyRepeat, kVolumeUp},
      {VK_VOLUME_DOWN, 0, kVolumeDown},
      {VK_TAB, 0, 0},
      {VK_RETURN, 0, 0},
      {'Q', 0, 0},
  };
  for (const KeyCase& c : cases) {
    // The rows share one check, so a failure is told apart by the key and modifiers printed here.
    SCOPED_TRACE(std::to_string(c.key) + " " + std::to_string(c.modifiers));
    EXPECT_EQ(player_keys::CommandFor(c.key, c.modifiers), c.command);
  }
}

// The manual page lists every key --help lists.
TEST(PlayerKeys, TheManualPageNamesEveryKey) {
  // The variable must be set, since a std::string cannot be made from a null pointer.
  std::ifstream in(std::string(std::getenv("BRAMBLE_SOURCE_DIR")) + "/data/man/bramble.1");
  std::stringstream page;
  page << in.rdbuf();
  const std::string text = page.str();
  // Cuts out the text between the two headings, so a key named elsewhere in the page does not
  // count. KEYS must stand before FILES for the length to come out right.
  const std::string keys = text.substr(text.find(".SH KEYS"), text.find(".SH FILES") - text.find(".SH KEYS"));
  for (const player_keys::Binding& binding : player_keys::Bindings())
    EXPECT_NE(keys.find(binding.keyName), std::string::npos) << binding.keyName;
  EXPECT_NE(player_keys::Help().find("Ctrl+L"), std::string::npos);
}

class KeysTest : public PlayerWndTest {
 protected:
  // The modifier bits travel in the lParam, in the same form that CommandFor takes.
  void Key(int key, LPARAM modifiers = 0) { main_.SendMessage(WM_KEYDOWN, static_cast<WPARAM>(key), modifiers); }
  void Wheel(int notches) {
    // The wheel distance sits in the high word. Narrowing to 16 bits first keeps a negative
    // distance, as for -2 notches, from spreading its sign over the bits above.
    main_.SendMessage(WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<std::uint16_t>(notches * kWheelNotch)) << 16);
  }
};

TEST_F(KeysTest, KeysAndTheWheelGiveTheirCommands) {
  wnd_->GetPlaylist().AddToPlaylist("a.mp3");
  // Nothing is open yet, so Space starts the playlist's entry; the second Space below finds it
  // playing and pauses.
  Key(VK_SPACE);
  EXPECT_EQ(player_->TakeLog(), "Open:a.mp3 Stop Play");
  // Gives the seek some room: the right arrow then goes to 5000 of 10000.
  player_->playback.length = 10000;
  Key(VK_RIGHT);
  Key(VK_SPACE);
  Key('M');
  EXPECT_EQ(player_->TakeLog(), "Seek:5000 Pause Mute");
  // M has muted the sound, and turning the wheel lifts the mute before the volume is set. Two
  // notches arrive as one message and make one SetVolume call.
  Wheel(-2);
  EXPECT_EQ(player_->TakeLog(), "Unmute SetVolume:-2");
  EXPECT_DOUBLE_EQ(wnd_->GetTransport().GetVolumeLevel(), 0.9);
}

TEST_F(KeysTest, KeysOfGrayedMenuItemsDoNothing) {
  Key(VK_ESCAPE);  // the window already
  EXPECT_EQ(player_->TakeLog(), "");
  // The same key shows the list and hides it again, so the later press in full screen would show
  // it if it were not refused.
  Key('L', kKeyControl);
  EXPECT_TRUE(ListWindow().IsVisible());
  Key('L', kKeyControl);
  EXPECT_FALSE(ListWindow().IsVisible());
  // The full-screen submenu is grayed in a window without video, so the test first supplies some.
  player_->video = true;
  Command(command::kFullScreen640);
  // Drops the calls of the mode change, leaving just those of Escape for the check at the end.
  player_->TakeLog();
  Key('L', kKeyControl);  // no playlist in full screen
  EXPECT_FALSE(ListWindow().IsVisible());
  Key(VK_ESCAPE);
  EXPECT_EQ(player_->TakeLog(), "SetMode:0 ApplyLayout");
}

// LoopStatus as the media controls set it: both options and their check
// marks follow, the track winning when both are on.
TEST_F(KeysTest, OptionsSetFromOutsideMoveTheirCheckMarks) {
  // SetOption takes the wanted state instead of toggling, and moves the player's flag and the mark
  // together.
  wnd_->SetOption(command::kOptionLoop, true);
  wnd_->SetOption(command::kOptionRepeat, true);
  EXPECT_TRUE(Menu().IsChecked(command::kOptionLoop));
  EXPECT_TRUE(player_->options[3]);
  // Loop was set on from outside, so one toggle must turn it off; a mark that had not followed
  // would turn it on again.
  Command(command::kOptionLoop);  // the menu still toggles from its mark
  EXPECT_FALSE(player_->options[0]);
  EXPECT_FALSE(Menu().IsChecked(command::kOptionLoop));
}

}  // namespace
