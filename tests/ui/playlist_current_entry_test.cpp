// The playlist's current entry through removals in the playlist window,
// inserts, moves and clears: what Next, Previous, the end of a track and
// Play then open.
#include <gtest/gtest.h>

#include "fake_list_view.h"
#include "kit/app/headless_app.h"
#include "kit/file/file.h"
#include "kit/window/commands.h"
#include "support/temp_folder.h"
#include "ui/playlist.h"
#include "ui/playlist_dlg_proc.h"
#include "ui/transport.h"
#include "ui/user_notices.h"
#include "ui_fakes.h"

namespace {

// Opens and plays what command::kPlayCurrent asks for and stops on
// command::kStop, as the player window does.
class PlayerWindowHook : public CWinHook {
 public:
  PlayerWindowHook(CTransport& transport, RecordingPlayer& player) : transport_(transport), player_(player) {}
  LRESULT WndProc(HWND, UINT message, WPARAM wParam, LPARAM) override {
    if (message != WM_COMMAND) return 0;
    if (LOWORD(wParam) == command::kPlayCurrent) transport_.OpenCurrentFile(true);
    if (LOWORD(wParam) == command::kStop) player_.Stop();
    return 0;
  }

 private:
  CTransport& transport_;
  RecordingPlayer& player_;
};

// Five entries a.mp3 to e.mp3 in the list and its window, the entry at
// current playing from its start, or nothing opened at all.
struct World {
  World(int current, bool playing) {
    main.AddHook(&hook);
    listWindow.AddHook(&dlgProc);
    playlist.SetWindows(&main, &listWindow);
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}) playlist.AddToPlaylist(name);
    listWindow.SendMessage(WM_PLAYLIST_SHOW_NEW);
    playlist.SetCurrent(current);
    if (playing) {
      player.Open(playlist.currentFile);
      player.Play();
    }
    player.TakeLog();
  }
  // Rows removed as the window's "リストから削除" removes the selection.
  void RemoveRows(const std::set<int>& rows) {
    view.selected.assign(rows.begin(), rows.end());
    listWindow.SendMessage(WM_COMMAND, command::kRemoveFromList);
  }

  CHeadlessApp app;
  CHeadlessWindow& main = app.Window();
  CHeadlessWindow listWindow;
  FakeListView view;
  CPlaylist playlist;
  CPlaylistDlgProc dlgProc{&playlist, &view, &main};
  RecordingPlayer player{&app};
  CUserNotices notices{[](const std::string&) {}};
  CTransport transport{player, playlist, notices};
  PlayerWindowHook hook{transport, player};
};

struct RemovalCase {
  const char* name;
  int current;
  std::set<int> removed;
  // What the player is asked after each step, each from the removal on.
  const char* next;
  const char* previous;
  const char* endOfTrack;
  const char* play;  // with nothing opened
};

class RemovalTest : public testing::TestWithParam<RemovalCase> {
 protected:
  void SetUp() override { CFile::SetBaseDirectory(temp_.Path()); }
  std::string After(bool playing, const std::function<void(World&)>& step) {
    const RemovalCase& c = GetParam();
    World world(c.current, playing);
    world.RemoveRows(c.removed);
    step(world);
    return world.player.TakeLog();
  }
  TempFolder temp_;
};

TEST_P(RemovalTest, NextPreviousEndOfTrackAndPlayOpenTheRightEntry) {
  const RemovalCase& c = GetParam();
  EXPECT_EQ(After(true, [](World& w) { w.transport.Next(); }), c.next);
  EXPECT_EQ(After(true, [](World& w) { w.transport.Previous(); }), c.previous);
  EXPECT_EQ(After(true, [](World& w) { w.listWindow.SendMessage(WM_PLAYLIST_NEXT, 0); }), c.endOfTrack);
  EXPECT_EQ(After(false, [](World& w) { w.transport.Play(); }), c.play);
}

// Playing c.mp3 (index 2). An entry removed before it leaves it current;
// when it goes itself, the entry that took its place is current, so the
// next is the one after that.
INSTANTIATE_TEST_SUITE_P(
    Table, RemovalTest,
    testing::Values(
        RemovalCase{"Before", 2, {0}, "Open:d.mp3 Stop Play", "Open:b.mp3 Stop Play", "Open:d.mp3 Stop Play",
                    "Open:c.mp3 Stop Play"},
        RemovalCase{"TwoBefore", 2, {0, 1}, "Open:d.mp3 Stop Play", "Stop", "Open:d.mp3 Stop Play",
                    "Open:c.mp3 Stop Play"},
        RemovalCase{"Current", 2, {2}, "Open:e.mp3 Stop Play", "Open:b.mp3 Stop Play", "Open:e.mp3 Stop Play",
                    "Open:d.mp3 Stop Play"},
        RemovalCase{"After", 2, {3}, "Open:e.mp3 Stop Play", "Open:b.mp3 Stop Play", "Open:e.mp3 Stop Play",
                    "Open:c.mp3 Stop Play"},
        RemovalCase{"All", 2, {0, 1, 2, 3, 4}, "", "", "", ""},
        // Playing the last: everything before it goes, then it is the one.
        RemovalCase{"AllButTheLastWhileItPlays", 4, {0, 1, 2, 3}, "Stop", "Stop", "Stop", "Open:e.mp3 Stop Play"},
        RemovalCase{"TheLastWhileItPlays", 4, {4}, "Stop", "Open:c.mp3 Stop Play", "Stop", "Open:d.mp3 Stop Play"}),
    [](const testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

// Inserts and moves keep the current entry; a clear starts again at 0.
TEST(PlaylistCurrentEntry, FollowsItsEntryThroughInsertsAndMoves) {
  CPlaylist playlist;
  for (const char* name : {"a", "b", "c", "d"}) playlist.AddToPlaylist(name);
  playlist.SetCurrent(2);
  const struct {
    const char* step;
    std::function<void()> run;
    int current;
  } steps[] = {
      {"insert before", [&] { playlist.Insert(0, "x"); }, 3},     // x a b c d
      {"insert at it", [&] { playlist.Insert(3, "y"); }, 4},      // x a b y c d
      {"insert after", [&] { playlist.Insert(5, "z"); }, 4},      // x a b y c z d
      {"insert outside", [&] { playlist.Insert(9, "w"); }, 4},
      {"move it", [&] { playlist.Move(4, 0); }, 0},               // c x a b y z d
      {"move over it", [&] { playlist.Move(3, 0); }, 1},          // b c x a y z d
      {"move past it", [&] { playlist.Move(0, 6); }, 0},          // c x a y z d b
      {"move outside", [&] { playlist.Move(0, 7); }, 0},
      {"remove outside", [&] { playlist.Remove(-1); }, 0},
  };
  for (const auto& s : steps) {
    s.run();
    EXPECT_EQ(playlist.CurrentIndex(), s.current) << s.step;
    EXPECT_EQ(playlist.Entries()[playlist.CurrentIndex()], "c") << s.step;
  }
  EXPECT_EQ(playlist.Entries(), (std::vector<std::string>{"c", "x", "a", "y", "z", "d", "b"}));
  EXPECT_FALSE(playlist.SetCurrent(7));
  EXPECT_EQ(playlist.CurrentIndex(), 0);
  playlist.Clear();
  EXPECT_EQ(playlist.CurrentIndex(), 0);
  EXPECT_FALSE(playlist.SetCurrent(0));
}

}  // namespace
