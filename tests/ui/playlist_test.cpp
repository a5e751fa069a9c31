// The playlist's steps: playing an entry, the next entry at the end of a
// track, removing entries, drops and the command line; the list view is
// kept in step through the playlist window's messages.
#include "ui/playlist.h"

#include <gtest/gtest.h>

#include "fake_list_view.h"
#include "kit/file/file.h"
#include "kit/window/commands.h"
#include "kit/window/headless_window.h"
#include "support/temp_folder.h"
#include "ui/playlist_dlg_proc.h"
#include "ui/playlist_view.h"
#include "ui_fakes.h"

namespace {

class PlaylistTest : public testing::Test {
 protected:
  PlaylistTest() : dlgProc_(&playlist_, &view_, &main_) {
    CFile::SetBaseDirectory(temp_.Path());
    main_.AddHook(&recorder_);
    main_.AddHook(&player_);
    listWindow_.AddHook(&dlgProc_);
    playlist_.SetWindows(&main_, &listWindow_);
  }

  void Fill(const std::vector<std::string>& names) {
    for (const std::string& name : names) playlist_.AddToPlaylist(name);
    listWindow_.SendMessage(WM_PLAYLIST_SHOW_NEW);
  }
  LRESULT EndOfTrack(bool repeatList) {
    return listWindow_.SendMessage(WM_PLAYLIST_NEXT, repeatList ? 1 : 0);
  }

  // Plays what command::kPlayCurrent asks for, as the player window does.
  struct PlayerHook : CWinHook {
    explicit PlayerHook(CPlaylist* list) : playlist(list) {}
    CPlaylist* playlist;
    std::vector<std::string> played;
    LRESULT WndProc(HWND, UINT message, WPARAM wParam, LPARAM) override {
      if (message == WM_COMMAND && LOWORD(wParam) == command::kPlayCurrent)
        played.push_back(playlist->currentFile);
      return 0;
    }
  };

  TempFolder temp_;
  CHeadlessWindow main_;
  CHeadlessWindow listWindow_;  // its one hook: the playlist's message handling
  CommandRecorder recorder_;
  CPlaylist playlist_;
  FakeListView view_;
  CPlaylistDlgProc dlgProc_;
  PlayerHook player_{&playlist_};
};

TEST_F(PlaylistTest, ShowNewEntriesFlushesThePendingNamesAndSizesTheColumn) {
  playlist_.AddToPlaylist("a.mp3");
  playlist_.AddToPlaylist("b.mp3");
  EXPECT_EQ(listWindow_.SendMessage(WM_PLAYLIST_SHOW_NEW), 1);
  EXPECT_EQ(view_.items, (std::vector<std::string>{"a.mp3", "b.mp3"}));
  EXPECT_TRUE(playlist_.pendingNames.empty());
  EXPECT_EQ(view_.autoSizes, 1);
  EXPECT_EQ(listWindow_.SendMessage(WM_PLAYLIST_NOTHING), 1);
  EXPECT_EQ(listWindow_.SendMessage(WM_PLAYLIST_CLEAR), 1);
  EXPECT_TRUE(view_.items.empty());
  EXPECT_EQ(playlist_.Count(), 2);
}

TEST_F(PlaylistTest, PlayEntrySendsThePlayCommandWithTheEntryAsCurrentFile) {
  Fill({"a.mp3", "b.mp3"});
  playlist_.PlayEntry(1);
  EXPECT_EQ(playlist_.currentFile, "b.mp3");
  EXPECT_EQ(recorder_.commands, std::vector<int>{command::kPlayCurrent});
  EXPECT_EQ(player_.played, std::vector<std::string>{"b.mp3"});
  playlist_.PlayEntry(2);  // past the end: nothing to play
  EXPECT_EQ(recorder_.commands.size(), 1u);
}

struct NextCase {
  std::vector<std::string> entries;
  int currentIndex;
  bool repeatList;
  int nextIndex;
  std::vector<std::string> played;
  std::vector<int> commands;
};

class NextEntryTest : public PlaylistTest, public testing::WithParamInterface<NextCase> {};

TEST_P(NextEntryTest, StepsPlaysOrStops) {
  const NextCase& c = GetParam();
  Fill(c.entries);
  playlist_.SetCurrent(c.currentIndex);
  EXPECT_EQ(EndOfTrack(c.repeatList), 1);
  EXPECT_EQ(playlist_.CurrentIndex(), c.nextIndex);
  EXPECT_EQ(player_.played, c.played);
  EXPECT_EQ(recorder_.commands, c.commands);
}

// The file that follows without a gap is the one the end of the track
// would play; following it moves the list there and plays nothing.
TEST_P(NextEntryTest, AGaplessFollowLandsOnTheSameEntryWithoutPlaying) {
  const NextCase& c = GetParam();
  Fill(c.entries);
  playlist_.SetCurrent(c.currentIndex);
  EXPECT_EQ(playlist_.FollowingEntry(c.repeatList), c.played.empty() ? "" : c.played[0]);
  playlist_.FollowEntry(c.repeatList);
  EXPECT_EQ(playlist_.CurrentIndex(), c.nextIndex);
  if (!c.played.empty()) {
    EXPECT_EQ(playlist_.currentFile, c.played[0]);
  }
  EXPECT_TRUE(recorder_.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextEntryTest,
    testing::Values(NextCase{{"a", "b", "c"}, 0, false, 1, {"b"}, {command::kPlayCurrent}},
                    NextCase{{"a", "b", "c"}, 1, true, 2, {"c"}, {command::kPlayCurrent}},
                    NextCase{{"a", "b", "c"}, 2, false, 2, {}, {command::kStop}},
                    NextCase{{"a", "b", "c"}, 2, true, 0, {"a"}, {command::kPlayCurrent}},
                    NextCase{{"only"}, 0, true, 0, {"only"}, {command::kPlayCurrent}},
                    NextCase{{"only"}, 0, false, 0, {}, {command::kStop}}, NextCase{{}, 0, true, 0, {}, {}}));

TEST_F(PlaylistTest, RemovingTheCurrentEntryKeepsCurrentIndex) {
  Fill({"a", "b", "c", "d"});
  playlist_.SetCurrent(1);
  view_.selected = {1};
  EXPECT_EQ(listWindow_.SendMessage(WM_COMMAND, command::kRemoveFromList), 1);
  EXPECT_EQ(playlist_.Entries(), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(view_.items, playlist_.Entries());
  EXPECT_EQ(playlist_.CurrentIndex(), 1);
  EndOfTrack(false);  // the next track is the one after index 1 in the shorter list
  EXPECT_EQ(player_.played, std::vector<std::string>{"d"});
}

TEST_F(PlaylistTest, RemovingSeveralSelectedEntries) {
  Fill({"a", "b", "c", "d", "e"});
  view_.selected = {0, 2, 4};
  listWindow_.SendMessage(WM_COMMAND, command::kRemoveFromList);
  EXPECT_EQ(playlist_.Entries(), (std::vector<std::string>{"b", "d"}));
  EXPECT_EQ(view_.items, playlist_.Entries());
}

TEST_F(PlaylistTest, PlaySelectedAndDoubleClickPlayTheFirstSelectedEntry) {
  Fill({"a", "b", "c"});
  listWindow_.SendMessage(WM_COMMAND, command::kPlay);  // nothing selected
  dlgProc_.OnDoubleClick();
  EXPECT_TRUE(player_.played.empty());
  view_.selected = {2, 1};
  listWindow_.SendMessage(WM_COMMAND, command::kPlay);
  EXPECT_EQ(playlist_.CurrentIndex(), 1);
  view_.selected = {2};
  dlgProc_.OnDoubleClick();
  EXPECT_EQ(playlist_.CurrentIndex(), 2);
  EXPECT_EQ(player_.played, (std::vector<std::string>{"b", "c"}));
}

TEST_F(PlaylistTest, FileMenuCommandsGoToTheMainWindow) {
  listWindow_.SendMessage(WM_COMMAND, command::kOpen);
  listWindow_.SendMessage(WM_COMMAND, command::kSavePlaylist);
  EXPECT_EQ(recorder_.commands, (std::vector<int>{command::kAddToPlaylist, command::kSavePlaylist}));
}

TEST_F(PlaylistTest, DropOntoTheListAppendsAndAListThatCannotBeReadIsAnEntry) {
  temp_.Put("two.m3u", "x.mp3\r\ny.mp3\r\n");
  temp_.Put("x.mp3", "x");
  temp_.Put("y.mp3", "y");
  Fill({"first.mp3"});
  dlgProc_.OnDrop(DropFiles{{"a.wav", temp_.Path() + "two.m3u", temp_.Path() + "gone.m3u", "c.mid"}});
  const std::vector<std::string> expected{"first.mp3", "a.wav", "x.mp3", "y.mp3", temp_.Path() + "gone.m3u",
                                          "c.mid"};
  EXPECT_EQ(playlist_.Entries(), expected);
  EXPECT_EQ(view_.items, expected);
  EXPECT_TRUE(player_.played.empty());
}

TEST_F(PlaylistTest, ReplacingDropClearsTheListFirst) {
  Fill({"old.mp3"});
  EXPECT_EQ(playlist_.AddDroppedFiles(DropFiles{{"new1.mp3", "new2.mp3"}}, true), "new1.mp3");
  EXPECT_TRUE(view_.items.empty());
  EXPECT_EQ(playlist_.Entries(), (std::vector<std::string>{"new1.mp3", "new2.mp3"}));
  EXPECT_EQ(playlist_.pendingNames, playlist_.Entries());
}

// An absolute path with blanks and quotes, then the bare name of a list
// beside the program: the file plays first, the list's entries follow.
TEST_F(PlaylistTest, CommandLineFillsTheListInOrderAndPlaysTheFirst) {
  const std::string song = temp_.Put("my music/song \"one\".mp3", "x");
  temp_.Put("next.mp3", "x");
  temp_.Put("last.wav", "x");
  temp_.Put("list.m3u", "#EXTM3U\r\nnext.mp3\r\nlast.wav\r\n");
  Fill({"stale.mp3", "staler.mp3"});
  playlist_.SetCurrent(1);
  playlist_.LoadCommandLine({song, "list.m3u"});
  const std::vector<std::string> expected{song, "next.mp3", "last.wav"};
  EXPECT_EQ(playlist_.Entries(), expected);
  EXPECT_EQ(view_.items, expected);
  EXPECT_EQ(playlist_.CurrentIndex(), 0);
  EXPECT_EQ(player_.played, std::vector<std::string>{song});
  EndOfTrack(false);
  EndOfTrack(false);
  EXPECT_EQ(player_.played, (std::vector<std::string>{song, "next.mp3", "last.wav"}));
}

TEST_F(PlaylistTest, EmptyCommandLineClearsAndPlaysNothing) {
  Fill({"stale.mp3"});
  playlist_.LoadCommandLine({});
  EXPECT_TRUE(playlist_.Entries().empty());
  EXPECT_TRUE(view_.items.empty());
  EXPECT_TRUE(player_.played.empty());
}

}  // namespace
