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

// Wires a playlist to two headless windows and lets the tests drive it by message or by direct
// call. Messages sent to the list window run through dlgProc_, which works on the playlist and a
// fake view. Commands for the player go to main_, where one hook records their ids and another
// notes which file would be played. The tests then compare entries, current index, view state and
// recorded commands. The parameterised suites derive from this fixture and run one body over a
// table of cases.
class PlaylistTest : public testing::Test {
 protected:
  // dlgProc_ keeps to objects declared above it, so playlist_, view_ and main_ are already built
  // when their addresses are passed. Keep that order when adding members.
  PlaylistTest() : dlgProc_(&playlist_, &view_, &main_) {
    CFile::SetBaseDirectory(temp_.Path());
    // Both hooks have to see the same WM_COMMAND, the recorder for its id and player_ for the
    // file, so the player hook returns 0 and records nothing else.
    main_.AddHook(&recorder_);
    main_.AddHook(&player_);
    listWindow_.AddHook(&dlgProc_);
    playlist_.SetWindows(&main_, &listWindow_);
  }

  // Entries are added silently and shown by one message for the whole batch. Nothing is made
  // current here; a test that depends on the current entry sets it itself.
  void Fill(const std::vector<std::string>& names) {
    for (const std::string& name : names) playlist_.AddToPlaylist(name);
    listWindow_.SendMessage(WM_PLAYLIST_SHOW_NEW);
  }
  // The repeat flag travels in wParam. The message is sent, not posted, so the step has been taken
  // and its commands recorded when this returns.
  LRESULT EndOfTrack(bool repeatList) {
    return listWindow_.SendMessage(WM_PLAYLIST_NEXT, repeatList ? 1 : 0);
  }

  // Plays what command::kPlayCurrent asks for, as the player window does.
  struct PlayerHook : CWinHook {
    explicit PlayerHook(CPlaylist* list) : playlist(list) {}
    CPlaylist* playlist;
    std::vector<std::string> played;
    // Reads currentFile at the moment the command arrives, so the playlist has to set it before it
    // sends the command. Set afterwards, the previous file would be noted.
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

// Three messages give three refreshes, one apiece. The fourth is answered with 1 as well but
// leaves the view alone. None of them touches the entries: even after WM_PLAYLIST_CLEAR the count
// is still 1.
TEST_F(PlaylistTest, ListMessagesShowTheEntriesAnew) {
  playlist_.AddToPlaylist("a.mp3");
  for (const UINT message : {WM_PLAYLIST_SHOW_NEW, WM_PLAYLIST_CLEAR, WM_PLAYLIST_REBUILD})
    EXPECT_EQ(listWindow_.SendMessage(message), 1);
  EXPECT_EQ(view_.refreshes, 3);
  EXPECT_EQ(listWindow_.SendMessage(WM_PLAYLIST_NOTHING), 1);
  EXPECT_EQ(view_.refreshes, 3);
  EXPECT_EQ(playlist_.Count(), 1);
}

TEST_F(PlaylistTest, PlayEntrySendsThePlayCommandWithTheEntryAsCurrentFile) {
  Fill({"a.mp3", "b.mp3"});
  playlist_.PlayEntry(1);
  EXPECT_EQ(playlist_.currentFile, "b.mp3");
  EXPECT_EQ(recorder_.commands, std::vector<int>{command::kPlayCurrent});
  EXPECT_EQ(player_.played, std::vector<std::string>{"b.mp3"});
  // Indices start at 0, so with two entries 2 is the first invalid one. It must send no command,
  // which leaves the one from PlayEntry(1).
  playlist_.PlayEntry(2);  // past the end: nothing to play
  EXPECT_EQ(recorder_.commands.size(), 1u);
}

struct NextCase {
  std::vector<std::string> entries;
  // Position before the track ends. The empty list uses 0 too, although no entry stands there.
  int currentIndex;
  bool repeatList;
  // Position afterwards. When nothing follows it equals currentIndex, so the list stays on the
  // entry that just ended.
  int nextIndex;
  // Holds at most one file; empty means nothing follows. The gapless test relies on this to know
  // what FollowingEntry should return.
  std::vector<std::string> played;
  std::vector<int> commands;
};

// Both tests below run over the same table, which ties the gapless path to the ordinary one: a new
// case checks the two together.
class NextEntryTest : public PlaylistTest, public testing::WithParamInterface<NextCase> {};

TEST_P(NextEntryTest, StepsPlaysOrStops) {
  const NextCase& c = GetParam();
  Fill(c.entries);
  // Moves the position without sending a command, so the recorder holds only what the end of the
  // track causes.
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
  // Asked before Advance, because the answer depends on the current index. An empty string stands
  // for no following entry.
  EXPECT_EQ(playlist_.FollowingEntry(c.repeatList), c.played.empty() ? "" : c.played[0]);
  playlist_.Advance(c.repeatList);
  EXPECT_EQ(playlist_.CurrentIndex(), c.nextIndex);
  if (!c.played.empty()) {
    EXPECT_EQ(playlist_.currentFile, c.played[0]);
  }
  EXPECT_TRUE(recorder_.commands.empty());
}

// With a, b, c and index 2 current, the end of the track without repeat keeps index 2 and sends
// kStop; with repeat it wraps to 0 and plays a. A single entry that repeats follows itself. An
// empty list sends neither play nor stop.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextEntryTest,
    testing::Values(NextCase{{"a", "b", "c"}, 0, false, 1, {"b"}, {command::kPlayCurrent}},
                    NextCase{{"a", "b", "c"}, 1, true, 2, {"c"}, {command::kPlayCurrent}},
                    NextCase{{"a", "b", "c"}, 2, false, 2, {}, {command::kStop}},
                    NextCase{{"a", "b", "c"}, 2, true, 0, {"a"}, {command::kPlayCurrent}},
                    NextCase{{"only"}, 0, true, 0, {"only"}, {command::kPlayCurrent}},
                    NextCase{{"only"}, 0, false, 0, {}, {command::kStop}}, NextCase{{}, 0, true, 0, {}, {}}));

// Removing b at index 1 slides c into its place and the index stays 1. The end of the track then
// steps to index 2, so d plays and c is passed over.
TEST_F(PlaylistTest, RemovingTheCurrentEntryKeepsCurrentIndex) {
  Fill({"a", "b", "c", "d"});
  playlist_.SetCurrent(1);
  view_.selected = {1};
  EXPECT_EQ(listWindow_.SendMessage(WM_COMMAND, command::kRemoveFromList), 1);
  EXPECT_EQ(playlist_.Entries(), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(playlist_.CurrentIndex(), 1);
  EndOfTrack(false);  // the next track is the one after index 1 in the shorter list
  EXPECT_EQ(player_.played, std::vector<std::string>{"d"});
}

TEST_F(PlaylistTest, RemovingSeveralSelectedEntries) {
  Fill({"a", "b", "c", "d", "e"});
  // The rows are numbered as they stood before the removal. Taken out one by one from the front
  // without correction, 0, 2 and 4 would remove a, then d, then nothing, and leave b, c, e instead
  // of b, d.
  view_.selected = {0, 2, 4};
  listWindow_.SendMessage(WM_COMMAND, command::kRemoveFromList);
  EXPECT_EQ(playlist_.Entries(), (std::vector<std::string>{"b", "d"}));
  EXPECT_GT(view_.refreshes, 0);
}

// "再生" and Space play the first selected entry; Enter the focused one,
// a double-click the row clicked.
TEST_F(PlaylistTest, PlayTheSelectedTheFocusedOrTheClickedEntry) {
  Fill({"a", "b", "c"});
  listWindow_.SendMessage(WM_COMMAND, command::kPlay);         // nothing selected
  listWindow_.SendMessage(WM_COMMAND, command::kPlayFocused);  // no focus
  EXPECT_TRUE(player_.played.empty());
  // The first selected row and the focused row differ on purpose, so each command shows which of
  // the two it follows: kPlay gives 1, kPlayFocused 0. The double-click on row 2 then overrides
  // both.
  view_.selected = {1, 2};
  view_.focused = 0;
  listWindow_.SendMessage(WM_COMMAND, command::kPlay);
  EXPECT_EQ(playlist_.CurrentIndex(), 1);
  listWindow_.SendMessage(WM_COMMAND, command::kPlayFocused);
  EXPECT_EQ(playlist_.CurrentIndex(), 0);
  dlgProc_.OnDoubleClick(2);
  EXPECT_EQ(playlist_.CurrentIndex(), 2);
  EXPECT_EQ(player_.played, (std::vector<std::string>{"b", "a", "c"}));
}

// Opening from the list window means adding: kOpen reaches the main window as kAddToPlaylist,
// while kSavePlaylist is passed on unchanged.
TEST_F(PlaylistTest, FileMenuCommandsGoToTheMainWindow) {
  listWindow_.SendMessage(WM_COMMAND, command::kOpen);
  listWindow_.SendMessage(WM_COMMAND, command::kSavePlaylist);
  EXPECT_EQ(recorder_.commands, (std::vector<int>{command::kAddToPlaylist, command::kSavePlaylist}));
}

// Dropped where the pointer is; a list that cannot be read is an entry.
TEST_F(PlaylistTest, DropOntoTheListGoesWhereDroppedAndAListThatCannotBeReadIsAnEntry) {
  temp_.Put("two.m3u", "x.mp3\r\ny.mp3\r\n");
  temp_.Put("x.mp3", "x");
  temp_.Put("y.mp3", "y");
  Fill({"first.mp3", "last.mp3"});
  playlist_.SetCurrent(1);
  // The four dropped paths become five entries, since two.m3u is replaced by its two lines in
  // place. Inserted at 1, they push last.mp3 from index 1 to 6, and the current index has to move
  // with it.
  dlgProc_.OnDrop({"a.wav", temp_.Path() + "two.m3u", temp_.Path() + "gone.m3u", "c.mid"}, 1);
  const std::vector<std::string> expected{"first.mp3", "a.wav", "x.mp3", "y.mp3", temp_.Path() + "gone.m3u",
                                          "c.mid", "last.mp3"};
  EXPECT_EQ(playlist_.Entries(), expected);
  EXPECT_EQ(playlist_.CurrentIndex(), 6);  // still last.mp3
  EXPECT_TRUE(player_.played.empty());
}

// Editing the list: each operation's order, and the current entry
// (track2, playing) still on its entry, or on the one that took its place.
struct EditCase {
  const char* name;
  // Gets the message handler, the view and the window, so an edit can set a selection first and
  // then act by command or by direct call.
  std::function<void(CPlaylistDlgProc&, FakeListView&, CHeadlessWindow&)> edit;
  std::vector<int> order;  // of the four entries below; -1 a new one
  // Expected current index after the edit. It is where entry 1 stands in order or, if entry 1 was
  // removed, where its successor stands.
  int current;
};

class EditTest : public PlaylistTest, public testing::WithParamInterface<EditCase> {
 protected:
  // Gives every sort something to decide. Entries 0 and 1 have tags, 3 has only a title and length
  // from a list, and 2 has neither, so its title comes from the file name. Files exist for 0 and 2
  // alone, which makes 1 and 3 the missing ones. PlayEntry(1) makes track2 current.
  void SetUp() override {
    for (const char* name : {"track10.mp3", "track2.mp3", "track1.mp3", "Intro.mp3"}) paths_.push_back(temp_.Path(name));
    temp_.Put("track10.mp3", "x");
    temp_.Put("track1.mp3", "x");
    Fill(paths_);
    playlist_.Info().FromTags(paths_[0], {"Zulu", "Beta", "", 300000});
    playlist_.Info().FromTags(paths_[1], {"alpha", "Alpha", "", 100000});
    playlist_.Info().FromList(paths_[3], "Mike", 200000);
    playlist_.PlayEntry(1);
  }
  std::vector<std::string> paths_;
};

TEST_P(EditTest, OrderAndCurrentEntry) {
  const EditCase& c = GetParam();
  c.edit(dlgProc_, view_, listWindow_);
  std::vector<std::string> expected;
  // Turns the old positions into paths: {0, -1, 1} would become track10, new.mp3, track2.
  for (const int old : c.order) expected.push_back(old < 0 ? "new.mp3" : paths_[old]);
  EXPECT_EQ(playlist_.Entries(), expected);
  EXPECT_EQ(playlist_.CurrentIndex(), c.current);
  EXPECT_GT(view_.refreshes, 0);
}

// The id is captured by value because the returned function runs long after this call has ended.
// The unused parameters are there to fit EditCase::edit.
auto Command(int id) {
  return [id](CPlaylistDlgProc&, FakeListView&, CHeadlessWindow& window) { window.SendMessage(WM_COMMAND, id); };
}

// By title the order is alpha, Mike, track1, Zulu, which takes the bare title without the artist
// and ignores case. By file name track2 comes before track10, since digits compare as numbers. By
// length 100000, 200000 and 300000 come first and the unknown one last. RemoveMissing also removes
// the current entry 1; the index stays 1, now on old entry 2.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditTest,
    testing::Values(
        EditCase{"SortByTitle", Command(command::kSortByTitle), {1, 3, 2, 0}, 0},
        EditCase{"SortByArtistTheUntaggedLast", Command(command::kSortByArtist), {1, 0, 3, 2}, 0},
        EditCase{"SortByFileNameInNaturalOrder", Command(command::kSortByFileName), {3, 2, 1, 0}, 2},
        EditCase{"SortByLengthTheUnknownLast", Command(command::kSortByLength), {1, 3, 0, 2}, 0},
        EditCase{"Reverse", Command(command::kReverseOrder), {3, 2, 1, 0}, 2},
        EditCase{"RemoveSelectedWithTheCurrent",
                 [](CPlaylistDlgProc&, FakeListView& view, CHeadlessWindow& window) {
                   view.selected = {0, 1};
                   window.SendMessage(WM_COMMAND, command::kRemoveFromList);
                 },
                 {2, 3},
                 0},
        EditCase{"RemoveMissing", Command(command::kRemoveMissing), {0, 2}, 1},
        EditCase{"DragToTheEnd",
                 [](CPlaylistDlgProc& dlgProc, FakeListView& view, CHeadlessWindow&) {
                   view.selected = {0, 1};
                   // The target is a gap counted before the rows are lifted out: 4 lies after the
                   // last of the four entries. The moved pair keeps its own order, so track2 ends
                   // at 3.
                   dlgProc.MoveSelectedTo(4);
                 },
                 {2, 3, 0, 1},
                 3},
        EditCase{"DropBeforeTheCurrent",
                 [](CPlaylistDlgProc& dlgProc, FakeListView&, CHeadlessWindow&) { dlgProc.OnDrop({"new.mp3"}, 1); },
                 {0, -1, 1, 2, 3},
                 2}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// A station is no file, and never missing.
TEST_F(PlaylistTest, RemoveMissingFilesKeepsTheStreams) {
  const std::string kept = temp_.Put("kept.mp3", "x");
  // gone.mp3 is only named, not created, so it is the one entry to go. The last address ends like
  // a file name but still counts as a stream.
  Fill({"http://radio.example.invalid/live", temp_.Path("gone.mp3"), kept, "https://example.invalid/a.mp3"});
  listWindow_.SendMessage(WM_COMMAND, command::kRemoveMissing);
  EXPECT_EQ(playlist_.Entries(),
            (std::vector<std::string>{"http://radio.example.invalid/live", kept, "https://example.invalid/a.mp3"}));
}

TEST_F(PlaylistTest, SortingKeepsTheSelectionOnItsEntries) {
  Fill({"c.mp3", "a.mp3", "b.mp3"});
  // Rows 0 and 2 are c.mp3 and b.mp3. After the sort those stand at 2 and 1, so the handler has to
  // renumber the view's selection and not just redraw.
  view_.selected = {0, 2};
  listWindow_.SendMessage(WM_COMMAND, command::kSortByFileName);
  EXPECT_EQ(playlist_.Entries(), (std::vector<std::string>{"a.mp3", "b.mp3", "c.mp3"}));
  EXPECT_EQ(view_.selected, (std::vector<int>{1, 2}));
}

// Shuffled, the end of each track plays every entry once and then stops
// (the list does not repeat); turned off, the list goes on in its order
// from the current entry.
TEST(ShuffledPlaylistTest, EveryEntryOnceThenListOrderFromTheCurrent) {
  // The wiring is built by hand because this playlist is constructed with an argument, which the
  // fixture's own playlist_ is not.
  CHeadlessWindow main;
  CHeadlessWindow listWindow;
  CommandRecorder recorder;
  FakeListView view;
  CPlaylist playlist(7);
  CPlaylistDlgProc dlgProc(&playlist, &view, &main);
  main.AddHook(&recorder);
  listWindow.AddHook(&dlgProc);
  playlist.SetWindows(&main, &listWindow);
  for (int i = 0; i < 30; ++i) playlist.AddToPlaylist("track" + std::to_string(i) + ".mp3");
  playlist.SetShuffle(true);
  playlist.PlayEntry(0);
  std::vector<int> played = {0};
  // Entry 0 is already playing, so 29 steps should reach the other 29 entries.
  for (int i = 1; i < 30; ++i) {
    listWindow.SendMessage(WM_PLAYLIST_NEXT, 0);
    played.push_back(playlist.CurrentIndex());
  }
  std::vector<int> sorted = played;
  std::sort(sorted.begin(), sorted.end());
  // Thirty sorted values equal to 0 to 29 mean no entry was skipped or played twice. The check
  // after it makes sure the order was not simply that of the list.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_NE(played, sorted);
  // Drops the play commands gathered so far, so that the single kStop can be compared exactly.
  recorder.commands.clear();
  listWindow.SendMessage(WM_PLAYLIST_NEXT, 0);
  EXPECT_EQ(recorder.commands, std::vector<int>{command::kStop});

  EXPECT_EQ(playlist.PrecedingIndex(false), played[28]);  // Previous walks back
  playlist.SetShuffle(false);
  // Shuffle was switched off without moving the current entry. Its successor is now the next
  // index, or -1 if it happens to be the last one, 29.
  const int current = playlist.CurrentIndex();
  EXPECT_EQ(playlist.FollowingIndex(false), current + 1 < 30 ? current + 1 : -1);
}

}  // namespace
