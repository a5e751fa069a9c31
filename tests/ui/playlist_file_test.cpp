// Reading and writing playlist files: which lines become entries, in which
// form, and the result codes.
#include <gtest/gtest.h>

#include "kit/file/file.h"
#include "support/temp_folder.h"
#include "ui/playlist.h"

namespace {

// The program's folder holds music/ and a.mp3; the lists live in lists/,
// which has b.mp3 of its own.
class PlaylistFileTest : public testing::Test {
 protected:
  // The base directory is program/, not the folder the lists are in, so an entry's form tells
  // which of the two a name was found in.
  void SetUp() override {
    CFile::SetBaseDirectory(temp_.Path() + "program/");
    temp_.Put("program/a.mp3", "x");
    temp_.Put("program/music/c.wav", "x");
    temp_.Put("lists/b.mp3", "x");
    temp_.Put("lists/sub/d.mid", "x");
  }

  // Returns the full path of the list it writes, ready for ReadListFile.
  std::string List(const std::string& name, const std::string& content) {
    return temp_.Put("lists/" + name, content);
  }

  TempFolder temp_;
  CPlaylist playlist_;
};

TEST_F(PlaylistFileTest, ExtendedListLoadsEveryExistingFileInOrder) {
  const std::string path = List("mix.m3u",
                                "#EXTM3U\r\n"
                                "#EXTINF:12,First\r\n"
                                "a.mp3\r\n"  // beside the program
                                "\r\n"
                                "// a comment\r\n"
                                "b.mp3\r\n"         // beside the list
                                "missing.mp3\r\n"   // nowhere: dropped
                                "music\\c.wav\r\n"  // a Windows-made relative path
                                "sub/d.mid");       // the last line needs no line end
  // The dropped missing.mp3 does not change the result: the list still counts as read.
  EXPECT_EQ(playlist_.ReadListFile(path), 0);
  // A name found from the program's folder stays as the list spells it, backslash included; one
  // found beside the list gets the list folder's path in front.
  EXPECT_EQ(playlist_.Entries(), (std::vector<std::string>{"a.mp3", temp_.Path() + "lists/b.mp3",
                                                         "music\\c.wav", temp_.Path() + "lists/sub/d.mid"}));
}

TEST_F(PlaylistFileTest, ProgramFolderComesBeforeTheListFolder) {
  // Now a.mp3 is in both folders; the entry without a path is the program's.
  temp_.Put("lists/a.mp3", "x");
  EXPECT_EQ(playlist_.ReadListFile(List("both.m3u", "a.mp3\r\n")), 0);
  EXPECT_EQ(playlist_.Entries(), std::vector<std::string>{"a.mp3"});
}

// Lists made on Windows: names in another case, and in CP932 bytes.
TEST_F(PlaylistFileTest, WindowsMadeNamesFindTheirFiles) {
  temp_.Put("lists/\xE6\x9B\xB2.mp3", "x");  // "曲.mp3" in UTF-8
  // The second name is the same character as the file's, but in CP932 bytes (8B C8), so it matches
  // only once converted to UTF-8.
  const std::string path = List("windows.m3u", "MUSIC\\C.WAV\r\n\x8B\xC8.mp3\r\n");
  EXPECT_EQ(playlist_.ReadListFile(path), 0);
  // The entries keep the list's own case and bytes; only the search for the file looks past them.
  EXPECT_EQ(playlist_.Entries(),
            (std::vector<std::string>{"MUSIC\\C.WAV", temp_.Path() + "lists/\x8B\xC8.mp3"}));
}

TEST_F(PlaylistFileTest, LineFeedOnlyListLoadsAsOneMadeOnWindows) {
  EXPECT_EQ(playlist_.ReadListFile(List("unix.m3u", "#EXTM3U\na.mp3\nb.mp3\n")), 0);
  EXPECT_EQ(playlist_.Entries(), (std::vector<std::string>{"a.mp3", temp_.Path() + "lists/b.mp3"}));
}

TEST_F(PlaylistFileTest, ByteOrderMarkIsSkipped) {
  // The literal is split after the mark because the "a" of a.mp3 is a hex digit and would be taken
  // into the \xBF escape. An unskipped mark would become part of the first name, and a.mp3 would
  // not be found.
  EXPECT_EQ(playlist_.ReadListFile(List("marked.pls",
                                        "\xEF\xBB\xBF"
                                        "a.mp3\r\n")),
            0);
  EXPECT_EQ(playlist_.Entries(), std::vector<std::string>{"a.mp3"});
}

TEST_F(PlaylistFileTest, SingleLeadingBackslashIsRooted) {
  // Turns a path like /tmp/x/lists/b.mp3 into \tmp/x/lists\b.mp3, with a backslash at the root and
  // another before the file name.
  std::string rooted = temp_.Path() + "lists\\b.mp3";
  rooted[0] = '\\';
  EXPECT_EQ(playlist_.ReadListFile(List("rooted.m3u", rooted + "\r\n")), 0);
  ASSERT_EQ(playlist_.Entries().size(), 1u);
  EXPECT_TRUE(CFile::Exists(playlist_.Entries()[0]));
  // Unlike music\c.wav, which keeps its backslash, a rooted name is stored with a leading slash.
  EXPECT_EQ(playlist_.Entries()[0].front(), '/');
}

// One list name and the code ReadListFile must return for it; with create false the file is never
// written.
struct ResultCase {
  const char* name;
  bool create;
  int result;
};

// Takes the folders and the empty playlist from PlaylistFileTest, so each case starts afresh.
class ListFileNameTest : public PlaylistFileTest, public testing::WithParamInterface<ResultCase> {};

// The extension decides, in any letter case; a list that cannot be read
// gives -1 and adds nothing.
TEST_P(ListFileNameTest, ResultAndNothingAddedUnlessRead) {
  const ResultCase& c = GetParam();
  const std::string path = c.create ? List(c.name, "a.mp3\r\n") : temp_.Path() + "lists/" + c.name;
  EXPECT_EQ(playlist_.ReadListFile(path), c.result);
  // The list has a single line naming an existing file, so a read gives exactly one entry.
  EXPECT_EQ(playlist_.Entries().size(), c.result == 0 ? 1u : 0u);
}

// 0 is a list that was read, 1 a name without a list's extension, even though the file exists and
// has the same content, and -1 a list that is absent.
INSTANTIATE_TEST_SUITE_P(Cases, ListFileNameTest,
                         testing::Values(ResultCase{"lower.m3u", true, 0}, ResultCase{"lower.pls", true, 0},
                                         ResultCase{"upper.M3U", true, 0}, ResultCase{"upper.PLS", true, 0},
                                         ResultCase{"utf8.m3u8", true, 0},
                                         ResultCase{"song.mp3", true, 1}, ResultCase{"noextension", true, 1},
                                         ResultCase{"absent.m3u", false, -1}));

TEST_F(PlaylistFileTest, LineOf1023BytesReadsAndALongerOneStops) {
  const std::string fits(1023, 'x');
  const std::string tooLong(1024, 'y');
  EXPECT_EQ(playlist_.ReadListFile(List("fits.m3u", "a.mp3\r\n" + fits + "\r\nb.mp3\r\n")), 0);
  // The 1023 byte name is read whole but names no file, so it is dropped and a.mp3 and b.mp3
  // remain.
  EXPECT_EQ(playlist_.Entries().size(), 2u);

  playlist_.Clear();
  // One byte more gives 2: reading ends at that line, b.mp3 after it is never reached, and a.mp3
  // from before it stays.
  EXPECT_EQ(playlist_.ReadListFile(List("long.m3u", "a.mp3\r\n" + tooLong + "\r\nb.mp3\r\n")), 2);
  EXPECT_EQ(playlist_.Entries(), std::vector<std::string>{"a.mp3"});
}

// Covers three forms of entry: a bare name, a relative path with a backslash and an absolute path.
// The list is saved outside the program's folder, so the relative ones must still be found from
// there on loading.
TEST_F(PlaylistFileTest, SavedListLoadsBackIdentically) {
  playlist_.AddToPlaylist("a.mp3");
  playlist_.AddToPlaylist("music\\c.wav");
  playlist_.AddToPlaylist(temp_.Path() + "lists/b.mp3");
  const std::string saved = temp_.Path() + "lists/saved.m3u";
  ASSERT_EQ(playlist_.Save(saved), 0);

  CPlaylist loaded;
  EXPECT_EQ(loaded.ReadListFile(saved), 0);
  EXPECT_EQ(loaded.Entries(), playlist_.Entries());
}

TEST_F(PlaylistFileTest, SaveIntoAMissingFolderFails) {
  playlist_.AddToPlaylist("a.mp3");
  // The folder nowhere/ does not exist, and Save reports -1 for it.
  EXPECT_EQ(playlist_.Save(temp_.Path() + "nowhere/list.m3u"), -1);
}

}  // namespace
