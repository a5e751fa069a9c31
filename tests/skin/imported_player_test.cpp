// A classic skin imported and played: what the assembled player draws
// from it, and the shape of its window.
#include <algorithm>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "classic_skin_fixture.h"
#include "kit/base/user_notice.h"
#include "kit/window/headless_main_window.h"
#include "kit/window/keys.h"
#include "player_fixture.h"
#include "skin/classic/classic_import.h"
#include "skin/classic/classic_players.h"
#include "skin/classic/classic_skin.h"
#include "skin/classic/skin_colours.h"

namespace {

using namespace classic_fixture;

class ImportedPlayerTest : public PlayerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteArchive(folder.Path("skin.wsz"), {.region = kCornerRegion, .extendedNumbers = true}));
    ASSERT_TRUE(ImportClassicSkin(folder.Path("skin.wsz"), folder.Path("player/default"), "skin").imported);
  }

  // The time's digit at x: the ink in its row; -1 when none is drawn there.
  int DigitAt(int x) const {
    if (Pixel(x + 4, 26 + 12) != kInk) return -1;
    int ink = 0;
    for (int i = 0; i < 9; ++i) ink += Pixel(x + i, 26 + kDigitInkRow) == kInk;
    return ink;
  }
};

TEST_F(ImportedPlayerTest, ShowsTheClassicMainWindowAndItsButtons) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 275, 116}));
  Frame();
  Frame();
  EXPECT_EQ(Pixel(230, 40), kMain);
  EXPECT_EQ(Pixel(100, 5), kTitleBar);
  EXPECT_EQ(Pixel(268, 7), kClose);   // Exit
  EXPECT_EQ(Pixel(146, 96), kEject);  // Open
  EXPECT_EQ(Pixel(50, 96), kPlay);    // nothing opened: Play is disabled, drawn at rest as classic players do
  EXPECT_EQ(Pixel(38, 87), kMain);    // a button's key-coloured frame shows the background
  // Full volume: the thumb 51 pixels along the bar, where classic players
  // put it, over the loudest bar.
  EXPECT_EQ(Pixel(158, 63), kVolumeThumb);
  EXPECT_EQ(Pixel(157, 63), kLoudestVolumeBar);
  EXPECT_EQ(Pixel(172, 63), kLoudestVolumeBar);

  OpenAndPlay();
  const int stopX = 96, stopY = 96;
  Frame(stopX, stopY);
  Frame(stopX, stopY);
  EXPECT_EQ(Pixel(stopX, stopY), kStop);  // mouse over looks normal
  Frame(stopX, stopY, true);
  Frame(stopX, stopY, true);
  EXPECT_EQ(Pixel(stopX, stopY), kStopPressed);
}

// The time as classic players show it: nothing while stopped, m:ss while
// playing, and after a click on it the time left with the minus sign.
TEST_F(ImportedPlayerTest, TheTimeAndThePositionFollowThePlayback) {
  ASSERT_TRUE(Start());
  Frame();
  EXPECT_EQ(DigitAt(60), -1);
  OpenAndPlay(166000);
  media.state->position = 83000;  // 1:23, half way
  Frame();
  EXPECT_EQ(DigitAt(48), -1);  // no leading zero
  EXPECT_EQ(DigitAt(60), 1);
  EXPECT_EQ(DigitAt(78), 2);
  EXPECT_EQ(DigitAt(90), 3);
  EXPECT_NE(Pixel(38, 26 + kDigitInkRow), kInk);  // no minus sign
  for (bool held : {false, true, true, false}) Frame(62, 30, held);
  media.state->position = 80000;  // 1:26 left
  Frame(0, 0);
  EXPECT_EQ(DigitAt(60), 1);
  EXPECT_EQ(DigitAt(78), 2);
  EXPECT_EQ(DigitAt(90), 6);
  EXPECT_EQ(Pixel(38, 26 + kDigitInkRow), kInk);  // the minus sign
  media.state->position = 83000;
  Frame();
  // Half way along the bar: the thumb's art spans 125 to 153.
  EXPECT_EQ(Pixel(139, 76), kPositionThumb);
  EXPECT_EQ(Pixel(122, 76), kPositionBar);
  media.state->position = 166000;
  Frame();
  EXPECT_EQ(Pixel(262, 76), kPositionThumb);  // the end: flush with the bar's end
  EXPECT_EQ(Pixel(264, 76), kMain);
}

// Previous and Next go to the playlist; disabled, they look as at rest and
// send nothing.
TEST_F(ImportedPlayerTest, PreviousAndNextSendTheirCommands) {
  ASSERT_TRUE(Start());
  window->commands.disabled.clear();  // a playlist with entries before and after
  const auto click = [this](int x, int y) {
    Frame(x, y);
    Frame(x, y);
    Frame(x, y, true);
    Frame(x, y);
  };
  click(112, 96);
  click(20, 96);
  EXPECT_EQ(window->commands.sent, (std::vector<int>{command::kNextEntry, command::kPreviousEntry}));
  window->commands.disabled.insert(command::kNextEntry);
  window->commands.sent.clear();
  click(112, 96);
  Frame(0, 0);
  Frame(0, 0);
  EXPECT_TRUE(window->commands.sent.empty());
  EXPECT_EQ(Pixel(112, 96), kNext);
}

// Shuffle, Repeat and Playlist show whether their commands are on, and a
// click sends them.
TEST_F(ImportedPlayerTest, TheTogglesShowAndSendTheirCommands) {
  ASSERT_TRUE(Start());
  Frame();
  EXPECT_EQ(Pixel(170, 95), kShuffleOff);
  EXPECT_EQ(Pixel(220, 95), kRepeatOff);
  EXPECT_EQ(Pixel(250, 62), kPlaylistOff);
  window->commands.checked = {command::kOptionShuffle, command::kOptionRepeat, command::kPlaylistEditor};
  Frame();
  EXPECT_EQ(Pixel(170, 95), kShuffleOn);
  EXPECT_EQ(Pixel(220, 95), kRepeatOn);
  EXPECT_EQ(Pixel(250, 62), kPlaylistOn);
  Frame(220, 95);
  Frame(220, 95, true);
  Frame(220, 95, true);
  EXPECT_EQ(Pixel(220, 95), kRepeatOnPressed);
  Frame(220, 95);
  Frame(170, 95, true);
  Frame(170, 95);
  EXPECT_EQ(window->commands.sent, (std::vector<int>{command::kOptionRepeat, command::kOptionShuffle}));
}

// The play state's mark and the position bar follow the transport; the
// volume's picture the volume, its thumb over it.
TEST_F(ImportedPlayerTest, ThePlayStateAndTheVolumeBarsFollowThePlayer) {
  ASSERT_TRUE(Start());
  Frame();
  EXPECT_EQ(Pixel(30, 32), kStopMark);
  EXPECT_EQ(Pixel(25, 32), kPlayStatusOther);  // the idle column
  EXPECT_EQ(Pixel(150, 60), kLoudestVolumeBar);
  EXPECT_EQ(Pixel(200, 76), kMain);  // no position bar while stopped
  OpenAndPlay();
  Frame();
  EXPECT_EQ(Pixel(200, 76), kPositionBar);
  EXPECT_EQ(Pixel(30, 32), kPlayMark);
  EXPECT_EQ(Pixel(25, 32), kPlayingColumn);
  player->Pause();
  Frame();
  EXPECT_EQ(Pixel(30, 32), kPauseMark);
  EXPECT_EQ(Pixel(25, 32), kPlayStatusOther);
  player->Transport().SetVolume(-9999);  // the slider's bottom: the first bar
  Frame();
  EXPECT_EQ(Pixel(150, 60), kFirstVolumeBar);
  EXPECT_EQ(Pixel(110, 63), kVolumeThumb);
}

// Assistive technology finds the new controls by role and name; Tab
// reaches the buttons and toggles, not the pictures.
TEST_F(ImportedPlayerTest, TheNewControlsAreInTheAccessibleTree) {
  ASSERT_TRUE(Start());
  std::map<std::string, ControlRole> roles;
  std::set<std::string> focusable;
  CSkinAccess& access = player->Skin().GetAccess();
  for (int i = 0; i < access.GetCount(); ++i) {
    const IAccessibleControl& control = *access.GetControl(i);
    roles[control.GetName()] = control.GetRole();
    if (control.IsFocusable()) focusable.insert(control.GetName());
  }
  const std::pair<const char*, ControlRole> expected[] = {
      {"Previous", ControlRole::kButton},     {"Next", ControlRole::kButton},
      {"Repeat", ControlRole::kToggleButton}, {"Playlist editor", ControlRole::kToggleButton},
      {"Shuffle", ControlRole::kToggleButton}, {"Play state", ControlRole::kGraphic},
  };
  for (const auto& [name, role] : expected) {
    ASSERT_TRUE(roles.count(name)) << name;
    EXPECT_EQ(roles[name], role) << name;
    EXPECT_EQ(focusable.count(name) != 0, role != ControlRole::kGraphic) << name;
  }
}

// The title of what plays, in text.bmp's font (all of one colour here),
// from the box's left edge; nothing with nothing open.
TEST_F(ImportedPlayerTest, TheTitleShowsWhatPlays) {
  ASSERT_TRUE(Start());
  Frame();
  EXPECT_EQ(Pixel(113, 29), kMain);
  window->entryNumber = 1;
  OpenAndPlay(10000);
  Frame();
  const std::string title = player->Transport().GetTitleText();
  EXPECT_EQ(title, "1. song.wav (0:10)");
  const int end = 111 + static_cast<int>(title.size()) * 5;
  EXPECT_EQ(Pixel(111, 27), kText);
  EXPECT_EQ(Pixel(end - 1, 32), kText);
  EXPECT_EQ(Pixel(end, 29), kMain);  // short enough not to scroll
  EXPECT_EQ(Pixel(111, 33), kMain);  // six rows high
}

// The stream's figures in text.bmp's font, and mono lit, from what the
// playing file's headers say (a mono 22.05 kHz WAVE: 353 kbit/s); blank
// and dark again once it stops.
TEST_F(ImportedPlayerTest, TheStreamsFiguresShowWhatPlays) {
  ASSERT_TRUE(Start());
  const std::string song = folder.Path("mono.wav");
  const std::string make = "ffmpeg -nostdin -v error -y -f lavfi -i sine=d=0.2 -ac 1 -ar 22050 '" + song + "'";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const auto shown = [this] {
    return std::tuple(Pixel(111, 45) == kText, Pixel(125, 45) == kText, Pixel(156, 45) == kText,
                      Pixel(220, 45) == kMonoStereoOther, Pixel(245, 45) == kMonoStereoOther);
  };
  Frame();
  EXPECT_EQ(shown(), std::tuple(false, false, false, false, false));
  ASSERT_EQ(player->Open(song.c_str()), 0);
  ASSERT_EQ(player->Play(), 0);
  Frame();
  EXPECT_EQ(player->Transport().GetAudioFormat(), (tags::AudioFormat{353, 22050, 1}));
  EXPECT_EQ(shown(), std::tuple(true, true, true, true, false));  // "353", "22", mono
  player->Stop();
  Frame();
  EXPECT_EQ(shown(), std::tuple(false, false, false, false, false));
}

// A station has no file to read: the kbps box shows the bit rate it says
// of itself, the kHz box and mono/stereo stay blank.
TEST_F(ImportedPlayerTest, AStationsBitRateShowsWhatItSays) {
  ASSERT_TRUE(Start());
  StreamStatus station;
  station.phase = StreamPhase::kPlaying;
  station.bitrateKbps = 128;
  media.state->stream = station;
  ASSERT_EQ(player->Open("http://127.0.0.1:9/live"), 0);
  ASSERT_EQ(player->Play(), 0);
  Frame();
  EXPECT_EQ(player->Transport().GetAudioFormat(), (tags::AudioFormat{.bitRateKbps = 128}));
  const auto inked = [this](int left, int right) {
    int count = 0;
    for (int x = left; x < right; ++x)
      for (int y = 43; y < 49; ++y) count += Pixel(x, y) == kText;
    return count;
  };
  EXPECT_GT(inked(111, 126), 0);  // "128"
  EXPECT_EQ(inked(156, 166), 0);  // no kHz
  EXPECT_NE(Pixel(220, 45), kMonoStereoOther);
  EXPECT_NE(Pixel(245, 45), kMonoStereoOther);
}

// Dragging the balance to its left end leaves the left channel alone and
// shows the balance's last picture; the centre shows its first.
TEST_F(ImportedPlayerTest, TheBalanceSliderSetsTheBalance) {
  ASSERT_TRUE(Start());
  OpenAndPlay();
  Frame();
  EXPECT_EQ(Pixel(205, 60), kBalanceCentre);
  for (const auto& [x, held] : {std::pair(196, false), std::pair(196, true), std::pair(150, true), std::pair(150, false)})
    Frame(x, 63, held);
  Frame();
  EXPECT_EQ(media.state->balance, -1.0);
  EXPECT_EQ(Pixel(205, 60), kOtherBalanceBars);
  EXPECT_EQ(Pixel(180, 64), kBalanceThumb);  // at the start of the bar
  player->Transport().SetBalance(0);
  Frame();
  EXPECT_EQ(Pixel(205, 60), kBalanceCentre);
}

// The visualiser draws nothing while stopped; playing, bars in the skin's
// colours, after a click an oscilloscope, after another nothing.
TEST_F(ImportedPlayerTest, TheVisualiserShowsWhatPlaysInTheSkinsColours) {
  ASSERT_TRUE(Start());
  // A full-scale 1 kHz tone in both channels, as the media's tap hands it over.
  AudioTap tone;
  for (int i = 0; i < kAudioTapFrames; ++i)
    tone.left[i] = tone.right[i] = static_cast<float>(std::sin(2 * 3.14159265358979 * 1000.0 * i / 44100));
  media.state->tap = tone;
  const VisColours colours = DefaultVisColours();
  const auto count = [this](int row, std::uint32_t colour) {
    int n = 0;
    for (int x = 24; x < 100; ++x) n += Pixel(x, 43 + row) == colour;
    return n;
  };
  Frame();
  EXPECT_EQ(count(15, colours[17]), 0);
  OpenAndPlay();
  Frame();
  EXPECT_GT(count(15, colours[17]), 0);  // the bottom row of the loudest bars
  EXPECT_GT(count(0, colours[23]), 0);  // a full-scale tone's bar reaches the top, its peak on it
  EXPECT_LT(count(15, colours[17]), 3 * 19);  // and far from every bar is that loud
  for (bool held : {false, true, true, false}) Frame(60, 50, held);
  Frame(0, 0);
  EXPECT_EQ(count(15, colours[17]), 0);
  int scope = 0;
  for (int row = 0; row < 16; ++row)
    for (int c = 18; c <= 22; ++c) scope += count(row, colours[c]);
  EXPECT_EQ(scope, 76);  // one dot a column
  for (bool held : {false, true, true, false}) Frame(60, 50, held);
  Frame(0, 0);
  EXPECT_EQ(count(7, kVisBox) + count(7, kVisDots), 76);  // nothing over the box
}

// The skin's equalizer window and playlist editor, each polled through
// its own mouse.
class EqualizerWindowTest : public ImportedPlayerTest {
 protected:
  CSkinWindows& Windows() { return player->Windows(); }
  CSkinWindow& Equalizer() { return Windows().Get(CSkinWindows::kEqualizer); }
  CSkinWindow& Editor() { return Windows().Get(CSkinWindows::kPlaylist); }
  std::uint32_t EqualizerPixel(int x, int y) { return Equalizer().GetFrame()->GetPixel(x, y) & 0xFFFFFF; }
  // A frame of every window, the mouse over over.
  void FrameOver(CSkinWindow& over, int x, int y, bool left = false) {
    CMouseEx& mouse = *static_cast<CHeadlessMainWindow&>(*over.GetWindow()).GetMouse();
    mouse.OnMove(x, y);
    if (left != leftHeld_) mouse.OnButton(CMouseEx::kLeft, left);
    leftHeld_ = left;
    Frame();
  }
  void EqualizerFrame(int x, int y, bool left = false) { FrameOver(Equalizer(), x, y, left); }

 private:
  bool leftHeld_ = false;
};

// Shown, it draws each slider at its gain (0 dB: the thumb half way, the
// fourteenth picture) and the curve through the bands; dragging a band's
// thumb up sets +12 dB there, which the slider and the curve then show;
// On sends its command.
TEST_F(EqualizerWindowTest, ShowsAndSetsTheEqualizer) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Windows().Has(CSkinWindows::kEqualizer));
  EXPECT_FALSE(Windows().IsShown(CSkinWindows::kEqualizer));
  Windows().Show(CSkinWindows::kEqualizer, true);
  for (int i = 0; i < 3; ++i) EqualizerFrame(-1, -1);  // past the mouse's first guard time
  EXPECT_EQ(EqualizerPixel(100, 5), kEqTitleBar);
  EXPECT_EQ(EqualizerPixel(84, 68), kEqThumb);  // band 60 Hz at 0 dB
  EXPECT_EQ(EqualizerPixel(84, 40), kEqBarMiddle);
  EXPECT_EQ(EqualizerPixel(86 + 50, 17 + 9), kEqCurveRow0 + 9);
  for (const auto& [y, held] : {std::pair(68, false), std::pair(68, true), std::pair(20, true), std::pair(20, false)})
    EqualizerFrame(84, y, held);
  EXPECT_EQ(player->Sound().GetEqualizer().GetSettings().bandsDb[0], 12.0);
  EqualizerFrame(-1, -1);
  EXPECT_EQ(EqualizerPixel(84, 43), kEqThumb);  // at the top
  EXPECT_EQ(EqualizerPixel(84, 80), kEqBarLast);
  EXPECT_EQ(EqualizerPixel(88, 17), kEqCurveRow0);  // the curve's top row at the first band
  for (bool held : {false, true, false}) EqualizerFrame(26, 24, held);
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kEqualizerOn});
}

// It stands below the main window when first shown and moves with it while
// they touch; let go near the main window it snaps to it, further away it
// stays where it is. Whether it shows, and where, is kept.
TEST_F(EqualizerWindowTest, DocksToTheMainWindowAndIsKept) {
  app.Window().SetScreenRect({100, 100, 375, 216});
  ASSERT_TRUE(Start());
  Windows().Show(CSkinWindows::kEqualizer, true);
  EXPECT_EQ(Equalizer().GetScreenRect(), (RECT{100, 216, 375, 332}));
  app.PlaceWindow({300, 50});
  Frame();
  EXPECT_EQ(Equalizer().GetScreenRect(), (RECT{300, 166, 575, 282}));
  Equalizer().MoveTo({306, 174});
  EXPECT_EQ(Equalizer().GetScreenRect(), (RECT{300, 166, 575, 282}));
  Equalizer().MoveTo({700, 600});
  app.PlaceWindow({0, 0});
  Frame();
  EXPECT_EQ(Equalizer().GetScreenRect(), (RECT{700, 600, 975, 716}));
  player->SaveSettings();
  player.reset();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Windows().IsShown(CSkinWindows::kEqualizer));
  EXPECT_EQ(Equalizer().GetScreenRect(), (RECT{700, 600, 975, 716}));
}

// Shown for the first time, each window goes below the main window and
// those already in a column under it.
TEST_F(EqualizerWindowTest, WindowsShownFirstStackBelowTheMainWindow) {
  app.Window().SetScreenRect({100, 100, 375, 216});
  ASSERT_TRUE(Start());
  Windows().Show(CSkinWindows::kEqualizer, true);
  Windows().Show(CSkinWindows::kPlaylist, true);
  EXPECT_EQ(Equalizer().GetScreenRect(), (RECT{100, 216, 375, 332}));
  EXPECT_EQ(Editor().GetScreenRect(), (RECT{100, 332, 375, 564}));
}

// The playlist editor lists the playlist in its frame, one row an entry,
// the playing one in its own colour; Close sends its command.
TEST_F(EqualizerWindowTest, ThePlaylistEditorListsThePlaylist) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Windows().Has(CSkinWindows::kPlaylist));
  window->rows = {{"Alpha", 61000, false}, {"Beta", 5000, true}};
  Windows().Show(CSkinWindows::kPlaylist, true);
  for (int i = 0; i < 3; ++i) FrameOver(Editor(), -1, -1);
  const CDIB32& frame = *Editor().GetFrame();
  EXPECT_EQ(frame.GetPixel(137, 10) & 0xFFFFFF, kPlTitle);
  // How many pixels of a row of the list's box have colour.
  const auto count = [&](int row, std::uint32_t colour) {
    int n = 0;
    for (int y = 20 + row * 13; y < 33 + row * 13; ++y)
      for (int x = 12; x < 255; ++x) n += (frame.GetPixel(x, y) & 0xFFFFFF) == colour;
    return n;
  };
  EXPECT_GT(count(0, kPlNormal), 20);
  EXPECT_EQ(count(0, kPlCurrent), 0);
  EXPECT_GT(count(1, kPlCurrent), 20);
  EXPECT_EQ(count(1, kPlNormal), 0);
  EXPECT_EQ(count(2, kPlBackground), 243 * 13);  // no third entry
  // The lengths, "0:00/1:06" in text.bmp's font (nothing open), and no
  // position while nothing plays.
  const auto ink = [&](int left, int top, int width) {
    int n = 0;
    for (int y = top; y < top + 6; ++y)
      for (int x = left; x < left + width; ++x) n += (frame.GetPixel(x, y) & 0xFFFFFF) == kText;
    return n;
  };
  EXPECT_EQ(ink(132, 204, 55), 9 * 5 * 6);
  EXPECT_EQ(ink(198, 217, 25), 0);
  for (bool held : {false, true, false}) FrameOver(Editor(), 267, 7, held);
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kPlaylistEditor});
}

// A click selects the entry under it (its row in the selection's colour),
// a second click on it plays it; a click below the last entry does nothing.
TEST_F(EqualizerWindowTest, AClickSelectsAnEntryAndASecondPlaysIt) {
  ASSERT_TRUE(Start());
  window->rows = {{"Alpha", 61000, false}, {"Beta", 5000, true}};
  Windows().Show(CSkinWindows::kPlaylist, true);
  for (int i = 0; i < 3; ++i) FrameOver(Editor(), -1, -1);
  const auto selected = [&](int row) { return Editor().GetFrame()->GetPixel(13, 21 + row * 13) & 0xFFFFFF; };
  EXPECT_EQ(selected(0), kPlBackground);
  for (bool held : {false, true, false}) FrameOver(Editor(), 100, 37, held);  // the second entry
  FrameOver(Editor(), -1, -1);
  EXPECT_EQ(selected(1), kPlSelected);
  EXPECT_EQ(selected(0), kPlBackground);
  EXPECT_TRUE(window->entriesPlayed.empty());
  for (bool held : {false, true, false}) FrameOver(Editor(), 100, 37, held);
  EXPECT_EQ(window->entriesPlayed, std::vector<int>{1});
  for (bool held : {false, true, false}) FrameOver(Editor(), 100, 120, held);
  FrameOver(Editor(), -1, -1);
  EXPECT_EQ(selected(1), kPlSelected);
  EXPECT_EQ(window->entriesPlayed, std::vector<int>{1});
}

// The buttons on the editor's bottom corners send their commands: Add,
// List, and the small transport buttons as the main window's (Play, with
// nothing open, sends nothing).
TEST_F(EqualizerWindowTest, TheEditorsButtonsSendTheirCommands) {
  ASSERT_TRUE(Start());
  window->commands.disabled.clear();
  Windows().Show(CSkinWindows::kPlaylist, true);
  const auto click = [&](int x, int y) {
    for (bool held : {false, false, true, false}) FrameOver(Editor(), x, y, held);
  };
  const struct {
    int x, y;
  } buttons[] = {{25, 210}, {242, 210}, {134, 219}, {143, 219}, {170, 219}, {179, 219}};
  for (const auto& b : buttons) click(b.x, b.y);
  EXPECT_EQ(window->commands.sent, (std::vector<int>{command::kAddToPlaylist, command::kOpen, command::kPreviousEntry,
                                                     command::kNextEntry, command::kOpen}));
}

// The entry that becomes the current one is selected, as the peers
// select what they open and play; a click selects another until the
// current entry changes again.
TEST_F(EqualizerWindowTest, TheCurrentEntryBecomesTheSelectedOne) {
  ASSERT_TRUE(Start());
  window->rows = {{"Alpha", 1000, false}, {"Beta", 1000, true}, {"Gamma", 1000, false}};
  window->entryNumber = 2;
  Windows().Show(CSkinWindows::kPlaylist, true);
  const auto selected = [&] {
    FrameOver(Editor(), -1, -1);
    std::vector<int> rows;
    for (int row = 0; row < 3; ++row)
      if ((Editor().GetFrame()->GetPixel(13, 21 + row * 13) & 0xFFFFFF) == kPlSelected) rows.push_back(row);
    return rows;
  };
  EXPECT_EQ(selected(), std::vector<int>{1});
  for (bool held : {false, true, false}) FrameOver(Editor(), 100, 24, held);
  EXPECT_EQ(selected(), std::vector<int>{0});
  window->entryNumber = 3;
  EXPECT_EQ(selected(), std::vector<int>{2});
}

// The keys act on the selection: Up and Down move it (not past the ends),
// Enter plays it, Delete removes it and selects the entry after (the one
// before at the end). Other keys are left to the window.
TEST_F(EqualizerWindowTest, TheKeysActOnTheSelection) {
  ASSERT_TRUE(Start());
  window->rows = {{"Alpha", 1000, true}, {"Beta", 1000, false}, {"Gamma", 1000, false}};
  window->entryNumber = 1;
  Windows().Show(CSkinWindows::kPlaylist, true);
  const auto key = [&](int vk) { return Editor().WndProc(nullptr, WM_KEYDOWN, vk, 0); };
  const auto selected = [&] {
    FrameOver(Editor(), -1, -1);
    for (int row = 0; row < 3; ++row)
      if ((Editor().GetFrame()->GetPixel(13, 21 + row * 13) & 0xFFFFFF) == kPlSelected) return row;
    return -1;
  };
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(key(VK_UP), 1);
  EXPECT_EQ(selected(), 0);
  key(VK_DOWN);
  EXPECT_EQ(selected(), 1);
  key(VK_RETURN);
  EXPECT_EQ(window->entriesPlayed, std::vector<int>{1});
  key(VK_DELETE);
  ASSERT_EQ(window->rows.size(), 2u);
  EXPECT_EQ(window->rows[1].title, "Gamma");
  EXPECT_EQ(selected(), 1);
  key(VK_DELETE);
  EXPECT_EQ(window->rows.size(), 1u);
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(key('A'), 0);
}

// The wheel moves the rows three entries a notch, half notches adding up,
// and no further than the list's ends.
TEST_F(EqualizerWindowTest, TheWheelMovesTheRows) {
  ASSERT_TRUE(Start());
  window->rows.assign(20, {"Entry", 1000, false});
  Windows().Show(CSkinWindows::kPlaylist, true);
  const auto wheel = [&](int distance) {
    Editor().WndProc(nullptr, WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<std::uint16_t>(distance)) << 16, 0);
    FrameOver(Editor(), -1, -1);
  };
  const auto firstShown = [&] {  // the entry a click on the first row plays, twice
    window->entriesPlayed.clear();
    for (int i = 0; i < 2; ++i)
      for (bool held : {false, true, false}) FrameOver(Editor(), 100, 24, held);
    return window->entriesPlayed.empty() ? -1 : window->entriesPlayed.back();
  };
  FrameOver(Editor(), -1, -1);
  wheel(-kWheelNotch);
  EXPECT_EQ(firstShown(), 3);
  wheel(-kWheelNotch / 2);
  wheel(-kWheelNotch / 2);
  EXPECT_EQ(firstShown(), 6);
  wheel(-10 * kWheelNotch);
  EXPECT_EQ(firstShown(), 7);  // 20 entries, 13 rows
  wheel(10 * kWheelNotch);
  EXPECT_EQ(firstShown(), 0);
}

// A current entry beyond the 13 rows the box holds is shown in the last
// row: the first row is then the fifth entry of twenty.
TEST_F(EqualizerWindowTest, TheRowsFollowTheCurrentEntry) {
  ASSERT_TRUE(Start());
  window->rows.assign(20, {"Entry", 1000, false});
  window->entryNumber = 17;
  Windows().Show(CSkinWindows::kPlaylist, true);
  for (int i = 0; i < 3; ++i) FrameOver(Editor(), -1, -1);
  for (int i = 0; i < 2; ++i)
    for (bool held : {false, true, false}) FrameOver(Editor(), 100, 24, held);
  EXPECT_EQ(window->entriesPlayed, std::vector<int>{4});
}

// Shaded, the main window is titlebar.bmp's shaded bar, whose Shade
// button sends the command back; the other windows stay the player's. The
// whole window's Shade button sends it too.
TEST_F(EqualizerWindowTest, TheShadedFormTakesTheMainWindowsPlace) {
  ASSERT_TRUE(Start());
  for (bool held : {false, true, false}) Frame(258, 7, held);
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kShade});
  *player->GetOption(command::kShade) = true;
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 275, 14}));
  EXPECT_EQ(player->Skin().GetPlayerName(), "skin");
  EXPECT_TRUE(Windows().Has(CSkinWindows::kEqualizer));
  EXPECT_TRUE(Windows().Has(CSkinWindows::kPlaylist));
  Frame();
  EXPECT_EQ(Pixel(100, 7), kShadedBar);
  window->commands.sent.clear();
  for (bool held : {false, true, false}) Frame(258, 7, held);
  EXPECT_EQ(window->commands.sent, std::vector<int>{command::kShade});
  *player->GetOption(command::kShade) = false;
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 275, 116}));
}

TEST_F(ImportedPlayerTest, TheWindowTakesTheShapeOfRegionTxt) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(player->Skin().GetMainPlane().GetPixel(274, 115), 0u);  // cut out
  EXPECT_NE(player->Skin().GetMainPlane().GetPixel(258, 115), 0u);
  EXPECT_NE(player->Skin().GetMainPlane().GetPixel(kBlackPixelX, kBlackPixelY), 0u);  // black art stays
}

// A .wsz in the player folder is a player of the menu, imported into the
// cache when it is chosen and again only when the file changes.
class ClassicSkinFileTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ASSERT_TRUE(WriteArchive(folder.Path("player/Blue Steel.wsz")));
    folder.Put("player/broken.wsz", "no archive");
  }
  std::string Cached() const { return folder.Path("cache/bramble/players/Blue Steel"); }
};

TEST_F(ClassicSkinFileTest, IsListedUnderItsNameAndImportedWhenChosen) {
  ASSERT_TRUE(Start());
  const std::vector<std::string> folders = player->GetPlayerFolders();
  const std::vector<PlayerInfo> infos = player->GetPlayerInfoList();
  const auto at = std::find(folders.begin(), folders.end(), "Blue Steel.wsz");
  ASSERT_NE(at, folders.end());
  EXPECT_EQ(infos[at - folders.begin()].name, "Blue_Steel.wsz");  // not the folder "Blue Steel"
  EXPECT_FALSE(std::filesystem::exists(Cached()));  // listing imports nothing

  player->SetPlayerFolder("Blue Steel.wsz");
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_EQ(player->GetPlayerName(), "Blue_Steel.wsz");  // what the menu showed
  EXPECT_EQ(player->Skin().GetPlayerPath(), Cached());
  EXPECT_EQ(player->Skin().GetWindowRect(), (RECT{0, 0, 275, 116}));
  Frame();
  EXPECT_EQ(Pixel(230, 40), kMain);

  folder.Put("cache/bramble/players/Blue Steel/left.txt", "");
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_TRUE(std::filesystem::exists(Cached() + "/left.txt"));  // the copy was still good
  ASSERT_TRUE(WriteArchive(folder.Path("player/Blue Steel.wsz"), {.png = true}));
  std::filesystem::last_write_time(folder.Path("player/Blue Steel.wsz"),
                                   std::filesystem::last_write_time(Cached()) + std::chrono::seconds(5));
  ASSERT_TRUE(player->ApplyLayout());
  EXPECT_FALSE(std::filesystem::exists(Cached() + "/left.txt"));  // imported again
}

TEST_F(ClassicSkinFileTest, ABrokenOneFailsToLoadAndTheOldSkinStays) {
  ASSERT_TRUE(Start());
  player->SetPlayerFolder("broken.wsz");
  EXPECT_FALSE(player->ApplyLayout());
  EXPECT_EQ(player->GetPlayerName(), "Fixture");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("cache/bramble/players/broken")));
}

// A dropped skin is copied beside the others and imported; a file that is
// no skin never takes the place of one.
TEST_F(ClassicSkinFileTest, InstallingCopiesAndImportsButNeverReplacesASkinWithJunk) {
  ASSERT_TRUE(WriteArchive(folder.Path("downloads/Drop.wsz")));
  EXPECT_EQ(InstallClassicSkin(folder.Path("downloads/Drop.wsz"), folder.Path("player")), "Drop.wsz");
  EXPECT_TRUE(CFile::Exists(folder.Path("player/Drop.wsz")));
  EXPECT_TRUE(CFile::Exists(folder.Path("cache/bramble/players/Drop/layout.txt")));

  folder.Put("downloads/Blue Steel.wsz", "no archive");
  EXPECT_EQ(InstallClassicSkin(folder.Path("downloads/Blue Steel.wsz"), folder.Path("player")), "");
  std::vector<std::string> notes;
  ClassicSkinFiles files;
  ClassicSkin skin;
  EXPECT_TRUE(files.Open(folder.Path("player/Blue Steel.wsz")) && LoadClassicSkin(files, skin, notes));
}

// A dropped skin that cannot be installed is not only logged: the user
// is told why, the skin's name shortened when it is long.
TEST_F(ClassicSkinFileTest, AnInstallThatFailsIsToldWithItsReason) {
  std::vector<std::string> told;
  user_notice::SetHandler([&](const std::string& text) { told.push_back(text); });
  const std::string longName = std::string(100, 'x') + ".wsz";
  folder.Put("downloads/" + longName, "no archive");
  EXPECT_EQ(InstallClassicSkin(folder.Path("downloads/" + longName), folder.Path("player")), "");
  ASSERT_TRUE(WriteArchive(folder.Path("downloads/Drop.wsz")));
  folder.Put("cache/bramble/players", "a file where the cache's folder should be, as good as a full disk");
  EXPECT_EQ(InstallClassicSkin(folder.Path("downloads/Drop.wsz"), folder.Path("player")), "");
  user_notice::SetHandler({});
  const std::string shortName = user_notice::ShortName(longName);
  EXPECT_EQ(told, (std::vector<std::string>{
                      "The classic skin " + shortName + " cannot be installed: " + shortName +
                          " is neither a folder nor a ZIP archive.",
                      "The classic skin Drop.wsz cannot be installed: Not a directory.",
                  }));
  EXPECT_LT(shortName.size(), longName.size());
}

}  // namespace
