// The playlist kept beside the settings: what is written, what comes
// back, and what happens to files that are damaged, foreign or absent.
#include "ui/playlist/kept_playlist.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/log_file.h"
#include "support/temp_folder.h"

namespace {

// Checks saving and restoring the kept playlist against one session, kSession, and its exact file
// text, kWritten. One test writes the session, compares the bytes and reads it back. The
// parameterized test puts a variant of kWritten, or other content, in a temporary folder and
// checks the state returned, the list restored, the file left on disk and the log text. The log
// object is shared by the cases, so each looks just at what was added during its own restore.
LogFile gLog;  // before any message

// After the entries come the current entry (2), the position (61234) and the selected rows (0 and
// 3). Entry lengths are whole seconds in milliseconds, since the file holds seconds: 215000 is
// written as 215 and read back as 215000. A length such as 215500 could not come back whole.
const KeptPlaylist kSession{{{"/music/01 First.mp3", "Artist - First", 215000},
                             {"/music/two\nlines.mp3", "", -1},  // a name no line can hold
                             {"relative/#3.ogg", "Third", 61000},
                             {"/gone/missing.flac", "", 3000}},  // kept, though missing
                            2,
                            61234,
                            {0, 3}};

// The name with a line end becomes a file URI with %0A, while the others stand as they are. The
// cases below edit pieces of this text, so a change here must keep the pieces they search for.
const std::string kWritten =
    "#EXTM3U\r\n"
    "#BRAMBLE:kept-playlist 1\r\n"
    "#BRAMBLE-CURRENT:2\r\n"
    "#BRAMBLE-POSITION:61234\r\n"
    "#BRAMBLE-SELECTED:0,3\r\n"
    "#EXTINF:215,Artist - First\r\n"
    "/music/01 First.mp3\r\n"
    "#EXTINF:-1,\r\n"
    "file:///music/two%0Alines.mp3\r\n"
    "#EXTINF:61,Third\r\n"
    "relative/#3.ogg\r\n"
    "#EXTINF:3,\r\n"
    "/gone/missing.flac\r\n";

// One file content and the outcome expected of it. The content is a std::string because some cases
// hold zero bytes; it is not written when present is false.
struct StateCase {
  const char* name;
  std::string content;
  bool present;
  KeptFileState state;
  const char* logged;  // part of the log line; "" for none
};

class KeptPlaylistTest : public testing::TestWithParam<StateCase> {
 protected:
  TempFolder temp_;
};

TEST(KeptPlaylistWriteTest, KeptAsAnExtendedListThatRestoresWhole) {
  TempFolder temp;
  const std::string path = temp.Path("config/bramble/kept-playlist.m3u");  // its folder is made
  ASSERT_EQ(KeepPlaylist(path, kSession), 0);
  // Comparing the bytes before reading back catches a writer and reader that agree with each other
  // on a changed format.
  EXPECT_EQ(temp.Get("config/bramble/kept-playlist.m3u"), kWritten);
  KeptPlaylist restored;
  EXPECT_EQ(RestorePlaylist(path, restored), KeptFileState::kRead);
  EXPECT_EQ(restored, kSession);
}

// Restored, damaged, foreign, absent: the list a start gets, and a set-aside
// file with a log line for the two kinds that cannot be read.
TEST_P(KeptPlaylistTest, StartsWithWhatCanBeRead) {
  const StateCase& c = GetParam();
  const std::string path = temp_.Path(kKeptPlaylistName);
  if (c.present) temp_.Put(kKeptPlaylistName, c.content);
  const std::size_t logBefore = gLog.Text().size();
  // Filled beforehand so that a failed restore must clear the old list; with an empty object, one
  // left untouched would pass as well.
  KeptPlaylist restored{{{"stale"}}, 1, 1, {0}};
  EXPECT_EQ(RestorePlaylist(path, restored), c.state);
  const std::string logged = gLog.Text().substr(logBefore);
  if (c.state == KeptFileState::kRead) {
    EXPECT_EQ(restored, kSession);
  } else {
    EXPECT_EQ(restored, KeptPlaylist{});
  }
  const bool setAside = c.state == KeptFileState::kSetAside;
  // Setting aside moves the file: its content must be unchanged under the new name, and the old
  // path must be gone.
  EXPECT_EQ(temp_.Get(std::string(kKeptPlaylistName) + ".unreadable"), setAside ? c.content : "");
  EXPECT_EQ(std::filesystem::exists(path), c.state == KeptFileState::kRead);
  if (setAside) {
    EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
    EXPECT_NE(logged.find("set aside as " + path + ".unreadable"), std::string::npos) << logged;
  } else {
    EXPECT_EQ(logged, "");
  }
}

// Changes the first occurrence only. If the searched text is missing, find gives npos and replace
// throws std::out_of_range, so a case cannot quietly run on unchanged text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    States, KeptPlaylistTest,
    testing::Values(
        StateCase{"Restored", kWritten, true, KeptFileState::kRead, ""},
        StateCase{"RestoredWithLineFeeds", Replace(Replace(kWritten, "\r\n#BRAMBLE:", "\n#BRAMBLE:"), "\r\n#EXTINF:61", "\n#EXTINF:61"), true, KeptFileState::kRead, ""},
        StateCase{"Absent", "", false, KeptFileState::kAbsent, ""},
        StateCase{"CutShort", kWritten.substr(0, kWritten.size() - 5), true, KeptFileState::kSetAside,
                  "damaged kept-playlist (it ends in the middle of a line)"},
        StateCase{"CurrentBeyondTheEntries", Replace(kWritten, "CURRENT:2", "CURRENT:4"), true,
                  KeptFileState::kSetAside, "its current entry is not one of its entries"},
        StateCase{"PositionNoNumber", Replace(kWritten, "POSITION:61234", "POSITION:6x"), true,
                  KeptFileState::kSetAside, "its position cannot be read"},
        StateCase{"SelectionOutOfOrder", Replace(kWritten, "SELECTED:0,3", "SELECTED:3,0"), true,
                  KeptFileState::kSetAside, "its selection"},
        StateCase{"ZeroByte", Replace(kWritten, "Third", std::string("Th\0rd", 5)), true, KeptFileState::kSetAside,
                  "holds a zero byte"},
        StateCase{"StrayLine", Replace(kWritten, "#EXTINF:61,Third\r\n", ""), true, KeptFileState::kSetAside,
                  "line 10 is not one it writes"},
        StateCase{"AnotherProgramsList", "#EXTM3U\r\n#EXTINF:1,x\r\n/a.mp3\r\n", true, KeptFileState::kSetAside,
                  "not the player's kept-playlist (it is not one of the player's own)"},
        StateCase{"NoListAtAll", std::string("\x89PNG\r\n\x1A\n\0\0", 10), true, KeptFileState::kSetAside,
                  "(it is no M3U list)"},
        StateCase{"OtherKind", Replace(kWritten, "kept-playlist 1", "recent-files 1"), true,
                  KeptFileState::kSetAside, "(it holds recent-files)"},
        StateCase{"NewerVersion", Replace(kWritten, "kept-playlist 1", "kept-playlist 2"), true,
                  KeptFileState::kSetAside, "(a newer version of the player wrote it)"}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

}  // namespace
