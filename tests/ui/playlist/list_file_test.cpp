// Playlist files in and out: what M3U, M3U8 and PLS lists (ours and those
// other programs write) give as entries, titles and lengths, and what is
// written back.
#include "ui/playlist/list_file.h"

#include <gtest/gtest.h>

#include "kit/file/file.h"
#include "kit/file/file_uri.h"
#include "support/temp_folder.h"

namespace {

class ListFileTest : public testing::Test {
 protected:
  void SetUp() override {
    CFile::SetBaseDirectory(temp_.Path() + "program/");
    temp_.Put("program/.keep", "");
    a_ = temp_.Put("music/Artist/01 First.mp3", "x");
    b_ = temp_.Put("music/Artist/02 Second.flac", "x");
    c_ = temp_.Put("music/\xE6\x9B\xB2.ogg", "x");  // "曲.ogg"
  }

  std::vector<ListFileEntry> Read(const std::string& name, const std::string& text, int expected = list_file::kRead) {
    std::vector<ListFileEntry> entries;
    const std::string path = temp_.Put("music/" + name, text);
    EXPECT_EQ(list_file::Read(path, [&](const ListFileEntry& entry) { entries.push_back(entry); }), expected);
    return entries;
  }

  std::vector<ListFileEntry> RoundTrip(const std::string& name, const std::vector<ListFileEntry>& entries) {
    const std::string path = temp_.Path("music/" + name);
    EXPECT_EQ(list_file::Write(path, entries), 0);
    std::vector<ListFileEntry> read;
    EXPECT_EQ(list_file::Read(path, [&](const ListFileEntry& entry) { read.push_back(entry); }), list_file::kRead);
    return read;
  }

  TempFolder temp_;
  std::string a_, b_, c_;
};

// An extended list as players on Linux write it: LF line ends, absolute
// paths, titles with commas, lengths in seconds (-1 unknown), attributes.
TEST_F(ListFileTest, ExtendedM3uGivesTitlesAndLengths) {
  const auto entries = Read("other.m3u",
                            "#EXTM3U\n"
                            "#EXTINF:215,Artist - First, Part One\n" +
                                a_ + "\n" +
                                "#EXTINF:-1 group=\"x,y\",Second\n"
                                "#EXTGRP:Album\n" +
                                b_ + "\n" +
                                "#EXTINF:12,Missing\n"
                                "/nowhere/gone.mp3\n" +
                                c_ + "\n");
  EXPECT_EQ(entries, (std::vector<ListFileEntry>{{a_, "Artist - First, Part One", 215000},
                                                 {b_, "Second", -1},
                                                 {c_, "", -1}}));  // the missing file's title went with it
}

TEST_F(ListFileTest, FileUrisNameTheirFilesAndStreamsStayAddresses) {
  const auto entries = Read("uris.m3u8", file_uri::FromPath(c_) + "\r\nfile://elsewhere/x.mp3\r\nHTTP://Radio/live x\r\n"
                                         "ftp://radio/x.mp3\r\n#EXTINF:-1,Station\r\nhttps://radio:8443/aac\r\n");
  EXPECT_EQ(entries,
            (std::vector<ListFileEntry>{{c_}, {"http://radio/live%20x"}, {"https://radio:8443/aac", "Station", -1}}));
  // A radio directory's PLS, and the stream written back as it stands.
  const auto pls = Read("station.pls", "[playlist]\r\nFile1=http://radio:8000/live\r\nTitle1=Radio\r\n"
                                       "Length1=-1\r\nNumberOfEntries=1\r\nVersion=2\r\n");
  EXPECT_EQ(pls, (std::vector<ListFileEntry>{{"http://radio:8000/live", "Radio", -1}}));
  EXPECT_EQ(RoundTrip("kept.m3u", pls), pls);
}

// The standard layout as other programs write it: keys in any case and
// order, titles and lengths by number, file: URIs and relative paths.
TEST_F(ListFileTest, StandardPlsGivesItsFilesInOrder) {
  const auto entries = Read("other.pls",
                            "[playlist]\r\n"
                            "NumberOfEntries=3\r\n"
                            "File1=" + file_uri::FromPath(a_) + "\r\n"
                            "Title1=Artist - First\r\n"
                            "Length1=215\r\n"
                            "file2=Artist/02 Second.flac\r\n"
                            "Length2=-1\r\n"
                            "File3=/nowhere/gone.mp3\r\n"
                            "Title3=Gone\r\n"
                            "Title2=Second\r\n"
                            "Version=2\r\n");
  EXPECT_EQ(entries, (std::vector<ListFileEntry>{{a_, "Artist - First", 215000}, {b_, "Second", -1}}));
}

// Lists of paths named .pls stay readable, also mixed with keys.
TEST_F(ListFileTest, PlsAsAListOfPathsStillReads) {
  const auto entries = Read("plain.pls", a_ + "\r\n[playlist]\r\nFile1=" + b_ + "\r\n# note\r\n" + c_ + "\r\n");
  EXPECT_EQ(entries, (std::vector<ListFileEntry>{{a_}, {b_}, {c_}}));
}

// Extensions in any case; anything else is no list.
TEST_F(ListFileTest, ExtensionDecidesInAnyCase) {
  for (const char* name : {"A.M3U", "b.Pls", "c.M3U8"}) EXPECT_EQ(Read(name, a_ + "\n").size(), 1u) << name;
  Read("list.txt", a_ + "\n", list_file::kNotAList);
  Read("m3u", a_ + "\n", list_file::kNotAList);
  EXPECT_EQ(list_file::Read(temp_.Path("absent.m3u"), [](const ListFileEntry&) {}), list_file::kUnreadable);
}

TEST_F(ListFileTest, EveryFormatLoadsBackWhatItSaved) {
  const std::vector<ListFileEntry> entries = {
      {a_, "Artist - First", 215000}, {b_, "", -1}, {c_, "\xE6\x9B\xB2 - Song", 3600000}};
  for (const char* name : {"saved.m3u", "saved.m3u8", "saved.pls"}) {
    std::vector<ListFileEntry> expected = entries;
    expected[1].title = "02 Second";  // an untitled entry is written with its file name
    EXPECT_EQ(RoundTrip(name, entries), expected) << name;
  }
  EXPECT_EQ(temp_.Get("music/saved.m3u").substr(0, 33), "#EXTM3U\r\n#EXTINF:215,Artist - Fir");
  EXPECT_EQ(temp_.Get("music/saved.pls").substr(0, 12), "[playlist]\r\n");
  EXPECT_NE(temp_.Get("music/saved.pls").find("NumberOfEntries=3\r\nVersion=2\r\n"), std::string::npos);
}

// Relative entries as the player holds them (against the program's
// folder), and names a line could not hold as they are.
TEST_F(ListFileTest, AwkwardPathsLoadBackAsTheSameFiles) {
  const std::string relative = temp_.Put("program/#1 hit.mp3", "x");
  const std::string withLineEnd = temp_.Put("music/two\nlines.mp3", "x");
  const std::string program = temp_.Put("program/beside.mp3", "x");
  const auto read = RoundTrip("odd.m3u", {{"#1 hit.mp3"}, {withLineEnd}, {"beside.mp3"}});
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(CFile::MakeFullName(read[0].path), relative);
  EXPECT_EQ(read[1].path, withLineEnd);
  EXPECT_EQ(read[2].path, "beside.mp3");
  EXPECT_EQ(CFile::MakeFullName(read[2].path), program);
}

// An .m3u8 file is UTF-8 throughout: a name from a Windows list (CP932
// bytes, found by its UTF-8 name) is written as UTF-8.
TEST_F(ListFileTest, M3u8IsWrittenInUtf8) {
  const std::string cp932 = temp_.Path("music/\x8B\xC8.ogg");
  ASSERT_EQ(list_file::Write(temp_.Path("music/out.m3u8"), {{cp932, "T", 1000}}), 0);
  EXPECT_EQ(temp_.Get("music/out.m3u8"), "#EXTM3U\r\n#EXTINF:1,T\r\n" + c_ + "\r\n");
}

TEST_F(ListFileTest, LongLineStopsReadingAfterTheEntriesBeforeIt) {
  const auto entries = Read("long.pls", a_ + "\r\n" + std::string(1024, 'y') + "\r\n" + b_ + "\r\n",
                            list_file::kLineTooLong);
  EXPECT_EQ(entries, (std::vector<ListFileEntry>{{a_}}));
}

// A list's text from elsewhere, each path given to a check of its own.
TEST(ListTextTest, EntriesPassTheCheckGiven) {
  std::vector<ListFileEntry> entries;
  const auto urlsOnly = [](const std::string& path) -> std::optional<std::string> {
    if (path.rfind("http://", 0) != 0) return std::nullopt;
    return path;
  };
  const auto add = [&entries](const ListFileEntry& entry) { entries.push_back(entry); };
  EXPECT_EQ(list_file::ReadText("\xEF\xBB\xBF[playlist]\nFile1=http://radio/a\nTitle1=Radio A\nFile2=/local.mp3\n",
                                list_file::ListKind::kPls, urlsOnly, add),
            list_file::kRead);
  EXPECT_EQ(list_file::ReadText("#EXTINF:-1,B\nhttp://radio/b\n", list_file::ListKind::kM3u, urlsOnly, add),
            list_file::kRead);
  EXPECT_EQ(entries, (std::vector<ListFileEntry>{{"http://radio/a", "Radio A", -1}, {"http://radio/b", "B", -1}}));
  EXPECT_EQ(list_file::KindOf("x.M3U8"), list_file::ListKind::kM3u8);
  EXPECT_EQ(list_file::KindOf("x.mp3"), std::nullopt);
}

}  // namespace
